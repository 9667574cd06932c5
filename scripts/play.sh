#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game and starts it. Extra arguments go
# to the game (for example --scale 2 or --seed 7).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
export ZELVORIA_BUILD_DIR=${ZELVORIA_BUILD_DIR:-$root/build}
"$root/scripts/build.sh"
bin="$ZELVORIA_BUILD_DIR/bin"
if [ -x "$bin/Marvento" ]; then
  exec "$bin/Marvento" "$@"
fi
# Without the game screens (a build without Qt), start a new game in the
# headless tool and print its state instead.
echo "The game program is not built here; showing a new game through zelvoria-sim." >&2
save=$(mktemp)
"$bin/zelvoria-sim" new-game --save "$save"
exec "$bin/zelvoria-sim" state --load "$save"

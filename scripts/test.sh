#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test. Screens are tested on Qt's offscreen platform: no display needed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
export ZELVORIA_BUILD_DIR=${ZELVORIA_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" -DZELVORIA_WERROR=ON -DZELVORIA_BUILD_TESTS=ON
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
cd "$ZELVORIA_BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" --timeout 600

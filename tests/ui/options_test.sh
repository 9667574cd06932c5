#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game program's command line as a player may get it wrong: each row is
# the arguments, the exit status wanted and what the player reads on stderr.
# The last row starts a copy of the program that has no sound module beside
# it: the game plays on silent and names the missing module.
set -u
program=$(realpath "$1")
data=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
touch "$work/a-file"
mkdir -p "$work/alone"
cp "$program" "$work/alone/Marvento"

status=0
row() {
    local want=$1 says=$2
    shift 2
    local code=0
    (cd "$work" && timeout 60 "$@" >"$work/out" 2>"$work/err") || code=$?
    if [ "$code" -ne "$want" ]; then
        echo "FAIL: $*: exit status $code, wanted $want"
        cat "$work/err"
        status=1
    elif ! grep -qF -- "$says" "$work/err"; then
        echo "FAIL: $*: stderr does not say: $says"
        cat "$work/err"
        status=1
    else
        echo "ok: $* -> $code: $says"
    fi
}

row 2 "--data-dir: /no/such/folder is not a folder" "$program" --data-dir /no/such/folder
row 2 "--data-dir: $work/a-file is not a folder" "$program" --data-dir a-file
row 2 "--scale wants a number from 0.5 to 8" "$program" --scale nan
row 2 "--scale wants a number from 0.5 to 8" "$program" --scale inf
row 2 "--scale wants a number from 0.5 to 8" "$program" --scale 0.1
row 2 "Unknown option 'bogus'" "$program" --bogus
row 2 "Missing value after '--scale'" "$program" --scale
row 2 "unexpected argument: stray" "$program" stray
row 2 "unexpected argument: Savegame1" "$program" --seed 1 Savegame1
row 0 "missing or damaged file of the game: zelvoria-sdl-audio.so" \
    "$work/alone/Marvento" --data-dir "$data" --startup-probe
exit $status

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's startup beside a bare Qt Widgets window of the same size: the
# milliseconds from launch to the first frame of each, alternating the two
# under one Xvfb, their medians and the ratio; and the peak memory (resident
# set) of each, the game's from runs that end only once the title music is
# playing.
#
#   bench/startup.sh [build folder] [runs of each]
#
# ZELVORIA_GAME names another game program to measure (an older build).
#
# The bare window is built once into the build folder. Without a display
# the whole measurement runs under one xvfb-run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${ZELVORIA_BUILD_DIR:-$root/build}}" && pwd)
runs="${2:-9}"
game="${ZELVORIA_GAME:-$build/bin/Marvento}"
bare="$build/bin/bare_window"
# The title screen at twice its size: 9600 x 7200 twips.
scale=2
width=1280
height=960

[[ -x "$game" ]] || { echo "no game program at $game: build it first" >&2; exit 1; }
if [[ ! -x "$bare" ]]; then
    cmake --build "$build" --target bare_window >/dev/null
fi

if [[ -z "${DISPLAY:-}" && "${ZELVORIA_IN_XVFB:-}" != 1 ]]; then
    exec env ZELVORIA_IN_XVFB=1 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: prints "<ms to first frame> <peak KiB> <music>".
one_run() {
    local out start frame rss music
    out="$work/out"
    start=$(date +%s%3N)
    (cd "$work" && /usr/bin/time -f 'peak-rss-kb %M' "$@" >"$out" 2>&1) || true
    frame=$(awk '/^first-frame-epoch-ms/ {print $2}' "$out")
    rss=$(awk '/^peak-rss-kb/ {print $2}' "$out")
    music=-
    grep -q '^music-playing-epoch-ms' "$out" && music=playing
    grep -q '^music-not-playing' "$out" && music=silent
    [[ -n "$frame" ]] || { echo "no frame from $1:" >&2; cat "$out" >&2; return 1; }
    echo "$((frame - start)) $rss $music"
}

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

game_ms=() game_kb=() bare_ms=() bare_kb=()
for ((i = 1; i <= runs; i++)); do
    read -r ms kb music < <(one_run "$game" --startup-probe --seed 1 --scale "$scale" \
        --data-dir "$build/bin")
    game_ms+=("$ms") game_kb+=("$kb")
    read -r bms bkb _ < <(one_run "$bare" "$width" "$height")
    bare_ms+=("$bms") bare_kb+=("$bkb")
    echo "run $i: game ${ms} ms ${kb} KiB (title music: $music), bare window ${bms} ms ${bkb} KiB"
done

gm=$(median "${game_ms[@]}") bm=$(median "${bare_ms[@]}")
gk=$(median "${game_kb[@]}") bk=$(median "${bare_kb[@]}")
echo "first frame, median of $runs: game $gm ms, bare window $bm ms, ratio $(awk -v g="$gm" -v b="$bm" 'BEGIN {printf "%.2f", g / b}')"
echo "peak memory, median of $runs: game $((gk / 1024)) MiB with the title music playing, bare window $((bk / 1024)) MiB"

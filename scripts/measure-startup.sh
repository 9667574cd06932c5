#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Startup of the game: milliseconds from launch to the title screen's first
# frame, and the peak memory (resident set) of that run. Prints the figures
# of each run and their median. No target is checked here.
#
#   scripts/measure-startup.sh [path/to/Marvento] [runs]
#
# Without a display the runs go through xvfb-run.
set -euo pipefail

game="${1:-build/bin/Marvento}"
runs="${2:-5}"
[[ -x "$game" ]] || { echo "no game program at $game" >&2; exit 1; }

one_run() {
    local out start frame rss
    out="$(mktemp)"
    start="$(date +%s%3N)"
    /usr/bin/time -f 'peak-rss-kb %M' "$game" --startup-probe --seed 1 >"$out" 2>&1 || true
    frame="$(awk '/^first-frame-epoch-ms/ {print $2}' "$out")"
    rss="$(awk '/^peak-rss-kb/ {print $2}' "$out")"
    rm -f "$out"
    [[ -n "$frame" ]] || { echo "the game showed no frame" >&2; return 1; }
    echo "$((frame - start)) $rss"
}

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${ZELVORIA_IN_XVFB:-}" != 1 ]]; then
    exec env ZELVORIA_IN_XVFB=1 xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$game" "$runs"
fi

times=()
peaks=()
for ((i = 1; i <= runs; i++)); do
    read -r ms kb < <(one_run)
    echo "run $i: first frame after ${ms} ms, peak memory ${kb} KiB"
    times+=("$ms")
    peaks+=("$kb")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "median: first frame after $(median "${times[@]}") ms, peak memory $(median "${peaks[@]}") KiB"

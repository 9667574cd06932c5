#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game program ends promptly and cleanly when it is told to: SIGTERM (kill,
# a service manager) and SIGINT (the terminal), each while the title screen is
# up on the offscreen platform with the dummy sound driver.
set -u
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

# Whether a process has a handler of its own for the signal (its SigCgt mask).
catches() {
    local mask
    mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$mask" ] || return 1
    (((16#$mask >> ($2 - 1)) & 1))
}

status=0
for signal in TERM INT; do
    (cd "$work" && exec "$program" --seed 1) &
    pid=$!
    number=$(kill -l "$signal")
    # Up to 20 s for the program to set its handlers up (a busy machine).
    for _ in $(seq 200); do
        catches "$pid" "$number" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    # A moment more, so that the event loop runs; the signal is not lost
    # before it does, only delayed.
    sleep 0.5
    kill "-$signal" "$pid"
    ended=no
    for _ in $(seq 50); do
        if ! kill -0 "$pid" 2>/dev/null; then
            ended=yes
            break
        fi
        sleep 0.1
    done
    if [ "$ended" = no ]; then
        echo "FAIL: SIG$signal: still running 5 s later"
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null
        status=1
        continue
    fi
    wait "$pid"
    code=$?
    if [ "$code" -ne 0 ]; then
        echo "FAIL: SIG$signal: exit status $code"
        status=1
    else
        echo "ok: SIG$signal ends the program with status 0"
    fi
done
exit $status

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with warnings as errors and runs
# every test. Screens are tested on Qt's offscreen platform: no display needed.
#
# Then, unless --quick is given: the core, the headless tool and the core
# tests built again with AddressSanitizer and UndefinedBehaviorSanitizer (in
# build-sanitize) and run, with a short soak; and the file readers fuzzed
# for ZELVORIA_FUZZ_SECONDS each (default 60) with clang's libFuzzer (in
# build-fuzz), starting from the corpus of real files in fuzz/corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
quick=0
if [ "${1:-}" = "--quick" ]; then
  quick=1
fi
"$root/scripts/install-deps.sh"
export ZELVORIA_BUILD_DIR=${ZELVORIA_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" -DZELVORIA_WERROR=ON -DZELVORIA_BUILD_TESTS=ON
export QT_QPA_PLATFORM=offscreen
# The tests never read or change the options a player keeps in ~/.config.
export XDG_CONFIG_HOME="$ZELVORIA_BUILD_DIR/test-config"
export SDL_AUDIODRIVER=dummy
(cd "$ZELVORIA_BUILD_DIR" && ctest --output-on-failure -j "$(nproc)" --timeout 600)

if [ "$quick" = 1 ]; then
  exit 0
fi

generator=()
if command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
jobs=$(nproc)

# Sanitizers: any report stops the program with an error.
san=${ZELVORIA_SANITIZE_BUILD_DIR:-$root/build-sanitize}
cmake -S "$root" -B "$san" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELVORIA_BUILD_GUI=OFF -DZELVORIA_BUILD_TESTS=ON -DZELVORIA_SANITIZE=address,undefined \
  >/dev/null
cmake --build "$san" -j "$jobs" --target core_tests zelvoria-sim
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
"$san/bin/core_tests" --gtest_brief=1
echo "== soak under AddressSanitizer and UndefinedBehaviorSanitizer"
"$san/bin/zelvoria-sim" soak --careers 60 --seed 17

# Fuzzing the readers of the save slots, the slot descriptions and the hall
# of fame; new inputs go to a scratch folder, the corpus in the tree stays.
fuzz=${ZELVORIA_FUZZ_BUILD_DIR:-$root/build-fuzz}
CXX=clang++ cmake -S "$root" -B "$fuzz" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELVORIA_BUILD_GUI=OFF -DZELVORIA_BUILD_TESTS=OFF -DZELVORIA_BUILD_FUZZERS=ON >/dev/null
cmake --build "$fuzz" -j "$jobs" --target save_slot_fuzzer savenames_fuzzer hof_fuzzer
seconds=${ZELVORIA_FUZZ_SECONDS:-60}
for target in save_slot savenames hof; do
  echo "== fuzzing the $target reader for $seconds s"
  scratch=$(mktemp -d)
  (cd "$scratch" && "$fuzz/bin/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 "$scratch" "$root/fuzz/corpus/$target")
  rm -rf "$scratch"
done

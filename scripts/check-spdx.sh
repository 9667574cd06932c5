#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file of the project does not name its licence,
#   SPDX-License-Identifier: GPL-3.0-or-later
# in its first five lines. Source files: C and C++ (.c .cc .cpp .h .hpp),
# CMake (CMakeLists.txt, .cmake, .cmake.in), shell and Python (.sh .py, and
# scripts without a suffix that start with #!) and manual pages (.1 to .9).
# With --fix, adds the line to those that lack it, in the file's comment
# style, after a #! line. --root DIR checks another tree than this checkout.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fix=0
while [ $# -gt 0 ]; do
  case "$1" in
    --fix) fix=1 ;;
    --root) root=$(cd "$2" && pwd); shift ;;
    *) echo "usage: check-spdx.sh [--fix] [--root DIR]" >&2; exit 2 ;;
  esac
  shift
done
cd "$root"
licence='SPDX-License-Identifier: GPL-3.0-or-later'

# The comment that starts a line of the file, or nothing when it is not a
# source file of the project.
comment_of() {
  case "${1##*/}" in
    *.c | *.cc | *.cpp | *.h | *.hpp) echo '//' ;;
    CMakeLists.txt | *.cmake | *.cmake.in | *.sh | *.py) echo '#' ;;
    *.[1-9]) echo '.\"' ;;
    *.*) ;;
    *) if [ "$(head -c 2 "$1")" = '#!' ]; then echo '#'; fi ;;
  esac
}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard)
else
  mapfile -t files < <(find . -path ./.git -prune -o -path './build*' -prune -o -type f -print |
    sed 's|^\./||' | LC_ALL=C sort)
fi

checked=0
missing=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  style=$(comment_of "$f")
  [ -n "$style" ] || continue
  checked=$((checked + 1))
  if head -n 5 "$f" | grep -qF "$licence"; then continue; fi
  if [ "$fix" = 0 ]; then
    missing+=("$f")
    continue
  fi
  line="$style $licence"
  tmp=$(mktemp "$f.XXXXXX")
  if head -n 1 "$f" | grep -q '^#!'; then
    { head -n 1 "$f"; echo "$line"; tail -n +2 "$f"; } >"$tmp"
  else
    { echo "$line"; cat "$f"; } >"$tmp"
  fi
  chmod --reference="$f" "$tmp"
  mv "$tmp" "$f"
  echo "check-spdx: named the licence in $f"
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "check-spdx: ${#missing[@]} source file(s) lack '$licence' in their first lines" \
    "(run scripts/check-spdx.sh --fix):" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "check-spdx: ${checked} source files name their licence"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence check on a small tree of every kind of file: it names exactly
# the source files that lack the SPDX line, --fix adds the line in each
# file's comment style (after a #! line, keeping the file's mode), leaves
# data and documents alone, and a second --fix changes nothing.
#
#   check_spdx_test.sh SCRIPT
set -euo pipefail
script=$1
source "$(dirname "$0")/../support/checks.sh"
spdx='SPDX-License-Identifier: GPL-3.0-or-later'

# file | content before (printf format) | the first lines expected after --fix
cases=(
    "a.cpp|int x;\n|// $spdx\nint x;"
    "inc/b.h|#pragma once\n|// $spdx\n#pragma once"
    "CMakeLists.txt|project(x)\n|# $spdx\nproject(x)"
    "sub/CMakeLists.txt|add_subdirectory(y)\n|# $spdx\nadd_subdirectory(y)"
    "cmake/Config.cmake.in|@PACKAGE_INIT@\n|# $spdx\n@PACKAGE_INIT@"
    "tests/t.cmake|message(x)\n|# $spdx\nmessage(x)"
    "scripts/run.sh|#!/bin/sh\necho hi\n|#!/bin/sh\n# $spdx\necho hi"
    ".ci/run|#!/usr/bin/env bash\nexit 0\n|#!/usr/bin/env bash\n# $spdx\nexit 0"
    "tool.py|print(1)\n|# $spdx\nprint(1)"
    "man/page.6|.TH PAGE 6\n|.\\\\\" $spdx\n.TH PAGE 6"
    "done.cpp|// The header.\n//\n// $spdx\nint y;\n|// The header.\n//\n// $spdx\nint y;"
    "README.md|# Title\n|# Title"
    "corpus/save|1\n2\n|1\n2"
    "app.desktop|[Desktop Entry]\n|[Desktop Entry]"
)
expected_missing=()
for c in "${cases[@]}"; do
    IFS='|' read -r file before after <<<"$c"
    mkdir -p "$tmp/$(dirname "$file")"
    printf "$before" >"$tmp/$file"
    case "$file" in
        done.cpp | README.md | corpus/* | app.desktop) ;;
        *) expected_missing+=("$file") ;;
    esac
done
chmod 755 "$tmp/scripts/run.sh" "$tmp/.ci/run"

# The check names exactly the files that lack the line.
if out=$(bash "$script" --root "$tmp" 2>&1); then
    fail "the check passed a tree without licences"
fi
named=$(grep '^  ' <<<"$out" | sed 's/^  //' | LC_ALL=C sort | tr '\n' ' ')
wanted=$(printf '%s\n' "${expected_missing[@]}" | LC_ALL=C sort | tr '\n' ' ')
[[ "$named" == "$wanted" ]] || fail "the check names '$named', expected '$wanted'"

bash "$script" --root "$tmp" --fix >/dev/null
for c in "${cases[@]}"; do
    IFS='|' read -r file before after <<<"$c"
    lines=$(printf "$after" | wc -l)
    got=$(head -n $((lines + 1)) "$tmp/$file")
    [[ "$got" == "$(printf "$after")" ]] || fail "$file begins with '$got'"
done
for f in scripts/run.sh .ci/run; do
    [[ -x "$tmp/$f" ]] || fail "$f is no longer executable"
done

out=$(bash "$script" --root "$tmp" 2>&1) || fail "the check fails after --fix: $out"
before=$(cd "$tmp" && find . -type f -exec md5sum {} + | LC_ALL=C sort)
bash "$script" --root "$tmp" --fix >/dev/null
after=$(cd "$tmp" && find . -type f -exec md5sum {} + | LC_ALL=C sort)
[[ "$before" == "$after" ]] || fail "a second --fix changed the tree"

finish "the licence check finds and fixes every kind of source file"

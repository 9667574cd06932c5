#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# pellarin-demo from an empty registry: refuses, registers the library, finds it
# through the registry, shows the control, unregisters it again.
set -eu
demo=$1
lib=$2
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
registry=$XDG_DATA_HOME/controls/registry.ini
fail() { echo "FAIL: $*" >&2; exit 1; }

if "$demo" --quit-after 100 >"$XDG_DATA_HOME/out" 2>"$XDG_DATA_HOME/err"; then
    fail "the demo ran without a registered control"
fi
grep -q "Pellarin.Wait is not registered" "$XDG_DATA_HOME/err" || fail "no hint to register"

"$demo" --register "$lib" || fail "registration"
grep -qx "library=$lib" "$registry" || fail "the registry does not name $lib"

"$demo" --quit-after 1200 >"$XDG_DATA_HOME/out" || fail "the demo failed"
grep -qx "created Wait from $lib" "$XDG_DATA_HOME/out" || fail "the control was not created"
grep -qx "library can unload: yes" "$XDG_DATA_HOME/out" || fail "the control outlived its window"

"$demo" --unregister || fail "unregistration"
if grep -q "Pellarin.Wait" "$registry"; then fail "still registered"; fi
echo "pellarin-demo: ok"

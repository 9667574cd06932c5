# SPDX-License-Identifier: GPL-3.0-or-later
# The checks of a test script, sourced by it: a scratch folder removed at the
# end ($tmp), fail MESSAGE to count and say a failed check, and
# finish MESSAGE to end the script, with status 1 when a check failed and
# with MESSAGE when none did.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
finish() {
    if ((failures > 0)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "$1"
}

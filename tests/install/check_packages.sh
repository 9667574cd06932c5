#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .debs of the build folder with CPack into a scratch folder and
# checks them: three packages (the game, libpellarin1, libpellarin-dev), each
# with its machine-readable copyright, its changelog and the project's
# maintainer; the game without the library and not depending on it. Then runs
# lintian, when it is installed, on each: an error fails, and every warning's
# tag must be listed with its reason in packaging/README.md.
#
#   check_packages.sh BUILD_DIR SOURCE_DIR VERSION MAINTAINER
set -euo pipefail

build=$1
source_dir=$2
version=$3
maintainer=$4

source "$(dirname "$0")/../support/checks.sh"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
arch=$(dpkg --print-architecture)
contents_zelvoria='' contents_libpellarin1='' contents_libpellarin_dev=''
depends_zelvoria='' depends_libpellarin_dev=''

for package in zelvoria libpellarin1 libpellarin-dev; do
    deb="$tmp/${package}_${version}_${arch}.deb"
    if [[ ! -f "$deb" ]]; then
        fail "cpack made no $(basename "$deb"): $(cd "$tmp" && ls ./*.deb | tr '\n' ' ')"
        continue
    fi
    field() { dpkg-deb -f "$deb" "$1"; }
    [[ "$(field Package)" == "$package" ]] || fail "$deb is the package $(field Package)"
    [[ "$(field Maintainer)" == "$maintainer" ]] ||
        fail "$package's maintainer is '$(field Maintainer)', not '$maintainer'"
    [[ "$(field Source)" == zelvoria ]] || fail "$package's source is '$(field Source)'"
    contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||')
    for doc in copyright changelog.gz; do
        grep -qxF "usr/share/doc/$package/$doc" <<<"$contents" ||
            fail "$package has no usr/share/doc/$package/$doc"
    done
    declare -g "contents_${package//-/_}=$contents"
    declare -g "depends_${package//-/_}=$(field Depends)"
done

# What lands in which package.
has() { grep -qE "$2" <<<"$1"; }
has "$contents_zelvoria" '^usr/games/Marvento$' || fail "the game's package has no Marvento"
has "$contents_zelvoria" 'Pellarin|pellarin' && fail "the game's package holds a Pellarin file"
has "$depends_zelvoria" 'pellarin' && fail "the game's package depends on $depends_zelvoria"
has "$contents_libpellarin1" '^usr/lib/.*libPellarin\.so\.1$' ||
    fail "libpellarin1 has no libPellarin.so.1"
has "$contents_libpellarin1" '^usr/(include|bin)/|\.so$|cmake|designer' &&
    fail "libpellarin1 holds development files"
for wanted in '^usr/include/pellarin/wait\.h$' '^usr/lib/(.*/)?cmake/Pellarin/PellarinConfig\.cmake$' \
    '^usr/lib/.*libPellarin\.so$' '/qt6/plugins/designer/libpellarin_designer\.so$' \
    '^usr/bin/pellarin-demo$'; do
    has "$contents_libpellarin_dev" "$wanted" || fail "libpellarin-dev has no $wanted"
done
has "$depends_libpellarin_dev" "libpellarin1 \\(= $version\\)" ||
    fail "libpellarin-dev depends on '$depends_libpellarin_dev'"

if command -v lintian >/dev/null 2>&1; then
    for deb in "$tmp"/*.deb; do
        echo "== lintian $(basename "$deb")"
        out=$(lintian --no-cfg "$deb" 2>&1 | grep -v "running with root privileges") || true
        [[ -n "$out" ]] && echo "$out"
        grep -q '^E: ' <<<"$out" && fail "lintian finds errors in $(basename "$deb")"
        for tag in $(grep '^W: ' <<<"$out" | awk '{print $3}' | sort -u); do
            grep -qF "\`$tag\`" "$source_dir/packaging/README.md" ||
                fail "the lintian warning $tag is not explained in packaging/README.md"
        done
    done
else
    echo "lintian is not installed: the packages were not checked by it"
fi

finish "the three packages are complete"

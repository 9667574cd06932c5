#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build folder into a temporary DESTDIR under the prefix /usr
# and checks what lands there: the programs, the data, the menu entry and its
# AppStream metadata with the screenshots, the icons, the manual pages and
# the packages' documents; then runs the installed programs.
#
#   check_install.sh BUILD_DIR VERSION WITH_PELLARIN(0|1)
set -euo pipefail

build=$1
version=$2
with_pellarin=${3:-0}

source "$(dirname "$0")/../support/checks.sh"

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >"$tmp/install.log" ||
    { cat "$tmp/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }
usr="$tmp/root/usr"

png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }

# Programs.
for program in Marvento Credits zelvoria-sim; do
    [[ -f "$usr/games/$program" && -x "$usr/games/$program" ]] || fail "games/$program is missing"
done

# Data: share/zelvoria holds exactly the generated data folder's data, byte
# for byte, and none of the programs built beside it.
data_entries=(Button1 Button2 Button3 Button4 Button5 Button6 Clubs Kascol MRVHelp Pic Sound shirts)
for entry in "${data_entries[@]}"; do
    diff -r "$build/bin/$entry" "$usr/share/zelvoria/$entry" >/dev/null ||
        fail "share/zelvoria/$entry differs from the build's data folder"
done
listed=$(cd "$usr/share/zelvoria" && LC_ALL=C ls | tr '\n' ' ')
expected=$(printf '%s\n' "${data_entries[@]}" screenshots | LC_ALL=C sort | tr '\n' ' ')
[[ "$listed" == "$expected" ]] || fail "share/zelvoria holds '$listed', expected '$expected'"
[[ -z "$(find "$usr/share/zelvoria" -type f -perm /111)" ]] ||
    fail "share/zelvoria holds executable files"

# The menu entry.
app_id=io.github.zelvoria.Marvento
desktop="$usr/share/applications/$app_id.desktop"
if [[ -f "$desktop" ]]; then
    for line in 'Type=Application' 'Categories=Game;SportsGame;' 'Exec=Marvento --user-dir' \
        'Icon=zelvoria' 'Name=Zelvoria'; do
        grep -qxF "$line" "$desktop" || fail "the desktop file lacks '$line'"
    done
    for key in 'Name\[el\]' 'Comment' 'Comment\[el\]' 'GenericName\[el\]'; do
        grep -qE "^$key=.+" "$desktop" || fail "the desktop file lacks $key"
    done
    if command -v desktop-file-validate >/dev/null 2>&1; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop file"
    else
        echo "desktop-file-validate is not installed: the desktop file was not validated"
    fi
else
    fail "share/applications/$app_id.desktop is missing"
fi

# The AppStream metadata: valid, naming the menu entry, this version as its
# latest release and the installed programs, and listing exactly the
# screenshots installed beside the data, each a PNG wide enough for a
# software centre.
metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
if [[ -f "$metainfo" ]]; then
    if command -v appstreamcli >/dev/null 2>&1; then
        appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
    else
        fail "appstreamcli is not installed: the metainfo was not validated"
    fi
    grep -qF "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
    grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app_id.desktop"
    latest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
    [[ "$latest" == "$version" ]] || fail "the metainfo's latest release is '$latest', not $version"
    for program in $(grep -o '<binary>[^<]*</binary>' "$metainfo" | sed 's/<[^>]*>//g'); do
        [[ -x "$usr/games/$program" ]] || fail "the metainfo provides $program, which is not installed"
    done
    mapfile -t shots < <(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g')
    ((${#shots[@]} >= 5)) || fail "the metainfo lists ${#shots[@]} screenshots"
    for url in "${shots[@]}"; do
        shot="$usr/share/zelvoria/screenshots/$(basename "$url")"
        if [[ ! -f "$shot" ]]; then
            fail "the screenshot $url is not installed as $shot"
            continue
        fi
        [[ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] ||
            fail "$shot is not a PNG"
        width=$(png_size "$shot" | cut -dx -f1)
        ((width >= 620)) || fail "$shot is $width pixels wide, less than a software centre shows"
    done
    installed_shots=$(cd "$usr/share/zelvoria/screenshots" && LC_ALL=C ls | tr '\n' ' ')
    listed_shots=$(printf '%s\n' "${shots[@]}" | xargs -n1 basename | LC_ALL=C sort | tr '\n' ' ')
    [[ "$installed_shots" == "$listed_shots" ]] ||
        fail "installed screenshots '$installed_shots', listed '$listed_shots'"
else
    fail "share/metainfo/$app_id.metainfo.xml is missing"
fi

# Each package's copyright, machine-readable, and its changelog.
packages=(zelvoria)
[[ "$with_pellarin" == 1 ]] && packages+=(libpellarin1 libpellarin-dev)
for package in "${packages[@]}"; do
    doc="$usr/share/doc/$package"
    head -n 1 "$doc/copyright" 2>/dev/null |
        grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "share/doc/$package/copyright is missing or not machine-readable"
    grep -qx 'License: GPL-3+' "$doc/copyright" 2>/dev/null ||
        fail "share/doc/$package/copyright names no GPL-3+"
    gzip -dc "$doc/changelog.gz" 2>/dev/null | head -n 1 | grep -qF "($version)" ||
        fail "share/doc/$package/changelog.gz has no entry for $version"
done

# Icons: a PNG of the named size for every size of the theme folder.
for size in 16 22 24 32 48 64 128 256; do
    icon="$usr/share/icons/hicolor/${size}x${size}/apps/zelvoria.png"
    if [[ ! -f "$icon" ]]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    [[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] ||
        fail "the ${size}x${size} icon is not a PNG"
    [[ "$(png_size "$icon")" == "${size}x${size}" ]] ||
        fail "the ${size}x${size} icon measures $(png_size "$icon")"
done

# Manual pages: compressed, with the version filled in, and clean for groff.
man_pages=(man6/Marvento.6 man6/zelvoria-sim.6 man6/Credits.6)
[[ "$with_pellarin" == 1 ]] && man_pages+=(man1/pellarin-demo.1)
for page in "${man_pages[@]}"; do
    man="$usr/share/man/$page.gz"
    if [[ ! -f "$man" ]]; then
        fail "share/man/$page.gz is missing"
        continue
    fi
    gzip -dc "$man" | grep -q "^\.TH .*\"Zelvoria $version\"" ||
        fail "$page does not carry the version $version"
    if command -v groff >/dev/null 2>&1; then
        warnings=$(gzip -dc "$man" | groff -man -ww -z -Tutf8 2>&1)
        [[ -z "$warnings" ]] || fail "groff warns about $page: $warnings"
    fi
done

# Pellarin, once it is built.
if [[ "$with_pellarin" == 1 ]]; then
    compgen -G "$usr/lib*/libPellarin.so*" >/dev/null || compgen -G "$usr/lib/*/libPellarin.so*" >/dev/null ||
        fail "libPellarin.so is not installed"
fi

# The installed programs answer and the game finds its installed data.
out=$("$usr/games/Marvento" --version) || fail "Marvento --version fails"
module=$(cd "$usr/lib" && find . -path '*/zelvoria/zelvoria-sdl-audio.so' | head -n 1)
[[ -n "$module" ]] || fail "the sound module is not installed under lib/"
[[ -z "$(find "$usr/lib" -path '*/zelvoria/*' -type f ! -perm -a=r)" ]] ||
    fail "the sound module is not readable by all"
# The name and version, the licence, then the folders found.
expected_found="data: $(cd "$usr/share/zelvoria" && pwd -P)"
expected_found+=$'\n'"sound: $(cd "$usr/lib/$(dirname "$module")" && pwd -P)/zelvoria-sdl-audio.so"
[[ "$(head -n 1 <<<"$out")" == "Marvento $version" ]] || fail "Marvento --version says: $out"
[[ "$(tail -n 2 <<<"$out")" == "$expected_found" ]] || fail "Marvento --version says: $out"
out=$("$usr/games/zelvoria-sim" --version) || fail "zelvoria-sim --version fails"
[[ "$(head -n 1 <<<"$out")" == "zelvoria-sim $version" ]] || fail "zelvoria-sim --version says: $out"
for program in Marvento zelvoria-sim; do
    "$usr/games/$program" --version | grep -qF 'License GPLv3+: GNU GPL version 3 or later' ||
        fail "$program --version names no licence"
done

# The installed game starts to its title screen with --user-dir: the
# player's folder is created under XDG_DATA_HOME, and the folder it was
# started from stays empty.
mkdir "$tmp/start"
out=$(cd "$tmp/start" && XDG_DATA_HOME="$tmp/xdg" timeout 120 "$usr/games/Marvento" --user-dir \
    --startup-probe --seed 1 --scale 1 2>&1) || fail "the installed game did not start: $out"
grep -q '^first-frame-epoch-ms ' <<<"$out" || fail "the installed game showed no frame: $out"
grep -q 'not beside the program' <<<"$out" && fail "the installed game did not find its data"
grep -q 'no sound:' <<<"$out" && fail "the installed game did not load its sound: $out"
[[ -d "$tmp/xdg/zelvoria" ]] || fail "--user-dir did not create \$XDG_DATA_HOME/zelvoria"
[[ -z "$(ls -A "$tmp/start")" ]] || fail "the game wrote into the folder it was started from"

finish "the installed tree is complete"

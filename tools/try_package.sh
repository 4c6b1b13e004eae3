#!/usr/bin/env bash
# Installs the Debian package given, runs what it installed, and removes it again,
# checking that nothing it installed is left behind.
#   tools/try_package.sh dist/vantrel_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$1

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get install -y -qq "./$deb" >/dev/null
installed=$(dpkg-query -L vantrel)
trap '"${sudo_cmd[@]}" apt-get remove -y -qq vantrel >/dev/null 2>&1 || true' EXIT

fail() { echo "try_package.sh: $*" >&2; exit 1; }
version=$(/usr/bin/vantrel --version)
[[ $version =~ ^vantrel\ [0-9.]+$ ]] || fail "vantrel --version: $version"
# Chinese words show that the installed program finds its language files.
shown=$(/usr/bin/vantrel-cli show tests/data/example.qcf --lang chinese)
grep -q "信道" <<<"$shown" || fail "vantrel-cli show in Chinese: $shown"
for file in /usr/share/vantrel/chinese.qm /usr/share/vantrel/english.qm \
    /usr/share/vantrel/guide_en.html /usr/share/vantrel/guide_zh.html \
    /usr/share/man/man1/vantrel.1.gz /usr/share/man/man1/vantrel-cli.1.gz \
    /usr/share/doc/vantrel/copyright /usr/share/applications/vantrel.desktop \
    /usr/share/mime/packages/vantrel.xml; do
    [ -f "$file" ] || fail "$file is not installed"
done

"${sudo_cmd[@]}" apt-get remove -y -qq vantrel >/dev/null
trap - EXIT
# Files only: the folders it shares with others (/usr/bin, /usr/share/...) stay.
left=()
while read -r path; do
    [ -e "$path" ] && [ ! -d "$path" ] && left+=("$path")
done <<<"$installed"
for folder in /usr/share/vantrel /usr/share/doc/vantrel; do
    [ -e "$folder" ] && left+=("$folder")
done
[ ${#left[@]} -eq 0 ] || fail "left behind after removal: ${left[*]}"
echo "package installed, ran and removed: $(basename "$deb")"

#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a desktop needs of
# it: nothing at the prefix root, the ready folder whole in libexec/brenova, a
# valid menu entry and AppStream file, every icon, and a command on PATH that
# answers --version and --help, refuses what it does not take, starts from any
# folder and reports each missing font family once.
# Usage: tools/checkinstall.sh BUILD_DIR VERSION DESKTOP_ID
set -euo pipefail
# The tools whose messages are read below speak in the C locale, and the
# programs in Catalan, whatever the desktop's language.
export LC_ALL=C.UTF-8 LANGUAGE=ca
build=$1 version=$2 id=$3
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for entry in "$prefix"/* "$prefix"/.[!.]*; do
  [ -e "$entry" ] || [ -L "$entry" ] || continue
  name=${entry##*/}
  case $name in
    bin | libexec | share) [ -d "$entry" ] && [ ! -L "$entry" ] || fail "$name is not a folder" ;;
    *) fail "$name at the root of the prefix" ;;
  esac
done
app=$prefix/libexec/brenova
[ -x "$app/Quilmara" ] || fail "no launcher in libexec/brenova"
[ -x "$app/Arxius_models/Brenova" ] || fail "no simulator in libexec/brenova/Arxius_models"
for f in alquimia1.jpg SobreAquestTreball.jpg Fons_aigua.jpg T_Brenova.pdf InformFitxa.odt Dades.txt; do
  [ -s "$app/Arxius_models/$f" ] || fail "Arxius_models/$f is not installed"
done
[ -L "$prefix/bin/brenova" ] || fail "bin/brenova is not a link"
[ "$(readlink -f "$prefix/bin/brenova")" = "$(readlink -f "$app/Quilmara")" ] ||
  fail "bin/brenova does not lead to the launcher"

desktop=$prefix/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx "Exec=brenova" "$desktop" || fail "the menu entry does not start bin/brenova"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not name the icon $id"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli: $out"
if grep -q '^[EWIP]:' <<<"$out"; then fail "appstreamcli: $out"; fi
grep -q "<release version=\"$version\"" "$metainfo" || fail "AppStream release is not $version"

icons=$prefix/share/icons/hicolor
file -b "$icons/scalable/apps/$id.svg" | grep -q "SVG" || fail "no scalable icon"
for side in 16 32 48 64 128 256; do
  file -b "$icons/${side}x$side/apps/$id.png" | grep -q "PNG image data, $side x $side," ||
    fail "no $side-pixel icon"
done

# The answers need no display.
cd "$work"
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/brenova" --version)
[ "$got" = "Quilmara $version" ] || fail "bin/brenova --version printed '$got'"
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app/Arxius_models/Brenova" --version)
[ "$got" = "Brenova $version" ] || fail "Brenova --version printed '$got'"
env -u DISPLAY "$prefix/bin/brenova" --help | grep -q "^  -v, --version" || fail "--help shows no usage"
status=0
QT_QPA_PLATFORM=offscreen "$prefix/bin/brenova" --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "an unknown option gave status $status"

# Started from elsewhere, with only DejaVu installed: each family the texts
# need is reported once, and the launcher goes on.
mkdir -m 700 "$work/runtime"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>$work/fontcache</cachedir></fontconfig>
CONF
FONTCONFIG_FILE=$work/fonts.conf QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime \
  "$prefix/bin/brenova" 2>"$work/stderr" &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || fail "the launcher ended: $(cat "$work/stderr")"
for family in "Liberation Sans" "Z003"; do
  n=$(grep -c "falta la família de lletra «$family»" "$work/stderr" || true)
  [ "$n" -eq 1 ] || fail "missing $family reported $n times"
done
echo "install layout: ok"

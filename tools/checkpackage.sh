#!/usr/bin/env bash
# Builds the Debian package of a build folder, checks its fields and contents,
# unpacks it into a temporary root and starts the launcher from there on a
# virtual display: the title window shows its pictures, a click on the title
# starts the simulator, whose window carries the icon and the class the menu
# entry names and which opens its documents from the unpacked folder; nothing
# is written beside the installed files. Screenshots are left in
# BUILD_DIR/package-check/.
# Usage: tools/checkpackage.sh BUILD_DIR VERSION DESKTOP_ID WINDOW_CLASS
set -euo pipefail
# The tools whose messages are read below speak in the C locale, and the
# programs in Catalan, whatever the desktop's language.
export LC_ALL=C.UTF-8 LANGUAGE=ca
build=$(cd "$1" && pwd) version=$2 id=$3 class=$4
work=$(mktemp -d)
shots=$build/package-check
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits up to $1 seconds for the command that follows to succeed.
waitfor() {
  local limit=$1
  shift
  for ((i = 0; i < limit * 10; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$work/pkg/brenova_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/pkg")"

# Debian's own check of the package: no error, no warning, and none of the
# hardening features missing from a program.
command -v lintian >/dev/null || fail "lintian is not installed (tools/setup.sh installs it)"
lintian --info --pedantic "$deb" >"$work/lintian.log" 2>&1 || true
bad=$(grep -E '^(E|W): |hardening-' "$work/lintian.log" || true)
[ -z "$bad" ] || fail "lintian: $bad"
contents=$(dpkg-deb -c "$deb")
for doc in usr/share/doc/brenova/copyright usr/share/doc/brenova/changelog.gz \
  usr/share/man/man1/brenova.1.gz; do
  grep -q "$doc\$" <<<"$contents" || fail "no $doc in the package"
done

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brenova ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long Description"
depends=$(field Depends)
for d in libc6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 fonts-urw-base35 xdg-utils; do
  grep -Eq "(^|, )$d( |,|$)" <<<"$depends" || fail "Depends lacks $d: $depends"
done
outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -Ev '^\./(usr/(bin|libexec|share)(/.*)?|usr/)?$' || true)
[ -z "$outside" ] || fail "files outside /usr/bin, /usr/libexec and /usr/share: $outside"

root=$work/root
dpkg-deb -x "$deb" "$root"
app=$root/usr/libexec/brenova
desktop=$root/usr/share/applications/$id.desktop
grep -qx "StartupWMClass=$class" "$desktop" || fail "the menu entry names another window class"
for doc in T_Brenova_presentacio.pdf T_Brenova.pdf P_Brenova.pdf G_Brenova.pdf; do
  file -b "$app/Arxius_models/$doc" | grep -q PDF || fail "$doc is not a PDF"
done
for doc in InformExemBrenova.odt InformFitxa.odt; do
  file -b "$app/Arxius_models/$doc" | grep -qi OpenDocument || fail "$doc is not OpenDocument"
done

# A virtual display, a home and runtime folder of our own, and an opener that
# notes what the programs ask it to open.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
waitfor 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -1 "$work/display")
mkdir -p "$work/home" "$work/bin"
mkdir -m 700 "$work/runtime"
cat >"$work/bin/xdg-open" <<OPEN
#!/bin/sh
echo "\$1" >>"$work/opened"
OPEN
chmod +x "$work/bin/xdg-open"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
export PATH=$work/bin:$PATH QT_QPA_PLATFORM=xcb
unset XDG_CURRENT_DESKTOP
touch "$work/stamp"

cd "$work"
"$root/usr/bin/brenova" >"$work/launcher.log" 2>&1 &
pids+=($!)
rm -rf "$shots"
mkdir -p "$shots"
# Takes a screenshot and says whether the region $2 of it has more than $3
# colours: a picture has hundreds, a flat fill a handful.
shows_picture() {
  import -window root "$shots/$1.png"
  [ "$(convert "$shots/$1.png" -crop "$2" -format %k info:)" -gt "$3" ]
}
waitfor 90 test -s "$XDG_RUNTIME_DIR/Optim_boles.txt" || fail "no calibration: $(cat "$work/launcher.log")"
# The water texture behind the title window.
waitfor 10 shows_picture launcher 300x220+760+470 200 ||
  fail "the title window shows no background picture"
sleep 0.5

# The title starts the simulator, and so does the menu bar's "Tipus de
# reaccions"; on a 1366 x 768 screen they lie at (480, 172) and (128, 8).
# The simulator's window: instance "Brenova" (the launcher's is "brenova", the
# name it was started by); xdotool's search ignores case.
simulator() {
  for w in $(xdotool search --onlyvisible --classname '^brenova$' 2>/dev/null); do
    xprop -id "$w" WM_CLASS | grep -q '= "Brenova",' && echo "$w" && return
  done
}
has_simulator() { [ -n "$(simulator)" ]; }
# On a loaded machine the title window may still be settling when first
# clicked; a second click while a simulator starts only brings that one forward.
for place in "480 172" "128 8" "480 172"; do
  read -r x y <<<"$place"
  xdotool mousemove $((x + 10)) $((y + 2)) sleep 0.3 mousemove "$x" "$y" sleep 0.3 click 1
  waitfor 15 has_simulator && break
done
[ -n "$(simulator)" ] || fail "no simulator window: $(cat "$work/launcher.log")"
win=$(simulator)
pids+=($(xprop -id "$win" _NET_WM_PID | awk '{print $3}'))
# The title picture of the initial situation.
waitfor 10 shows_picture simulator 420x420+270+150 500 || fail "the simulator shows no title picture"
xprop -id "$win" WM_CLASS | grep -q "= \"Brenova\", \"$class\"$" ||
  fail "simulator window class: $(xprop -id "$win" WM_CLASS)"
for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
  xprop -id "$w" WM_CLASS | grep -q ", \"$class\"$" || fail "a window of class $(xprop -id "$w" WM_CLASS)"
done
# The taskbar's sizes at least (Qt leaves out those beyond the X11 limit).
icons=$(xprop -id "$win" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ' || true)
for side in 16 32 48 64; do
  grep -q "Icon ($side x $side)" <<<"$icons" || fail "the simulator's window icon lacks $side pixels: $icons"
done

# Finestra > Presentació, from the keyboard. No window manager runs: a click
# on an empty part of the window gives it the keyboard (and closes a menu
# left open by an attempt whose Return came too early).
for attempt in 1 2 3; do
  xdotool mousemove 683 720 click 1 sleep 0.5 key alt+f sleep 1 key Return
  waitfor 10 test -s "$work/opened" && break
done
[ -s "$work/opened" ] || fail "the presentation was not opened"
opened=$(head -1 "$work/opened")
[ "$(readlink -f "${opened#file://}")" = "$(readlink -f "$app/Arxius_models/T_Brenova_presentacio.pdf")" ] ||
  fail "opened '$opened'"

written=$(find "$root" -newer "$work/stamp")
[ -z "$written" ] || fail "written beside the installed files: $written"
echo "debian package: ok ($(basename "$deb"); window icon: $icons)"

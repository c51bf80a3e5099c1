#!/usr/bin/env bash
# Installs Quillbox into a temporary folder as a package would, checks the
# desktop entry and the AppStream metadata, builds the Debian package, and
# runs the installed program on a private X server: it must find its help
# (and so its data) under share/quillbox and save in the teacher's own
# configuration folder, never beside the program; in a Spanish session it
# shows the Spanish help.
#   check_install.sh BUILD_FOLDER
set -euo pipefail
build=$1
for tool in desktop-file-validate appstreamcli dpkg-shlibdeps Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "${program:-}" ] && kill "$program" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
share=$stage/usr/share
desktop-file-validate "$share/applications/org.quillbox.Quillbox.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$share/metainfo/org.quillbox.Quillbox.metainfo.xml" || fail "metainfo"
[ -f "$share/icons/hicolor/scalable/apps/org.quillbox.Quillbox.svg" ] || fail "icon"
for f in sounds/Click.wav sounds/warning.wav Help/Quillbox.html Help/Quillbox_es.html translations/quillbox_es.qm \
         MarkwellSettings/Settings.txt Settings/Settings.txt; do
  [ -f "$share/quillbox/$f" ] || fail "missing $f"
done
"$stage/usr/bin/quillbox" --version | grep -q '^Quillbox ' || fail "--version"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null 2>&1)
deb=$(ls "$work"/package/quillbox_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins; do
  grep -q "$d" <<<"$depends" || fail "the package does not depend on $d: $depends"
done
# Sound through PulseAudio's client library, or Qt's where it was built without it.
grep -Eq "libpulse0|libqt6multimedia6" <<<"$depends" || fail "the package depends on no sound library: $depends"
contents=$(dpkg-deb -c "$deb")
grep -q './usr/share/applications/org.quillbox.Quillbox.desktop' <<<"$contents" || fail "package contents"

# The installed program, its own private screen and home.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
home=$work/home
mkdir -p "$home"
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb \
  "$stage/usr/bin/quillbox" --total 8 >/dev/null 2>&1 &
program=$!
window() { for _ in $(seq 100); do xdotool search --name "$1" 2>/dev/null | head -1 && return 0; sleep 0.1; done; return 1; }
grader=$(window '^Markwell 3.0$') || fail "the grader window did not open"
xdotool windowactivate --sync "$grader" 2>/dev/null || xdotool windowfocus --sync "$grader"
xdotool key F1
window '^Quillbox Help$' >/dev/null || fail "the help was not found under share/quillbox"
xdotool windowfocus --sync "$grader"
xdotool key F6
saved=$home/.config/quillbox/MarkwellSettings/Settings.txt
for _ in $(seq 50); do [ -f "$saved" ] && break; sleep 0.1; done
[ -f "$saved" ] || fail "nothing was saved in the teacher's folder"
cmp -s "$saved" "$share/quillbox/MarkwellSettings/Settings.txt" || fail "the first save did not start from the shipped settings"
[ -z "$(find "$stage/usr/bin" -newer "$deb" -name '*.txt')" ] || fail "something was written beside the program"
kill "$program"; wait "$program" 2>/dev/null || true

# In a Spanish session the installed translation and help are found.
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb LANG=es_ES.UTF-8 LANGUAGE=es \
  "$stage/usr/bin/quillbox" --grader >/dev/null 2>&1 &
program=$!
grader=$(window '^Markwell 3.0$') || fail "the grader window did not open in Spanish"
xdotool windowactivate --sync "$grader" 2>/dev/null || xdotool windowfocus --sync "$grader"
xdotool key F1
window '^Ayuda de Quillbox$' >/dev/null || fail "the Spanish help was not found under share/quillbox"
echo "installed, validated, packaged, and run: data found, settings saved in the teacher's folder, Spanish found"

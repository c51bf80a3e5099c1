#!/usr/bin/env bash
# Installs Quillbox into a temporary folder as a package would, checks the
# desktop entry (in Spanish too), the AppStream metadata and the manual
# page, builds the Debian package and has lintian check it, and runs the
# installed program on a private X server: its windows carry our icon and
# the class the menu entry names, it finds its help (and so its data) under
# share/quillbox and saves in the teacher's own configuration folder, never
# beside the program; in a Spanish session it shows the Spanish help.
#   check_install.sh BUILD_FOLDER SANITIZED
# SANITIZED is ON for a build under AddressSanitizer, which leaves the C
# library's calls unfortified on purpose.
set -euo pipefail
build=$1 sanitized=${2:-OFF}
for tool in desktop-file-validate appstreamcli dpkg-shlibdeps lintian man Xvfb xdotool xprop; do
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
entry=$share/applications/org.quillbox.Quillbox.desktop
metainfo=$share/metainfo/org.quillbox.Quillbox.metainfo.xml
desktop-file-validate "$entry" || fail "desktop entry"
appstreamcli validate --no-net "$metainfo" || fail "metainfo"
for key in 'Name\[es\]=Quillbox' 'GenericName\[es\]=Calculadora de notas' 'Comment\[es\]=Calcule las notas' \
           'Keywords\[es\]=notas;' 'StartupWMClass=quillbox'; do
  grep -q "^$key" "$entry" || fail "the desktop entry has no $key"
done
grep -q '<summary xml:lang="es">Calculadora de notas' "$metainfo" || fail "no Spanish AppStream summary"
grep -q '<p xml:lang="es">Quillbox es' "$metainfo" || fail "no Spanish AppStream description"
! grep -q 'example\.com' "$entry" "$metainfo" || fail "a placeholder address is left"

# The manual page: whole, without formatting warnings, naming every option
# the program knows.
manual=$share/man/man1/quillbox.1.gz
[ -f "$manual" ] || fail "no manual page"
warnings=$(MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page does not format cleanly: $warnings"
page=$(MANWIDTH=200 man -l "$manual" 2>/dev/null)
for section in OPTIONS FILES ENVIRONMENT 'EXIT STATUS'; do
  grep -q "^$section" <<<"$page" || fail "the manual page has no $section section"
done
for option in $("$stage/usr/bin/quillbox" --help | grep -o -- '--[a-z]*' | sort -u); do
  grep -q -- "$option" <<<"$page" || fail "the manual page does not name $option"
done
[ -f "$share/icons/hicolor/scalable/apps/org.quillbox.Quillbox.svg" ] || fail "icon"
for f in sounds/Click.wav sounds/warning.wav Help/Quillbox.html Help/Quillbox_es.html translations/quillbox_es.qm translations/quillbox_en.qm \
         MarkwellSettings/Settings.txt Settings/Settings.txt; do
  [ -f "$share/quillbox/$f" ] || fail "missing $f"
done
"$stage/usr/bin/quillbox" --version | grep -q '^Quillbox ' || fail "--version"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null 2>&1)
deb=$(ls "$work"/package/quillbox_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6printsupport6 libqt6svg6 qt6-qpa-plugins; do
  grep -q "$d" <<<"$depends" || fail "the package does not depend on $d: $depends"
done
# Sound through PulseAudio's client library, or Qt's where it was built without it.
grep -Eq "libpulse0|libqt6multimedia6" <<<"$depends" || fail "the package depends on no sound library: $depends"
contents=$(dpkg-deb -c "$deb")
grep -q './usr/share/applications/org.quillbox.Quillbox.desktop' <<<"$contents" || fail "package contents"
[[ $(dpkg-deb -f "$deb" Version) =~ ^[0-9.]+-[0-9]+$ ]] || fail "the version has no Debian revision"

# lintian: no error and no warning; what it should not flag is overridden,
# each with its reason, in the package itself. A build made for the test
# command's sanitizers is not hardened as a release is, so only there may
# lintian's hardening notes stand.
lint=$(lintian --fail-on error,warning -I --pedantic "$deb" 2>/dev/null) || fail "lintian:
$lint"
if [ "$sanitized" != ON ] && grep 'hardening-' <<<"$lint"; then
  fail "the program is not hardened"
fi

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
# A window is waited for up to 30 s: a sanitized build on a busy machine
# may take more than ten to show its first.
window() { for _ in $(seq 300); do xdotool search --name "$1" 2>/dev/null | head -1 && return 0; sleep 0.1; done; return 1; }
grader=$(window '^Markwell 3.0$') || fail "the grader window did not open"
# Our icon and the class the menu entry ties the windows to (the icon may
# follow the window's name by a moment).
shows() { for _ in $(seq 50); do xprop -id "$grader" "$1" 2>/dev/null | grep -q "$2" && return 0; sleep 0.1; done; return 1; }
shows _NET_WM_ICON 'Icon (32 x 32)' || fail "the window does not carry our icon"
shows WM_CLASS '"quillbox", "quillbox"' || fail "the window's class is not quillbox"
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
echo "installed, validated, packaged, lintian-clean, and run: icon and class shown, data found, settings saved in the teacher's folder, Spanish found"

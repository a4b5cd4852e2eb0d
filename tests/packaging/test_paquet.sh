#!/bin/bash
# The Debian package, as a club's computer gets it: builds it with CPack,
# checks its control data and lintian, unpacks it into a scratch root (or,
# in CI as root, installs it with apt), checks that the desktop finds its
# files, validates the desktop entry and the metainfo, runs the command
# line without a display, then starts the installed program under Xvfb
# until its first window shows; a second start hands its file over and
# ends without a window of its own.
#
#   test_paquet.sh <build folder> <version>
# Ends with 77 (skipped) only when a tool it needs is missing.
set -u
build=$(cd "$1" && pwd)
version=$2

fail() { echo "ÉCHEC : $*" >&2; exit 1; }
step() { echo "== $*"; }

missing=""
for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli xvfb-run xwininfo update-mime-database gzip; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
if [ -n "$missing" ]; then
    echo "Test du paquet sauté : outils manquants :$missing (make deps les installe)."
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vako-paquet.XXXXXX")
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

# ---- Build ---------------------------------------------------------------------
step "Construction du paquet"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack") >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack n'a pas construit le paquet"; }
arch=$(dpkg --print-architecture)
deb="$work/cpack/vako_${version}_${arch}.deb"
[ -f "$deb" ] || { ls -l "$work/cpack"; fail "pas de paquet $deb"; }

# ---- Control data -----------------------------------------------------------------
step "Données du paquet"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vako ] || fail "nom du paquet : $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), attendue $version"
depends=$(field Depends)
echo "Depends: $depends"
for lib in libsqlcipher0 libqt6widgets6 libqt6gui6 libqt6network6 libqt6svg6 fonts-liberation; do
    grep -q "\b$lib\b" <<<"$depends" || fail "la dépendance $lib manque"
done
grep -q "compétitions" <<<"$(field Description)" || fail "la description n'est pas en français"

step "lintian"
lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1 | tee "$work/lintian.log"
[ "${PIPESTATUS[0]}" = 0 ] || fail "lintian signale des erreurs"

# ---- Installation ---------------------------------------------------------------------
if [ "${CI:-}" = true ] && [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    step "Installation sur la machine (CI)"
    DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >"$work/apt.log" 2>&1 \
        || { cat "$work/apt.log"; fail "apt n'installe pas le paquet"; }
    root=""
else
    step "Installation dans une racine de travail"
    mkdir -p "$work/root"
    dpkg -x "$deb" "$work/root" || fail "dpkg -x a échoué"
    root="$work/root"
fi
share="$root/usr/share"
prog="$root/usr/bin/vako"

step "Emplacements attendus par le bureau"
[ -x "$prog" ] || fail "$prog n'est pas un programme"
for f in applications/org.example.vako.desktop metainfo/org.example.vako.metainfo.xml \
         mime/packages/vako.xml icons/hicolor/scalable/apps/vako.svg \
         man/man1/vako.1.gz doc/vako/copyright doc/vako/changelog.gz; do
    [ -f "$share/$f" ] || fail "fichier absent : /usr/share/$f"
done
png_side() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for size in 16 24 32 48 64 128 256; do
    png="$share/icons/hicolor/${size}x${size}/apps/vako.png"
    [ -f "$png" ] || fail "icône absente : $png"
    [ "$(png_side "$png")" = "${size}x${size}" ] || fail "icône $size : $(png_side "$png")"
done
desktop="$share/applications/org.example.vako.desktop"
grep -qx 'Exec=vako %f' "$desktop" || fail "la commande de l'entrée du menu ne reçoit pas le fichier"
grep -qx 'MimeType=application/x-vako-competition;' "$desktop" || fail "l'entrée du menu n'ouvre pas les compétitions"

step "desktop-file-validate"
desktop-file-validate "$desktop" || fail "entrée du menu refusée"
step "appstreamcli validate"
appstreamcli validate --no-net "$share/metainfo/org.example.vako.metainfo.xml" || fail "metainfo refusée"

step "Type de fichier des compétitions"
mkdir -p "$work/mime/packages"
cp "$share/mime/packages/vako.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >/dev/null || fail "update-mime-database a échoué"
grep -q 'application/x-vako-competition:\*\.cmp' "$work/mime/globs2" || fail "*.cmp n'est pas enregistré"
grep -q 'Compétition de judo' "$work/mime/application/x-vako-competition.xml" || fail "nom du type absent"

# ---- Command line, without a display ------------------------------------------------
step "Ligne de commande sans écran"
noscreen=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
out=$("${noscreen[@]}" "$prog" --version) || fail "--version a échoué"
[ "$out" = "VAKO $version" ] || fail "--version affiche « $out »"
out=$("${noscreen[@]}" "$prog" --help) || fail "--help a échoué"
grep -q '^Utilisation : vako' <<<"$out" || fail "--help n'affiche pas l'aide"
if err=$("${noscreen[@]}" "$prog" --inconnue 2>&1); then fail "une option inconnue est acceptée"; fi
grep -q 'option inconnue' <<<"$err" || fail "une option inconnue n'est pas signalée : $err"

# ---- Start under Xvfb ---------------------------------------------------------------
step "Démarrage sous Xvfb"
home="$work/home"
mkdir -p "$home/vako/program" "$work/run" "$work/competitions"
chmod 700 "$work/run"
# A club logo (1 x 1 pixel) keeps the first-start message away.
printf '%b' '\x42\x4d\x3a\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00' \
              '\x28\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00\x18\x00' \
              '\x00\x00\x00\x00\x04\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00' \
              '\x00\x00\x00\x00\x00\x00\x00\x00\xff\xff\xff\x00' \
    >"$home/vako/program/logo.bmp"
touch "$work/competitions/Tournoi de Noël.cmp"
cat >"$work/xsession.sh" <<'XEOF'
#!/bin/bash
# Inside Xvfb: starts the program, waits for its window, starts it again.
set -u
prog=$1; work=$2
"$prog" >"$work/first.log" 2>&1 &
first=$!
echo "$first" >"$work/first.pid"
shown=""
for _ in $(seq 1 300); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"VAKO"'; then shown=yes; break; fi
    kill -0 "$first" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$shown" ]; then
    echo "la fenêtre de démarrage ne s'est pas affichée"; cat "$work/first.log"; kill "$first" 2>/dev/null; exit 1
fi
windows=$(xwininfo -root -tree | grep -c '"VAKO"')
# A second start hands its competition over and ends at once.
timeout 20 "$prog" "$work/competitions/Tournoi de Noël.cmp" >"$work/second.log" 2>&1
second=$?
sleep 0.5
after=$(xwininfo -root -tree | grep -c '"VAKO"')
kill -0 "$first" 2>/dev/null; alive=$?
kill "$first" 2>/dev/null
wait "$first" 2>/dev/null
if [ "$second" != 0 ]; then echo "le second démarrage a fini avec $second"; cat "$work/second.log"; exit 1; fi
if [ "$alive" != 0 ]; then echo "le premier programme s'est arrêté"; cat "$work/first.log"; exit 1; fi
if [ "$after" != "$windows" ]; then echo "le second démarrage a ouvert une fenêtre ($windows -> $after)"; exit 1; fi
echo "fenêtre affichée ; fichier confié au programme ouvert"
XEOF
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u VAKO_STARTUP_PROBE \
    HOME="$home" VAKO_ROOT="$home/vako" XDG_RUNTIME_DIR="$work/run" LC_ALL=C.UTF-8 \
    timeout 90 xvfb-run -a -s "-screen 0 1280x800x24" bash "$work/xsession.sh" "$prog" "$work" \
    || fail "le programme installé ne démarre pas sous Xvfb"

echo "Paquet $(basename "$deb") vérifié."

#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the tree a player's system would get:
# the launchers answer, every data file the game reads is there, the desktop files and the
# AppStream description are valid (when their checkers are installed), and the installed game
# is told from a game folder by its layout.
#
#     check_install.sh <build folder> <prefix> <bindir> <progdir> <datadir> <source folder>
set -euo pipefail
build=$1 prefix=$2 bindir=$3 progdir=$4 datadir=$5 source=$6
dest=$(mktemp -d "${TMPDIR:-/tmp}/morvane-install.XXXXXX")
trap 'rm -rf "$dest"' EXIT
root=$dest$prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$dest cmake --install "$build" --prefix "$prefix" > "$dest.log" 2>&1 || { cat "$dest.log"; fail "cmake --install"; }
rm -f "$dest.log"

# Programs and launchers.
for f in "$bindir/morvane" "$bindir/morvane-ustaw" "$progdir/MV" "$progdir/Ustaw"; do
    [ -x "$root/$f" ] || fail "$f is missing or not executable"
done
version=$(sed -n 's/^project(Morvane VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
[ "$("$root/$bindir/morvane" --version)" = "morvane $version" ] || fail "morvane --version"
[ "$("$root/$bindir/morvane-ustaw" --version)" = "morvane-ustaw $version" ] || fail "morvane-ustaw --version"
"$root/$bindir/morvane" --help | grep -q "OSKEYBOARD" || fail "morvane --help"

# Every data file the game reads: the world, the picture lists, the texts named by the game and
# the 17 sounds and 16 songs, all compared with the build's game folder.
game=$build/game
[ -f "$root/$datadir/World.map" ] || fail "World.map"
[ -f "$root/$datadir/DejaVu-LICENSE.txt" ] || fail "the fonts' licence beside the data"
for kind in Gfx Txt Sfx; do
    expected=$(cd "$game/$kind" && find . -type f | sort)
    installed=$(cd "$root/$datadir/$kind" && find . -type f | sort)
    [ -n "$expected" ] || fail "the build's $kind is empty"
    [ "$expected" = "$installed" ] || fail "$datadir/$kind differs from the game folder"
done
[ "$(find "$root/$datadir/Sfx" -name '*.wav' | wc -l)" -eq 17 ] || fail "17 sounds"
[ "$(find "$root/$datadir/Sfx" -name '*.mp3' | wc -l)" -eq 16 ] || fail "16 songs"
for f in Gfx/System.oil Gfx/Mapa.oil Txt/QuestNames.tpp Txt/Intro.tpp Txt/Outro.tpp; do
    cmp -s "$game/$f" "$root/$datadir/$f" || fail "$f"
done
# Nothing a player writes is installed.
for f in Ustaw.dat Error.log ZapisGry Zrzuty MV Ustaw; do
    [ ! -e "$root/$datadir/$f" ] || fail "$datadir/$f should not be installed"
done

# Desktop entries, icons, metainfo, documents, manual pages.
apps=$root/share/applications
for d in org.morvane.Morvane.desktop org.morvane.Morvane.Ustaw.desktop; do
    [ -f "$apps/$d" ] || fail "$d"
    if command -v desktop-file-validate > /dev/null; then desktop-file-validate "$apps/$d" || fail "$d is not valid"; fi
done
for size in 16 32 48 64 128 256; do
    icon=$root/share/icons/hicolor/${size}x${size}/apps/morvane.png
    [ -f "$icon" ] || fail "icon $size"
    file "$icon" | grep -q "$size x $size" || fail "icon $size is not $size px"
done
[ -f "$root/share/icons/hicolor/scalable/apps/morvane.svg" ] || fail "scalable icon"
meta=$root/share/metainfo/org.morvane.Morvane.metainfo.xml
[ -f "$meta" ] || fail "metainfo"
if command -v appstreamcli > /dev/null; then appstreamcli validate --no-net "$meta" || fail "metainfo is not valid"; fi
for f in players-guide.md CZYTAJTO.TXT copyright changelog.gz; do
    [ -f "$root/share/doc/morvane/$f" ] || fail "share/doc/morvane/$f"
done
for page in morvane.6.gz morvane-ustaw.6.gz; do
    [ -f "$root/share/man/man6/$page" ] || fail "$page"
    if command -v man > /dev/null; then man -l "$root/share/man/man6/$page" > /dev/null 2>&1 || fail "$page does not render"; fi
done

# The installed game keeps its files per user: started with a home folder of its own and no
# display, it reads the installed data (so it reaches the menu without an Error.log) and writes
# nothing into the install.
home=$dest/home
mkdir -p "$home"
before=$(cd "$root" && find . | sort)
( cd "$home" && HOME=$home XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_STATE_HOME= XDG_RUNTIME_DIR=$home \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 5 "$root/$bindir/morvane" ) || true
after=$(cd "$root" && find . | sort)
[ "$before" = "$after" ] || fail "the game wrote into the install"
[ ! -e "$home/.local/state/morvane/Error.log" ] || fail "the installed game did not find its data: $(cat "$home/.local/state/morvane/Error.log")"
[ ! -e "$home/Error.log" ] || fail "Error.log in the current folder"
echo "install tree complete"

#!/usr/bin/env bash
# Installs the build into a fresh prefix, moves the prefix elsewhere and plays the installed programs from a folder of
# their own: the driver boots to the home screen and draws it, the game runs on a display that shows nothing, and both
# read the assets installed beside them rather than the source tree's. Usage: install_test.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home

cmake --install "$build" --prefix "$work/installed" >/dev/null
# Where the assets are follows from where the programs are, not from the prefix they were installed to.
mv "$work/installed" "$work/moved"
prefix=$work/moved
mkdir -p "$HOME" "$work/elsewhere"
cd "$work/elsewhere"

fail() {
  echo "$1" >&2
  shift
  for log in "$@"; do cat "$log" >&2; done
  exit 1
}

printf 'boot\nshot home.png\n' | "$prefix/bin/inkfront-driver" --language en >driver.out 2>driver.err ||
  fail "the installed driver did not boot to the home screen:" driver.out driver.err
[ -s home.png ] || fail "the installed driver drew no home screen"

# The game runs until it is stopped; timeout's status 124 says that it was still running when stopped.
status=0
SDL_VIDEODRIVER=offscreen timeout 6 "$prefix/bin/inkfront" --language en --data-dir save >game.out 2>game.err ||
  status=$?
[ "$status" -eq 124 ] || fail "the installed game stopped by itself with status $status:" game.out game.err
[ -n "$(ls -A save)" ] || fail "the installed game kept no save in the folder it was given"

# The installed copy of the texts, and only it, says "Installed" everywhere: the home screen must show that word.
sed -i 's/"English":"\([^"\\]\|\\.\)*"/"English":"Installed"/g' "$prefix/share/inkfront/assets/Doc/Localization.json"
printf 'boot\nui\n' | "$prefix/bin/inkfront-driver" --language en >texts.out 2>texts.err ||
  fail "the installed driver did not boot on the marked texts:" texts.out texts.err
grep -q '"text":"Installed"' texts.out || fail "the installed driver read texts other than those installed beside it"
echo "The installed game and driver played from $PWD on the assets in $prefix/share/inkfront/assets"

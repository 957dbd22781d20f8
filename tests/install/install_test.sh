#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary home, upgrades over an install that holds a puzzle and a changed
# password, uninstalls with and without --purge, and checks the menu entry and the metainfo with
# their validators; then the folders, records and set-ups the install refuses or must not touch.
#   install_test.sh SOURCE_DIR BUILD_DIR FIXTURE.ipuz
set -euo pipefail

SOURCE="$1"
BUILD="$2"
FIXTURE="$3"

WORK="$(mktemp -d)"
trap 'rm -rf -- "$WORK"' EXIT
export HOME="$WORK/home"
unset XDG_DATA_HOME
export KROSSVORD_BUILD_DIR="$BUILD"
export QT_QPA_PLATFORM=offscreen

FOLDER="$HOME/.local/share/krossvord"
LAUNCHERS="$HOME/.local/bin"
ENTRY="$HOME/.local/share/applications/ru.krossvord.Krossvord.desktop"
ICON="$HOME/.local/share/icons/hicolor/scalable/apps/ru.krossvord.Krossvord.svg"
METAINFO="$HOME/.local/share/metainfo/ru.krossvord.Krossvord.metainfo.xml"
PROGRAMS=(krossvord krossvord-export krossvord-import krossvord-layout krossvord-password krossvord-words krossvord-clues)
PUZZLE_FILES=(dbLetters_97.mdb Tasks.db Tasks.db.new krossvord.ini krossvord-clues.db)

failures=0
check() {
  local what="$1"
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAIL: $what" >&2
    failures=$((failures + 1))
  fi
}

run_install() {
  bash "$SOURCE/scripts/install.sh" "$@" >"$WORK/said" 2>&1 || { cat "$WORK/said" >&2; return 1; }
}

said() {
  grep -qF -- "$1" "$WORK/said"
}

programs_are_the_build() {
  local name
  for name in "${PROGRAMS[@]}"; do
    cmp -s "$BUILD/bin/$name" "$FOLDER/$name" && [[ -x "$FOLDER/$name" ]] || return 1
  done
}

launchers_point_into_the_folder() {
  local name
  for name in "${PROGRAMS[@]}"; do
    [[ -L "$LAUNCHERS/$name" && "$(readlink -f "$LAUNCHERS/$name")" == "$(readlink -f "$FOLDER/$name")" ]] || return 1
  done
}

nothing_installed_is_left() {
  local name
  for name in "${PROGRAMS[@]}"; do
    [[ ! -e "$FOLDER/$name" && ! -L "$LAUNCHERS/$name" ]] || return 1
  done
  [[ ! -e "$ENTRY" && ! -e "$ICON" && ! -e "$METAINFO" ]]
}

puzzle_sums() {
  (cd "$FOLDER" && sha256sum -- "${PUZZLE_FILES[@]}")
}

puzzle_unchanged() {
  [[ "$(puzzle_sums)" == "$(cat "$WORK/sums")" ]]
}

differ() {
  ! cmp -s "$1" "$2"
}

refused() {
  ! bash "$SOURCE/scripts/install.sh" "$@" 2>/dev/null >&2
}

password_changed_to() {
  printf '%s\n' "$1" | "$LAUNCHERS/krossvord-password" --stdin >/dev/null
}

exports_the_first_puzzle() {
  "$LAUNCHERS/krossvord-export" "$WORK/after.ipuz" && cmp -s "$WORK/after.ipuz" "$WORK/before.ipuz"
}

only_the_build_programs_are_installed() {
  [[ "$(cd "$FOLDER" && find . -maxdepth 1 -type f -perm -u+x -printf '%f\n' | sort)" == "$(printf '%s\n' "${PROGRAMS[@]}" | sort)" ]]
}

# A fresh install: the program, its tools, the first-run files, launchers, entry, icon, metainfo.
run_install
check "a fresh install says so" said "Программа установлена в $FOLDER"
check "the program and its tools are the build's" programs_are_the_build
check "no test helper of the build is installed" only_the_build_programs_are_installed
check "the suggestions' word list is the build's" cmp -s "$BUILD/bin/krossvord-words.txt" "$FOLDER/krossvord-words.txt"
check "the words tool run through its launcher reads the installed list" "$LAUNCHERS/krossvord-words" --limit 1 к?т
check "the empty word table is the build's untouched copy" cmp -s "$BUILD/fresh/dbLetters_97.mdb" "$FOLDER/dbLetters_97.mdb"
check "the default settings are the build's untouched copy" cmp -s "$BUILD/fresh/krossvord.ini" "$FOLDER/krossvord.ini"
check "every launcher is a link to the installed program" launchers_point_into_the_folder
check "the entry, the icon and the metainfo are in place" test -f "$ENTRY" -a -f "$ICON" -a -f "$METAINFO"
check "the entry starts the installed program" grep -qxF "Exec=\"$FOLDER/krossvord\"" "$ENTRY"
check "the menu entry passes desktop-file-validate" desktop-file-validate "$ENTRY"
check "the metainfo passes appstreamcli validate" appstreamcli validate --no-net "$METAINFO"

# Through the launchers, the tools work on the install folder, not on the launchers' one.
check "the import tool run through its launcher stores the puzzle" "$LAUNCHERS/krossvord-import" "$FIXTURE"
check "the password tool run through its launcher changes the password" password_changed_to "новый пароль"
check "the clue tool run through its launcher adds the puzzle's clues" "$LAUNCHERS/krossvord-clues" --add "$FIXTURE"
check "the puzzle is stored in the install folder" test -s "$FOLDER/Tasks.db"
check "the clue library is in the install folder" test -s "$FOLDER/krossvord-clues.db"
check "the changed password is in the install folder" differ "$BUILD/fresh/krossvord.ini" "$FOLDER/krossvord.ini"
check "nothing is written beside the launchers" \
  test ! -e "$LAUNCHERS/Tasks.db" -a ! -e "$LAUNCHERS/krossvord.ini" -a ! -e "$LAUNCHERS/dbLetters_97.mdb"
check "the export tool run through its launcher reads the stored puzzle" \
  "$LAUNCHERS/krossvord-export" "$WORK/before.ipuz"

# An upgrade over an older install with a puzzle, a staged clue file and a tool no longer built.
printf 'staged clues\r\n' >"$FOLDER/Tasks.db.new"
puzzle_sums >"$WORK/sums"
for name in "${PROGRAMS[@]}"; do
  printf '#!/bin/sh\necho old build\n' >"$FOLDER/$name"
done
printf '#!/bin/sh\n' >"$FOLDER/krossvord-retired"
chmod +x "$FOLDER/krossvord-retired"
ln -s "$FOLDER/krossvord-retired" "$LAUNCHERS/krossvord-retired"
printf '%s\n' krossvord-retired "$LAUNCHERS/krossvord-retired" >>"$FOLDER/.krossvord-install"

run_install
check "the upgrade says so" said "Программа в $FOLDER обновлена"
check "the upgrade names the files it kept" said "Оставлены как были"
check "the upgrade replaces the program and its tools" programs_are_the_build
check "the upgrade keeps the puzzle and the settings byte for byte" puzzle_unchanged
check "the upgrade removes a tool the build no longer has, with its launcher" \
  test ! -e "$FOLDER/krossvord-retired" -a ! -L "$LAUNCHERS/krossvord-retired"
check "the upgraded export tool shows the same puzzle" exports_the_first_puzzle

# Uninstall keeps the user's files; --purge removes them and the folder.
run_install --uninstall
check "the uninstall says so" said "Программа удалена из $FOLDER"
check "the uninstall removes the program, the launchers, the entry, the icon and the metainfo" nothing_installed_is_left
check "the uninstall keeps the puzzle and the settings byte for byte" puzzle_unchanged
check "the uninstall tells how to remove the kept files" said "--purge"
check "a second uninstall refuses" refused --uninstall

run_install
check "an install over kept files keeps the puzzle" puzzle_unchanged
run_install --uninstall --purge
check "the purge removes the folder with the user's files" test ! -e "$FOLDER"
check "the purge removes the rest of the install" nothing_installed_is_left

# A launcher name that holds a file of the user's stops the install before anything changes.
mkdir -p "$LAUNCHERS"
printf 'mine\n' >"$LAUNCHERS/krossvord-export"
check "an install refuses to replace a user's file on the PATH" refused

check "the refused install changes nothing" test ! -e "$FOLDER" -a "$(cat "$LAUNCHERS/krossvord-export")" = mine
rm -f -- "$LAUNCHERS/krossvord-export"

# A folder of one's choice whose name needs quoting in the entry's Exec key.
ODD="$WORK/мои программы/\$HOME \"кв\" 100%"
run_install "$ODD"
check "an install into a chosen folder puts the program there" cmp -s "$BUILD/bin/krossvord" "$ODD/krossvord"
check "the entry of an oddly named folder passes desktop-file-validate" desktop-file-validate "$ENTRY"
run_install --uninstall "$ODD"
check "the uninstall of a chosen folder knows its entry and removes it" test ! -e "$ENTRY"
run_install --uninstall --purge "$ODD"
check "a purge after an uninstall removes the kept files and the folder" test ! -e "$ODD"

# A build folder whose bin/ still holds a helper program of an older build beside this build's files.
OLD_BUILD="$WORK/old build"
mkdir -p "$OLD_BUILD/bin"
ln -s "$BUILD"/bin/* "$OLD_BUILD/bin/"
ln -s "$BUILD/fresh" "$OLD_BUILD/fresh"
cp -- "$BUILD/program-files.txt" "$OLD_BUILD/"
rm -f -- "$OLD_BUILD/bin/krossvord-hold-lock"
printf '#!/bin/sh\n' >"$OLD_BUILD/bin/krossvord-hold-lock"
chmod +x "$OLD_BUILD/bin/krossvord-hold-lock"
KROSSVORD_BUILD_DIR="$OLD_BUILD" run_install
check "a program an older build left in bin/ is not installed" \
  test ! -e "$FOLDER/krossvord-hold-lock" -a ! -L "$LAUNCHERS/krossvord-hold-lock"
check "only the build's programs are installed beside it" only_the_build_programs_are_installed
run_install --uninstall --purge

# Refusals: each case is set up from nothing by its function (which sets ARGS, and PREFIX when the
# install runs otherwise than as the test), then the install must fail with the Russian text as
# its last line and leave everything under $WORK as it was.
CASE="$WORK/case"
SCRIPT="$SOURCE/scripts/install.sh"

fresh_case() {
  rm -rf -- "$CASE" "$HOME"
  mkdir -p -- "$CASE" "$HOME"
  ARGS=()
  PREFIX=()
  SCRIPT="$SOURCE/scripts/install.sh"
}

# Another program's files in the folder named for the install.
foreign_folder() {
  mkdir -p "$CASE/other"
  printf 'not ours\n' >"$CASE/other/Tasks.db"
  printf '[its own]\n' >"$CASE/other/krossvord.ini"
  ARGS=("$CASE/other")
}

# A folder of someone else's: a link to it, with and without a slash at its end.
link_to_a_folder() {
  mkdir -p "$CASE/system"
  printf 'root:x:0:0\n' >"$CASE/system/passwd"
  ln -s "$CASE/system" "$CASE/link"
  ARGS=("$CASE/link")
}
link_to_a_folder_with_a_slash() {
  link_to_a_folder
  ARGS=("$CASE/link/")
}

a_regular_file() {
  printf 'a file\n' >"$CASE/file"
  ARGS=("$CASE/file")
}
purge_of_a_regular_file() {
  a_regular_file
  ARGS=(--uninstall --purge "$CASE/file")
}

# A folder that holds the program's file names but never held an install.
purge_without_a_record() {
  mkdir -p "$CASE/other"
  printf 'not ours\n' >"$CASE/other/Tasks.db"
  printf 'not ours\n' >"$CASE/other/dbLetters_97.mdb"
  printf 'НЕ НАШЕ\n' >"$CASE/other/krossvord-own-words.txt"
  ARGS=(--uninstall --purge "$CASE/other")
}

# No build yet and a package missing, as a user who is not root: the set-up's own words end it.
package_missing_not_root() {
  mkdir -p "$CASE/tree/scripts" "$CASE/tree/fake"
  cp -- "$SOURCE/scripts/install.sh" "$SOURCE/scripts/setup.sh" "$CASE/tree/scripts/"
  printf '#!/bin/sh\nexit 1\n' >"$CASE/tree/fake/dpkg-query"
  chmod -R a+rX "$CASE/tree"
  chmod +x "$CASE/tree/fake/dpkg-query"
  chmod a+x "$WORK" "$CASE"
  SCRIPT="$CASE/tree/scripts/install.sh"
  PREFIX=(env -u KROSSVORD_BUILD_DIR PATH="$CASE/tree/fake:$PATH")
  if ((EUID == 0)); then
    PREFIX=(setpriv --reuid=65534 --regid=65534 --clear-groups "${PREFIX[@]}")
  fi
}

# A wrong command line is told in Russian, and nothing is built or changed.
unknown_option() {
  ARGS=(--bogus)
}
purge_without_uninstall() {
  ARGS=(--purge)
}

everything_under_work() {
  find "$WORK" -path "$WORK/said" -prune -o -printf '%P %y %l %m %s %T@\n' | sort
}

refused_saying_last() {
  local expected="$1"
  local before
  before="$(everything_under_work)"
  if "${PREFIX[@]}" bash "$SCRIPT" "${ARGS[@]}" >"$WORK/said" 2>&1; then
    return 1
  fi
  [[ "$(tail -n 1 "$WORK/said")" == *"$expected"* ]] && [[ "$(everything_under_work)" == "$before" ]]
}

REFUSALS=(
  "an install into a folder with another program's files|foreign_folder|уже есть файлы, которые поставила не эта установка"
  "an install into a link to a folder|link_to_a_folder|символическая ссылка"
  "an install into a link to a folder named with a slash|link_to_a_folder_with_a_slash|символическая ссылка"
  "an install into a regular file|a_regular_file|не папка"
  "a purge of a regular file|purge_of_a_regular_file|не папка"
  "a purge of a folder that never held an install|purge_without_a_record|нет списка установки"
  "an install without root and with a package missing|package_missing_not_root|sudo apt-get install -y"
  "an unknown option|unknown_option|Использование: bash scripts/install.sh"
  "a purge without --uninstall|purge_without_uninstall|Использование: bash scripts/install.sh"
)
for row in "${REFUSALS[@]}"; do
  IFS='|' read -r what set_up expected <<<"$row"
  fresh_case
  "$set_up"
  check "$what stops with «$expected» and changes nothing" refused_saying_last "$expected"
done
rm -rf -- "$CASE"

# A hand-edited record: each line names something the install never put there, which a plain
# uninstall must leave where it is.
RECORD_LINES=(
  "a line that climbs out of the folder|../outside.txt|$FOLDER/../outside.txt"
  "an absolute path|$WORK/victim.txt|$WORK/victim.txt"
  "a path in the home folder|$HOME/notes.txt|$HOME/notes.txt"
  "the composer's own word list named as a program file|krossvord-own-words.txt|$FOLDER/krossvord-own-words.txt"
  "the puzzle named as a program file|Tasks.db|$FOLDER/Tasks.db"
)
for row in "${RECORD_LINES[@]}"; do
  IFS='|' read -r what line victim <<<"$row"
  run_install
  mkdir -p -- "$(dirname -- "$victim")"
  printf 'keep me\n' >"$victim"
  printf '%s\n' "$line" >>"$FOLDER/.krossvord-install"
  run_install --uninstall || true
  check "a record with $what: the uninstall leaves it" test "$(cat -- "$victim" 2>/dev/null)" = "keep me"
  check "a record with $what: the uninstall names the line as skipped" said "пропущены: $line"
  rm -f -- "$victim"
  run_install --uninstall --purge || true
done

# A second install takes over the launchers and the menu entry and says so; uninstalling the
# first then leaves them to the second.
SECOND="$WORK/second"
mkdir -p "$SECOND"
run_install
run_install "$SECOND"
check "an install into an empty folder of one's own goes ahead" cmp -s "$BUILD/bin/krossvord" "$SECOND/krossvord"
check "a second install says it takes over the launchers" said "вели на другую установку ($FOLDER)"
check "a second install says it takes over the menu entry" said "Пункт меню, значок и описание AppStream были другой установки"
run_install --uninstall
check "the uninstall of the first install says the launchers are the second's" said "Оставлено, так как это уже файлы другой установки"
check "the uninstall of the first install leaves the second's launchers" \
  test "$(readlink "$LAUNCHERS/krossvord-words")" = "$SECOND/krossvord-words"
check "the uninstall of the first install leaves the second's menu entry" grep -qxF "Exec=\"$SECOND/krossvord\"" "$ENTRY"
check "the second install still runs through its launcher" "$LAUNCHERS/krossvord-words" --limit 1 к?т
run_install --uninstall "$SECOND"
check "the uninstall of the second install removes its launchers" test ! -L "$LAUNCHERS/krossvord-words"
run_install --uninstall --purge
run_install --uninstall --purge "$SECOND"

# A disk that fills up during a fresh install (a file size limit stands for it): the install
# stops in Russian and leaves no half-copied file; once there is room, an install goes ahead over
# what the stopped one put there, and an uninstall removes it.
CUT="$WORK/cut-short"
stopped_by_a_full_disk() {
  ! (ulimit -f 256 && bash "$SOURCE/scripts/install.sh" "$CUT") >"$WORK/said" 2>&1 \
    && [[ "$(tail -n 1 "$WORK/said")" == "Не удалось записать $CUT/"*"Установка прервана"* ]]
}
no_half_copied_file() {
  [[ -z "$(find "$CUT" -name 'krossvord*.??????')" ]]
}
check "an install on a full disk stops and says so in Russian" stopped_by_a_full_disk
check "an install on a full disk leaves no half-copied file" no_half_copied_file
check "the install after a full disk goes ahead over what the stopped one left" run_install "$CUT"
check "the install after a full disk puts every program there" cmp -s "$BUILD/bin/krossvord-words" "$CUT/krossvord-words"
run_install --uninstall --purge "$CUT"
check "the uninstall after a full disk removes the folder" test ! -e "$CUT"

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi

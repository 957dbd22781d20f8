#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program for the current user, upgrades an install, or removes one.
#   bash scripts/install.sh [FOLDER]                        install or upgrade
#   bash scripts/install.sh --uninstall [--purge] [FOLDER]  remove; --purge also the user's files
# FOLDER is where the program and its files live, by default $XDG_DATA_HOME/krossvord
# (~/.local/share/krossvord): the program keeps its files beside itself, so the folder must be the
# user's own: a new or empty folder, or one an earlier install left its record in. Launchers go to
# ~/.local/bin, the menu entry, the icon and the AppStream metainfo under $XDG_DATA_HOME.
# KROSSVORD_BUILD_DIR names a finished build to install from as it is; without it ./build is
# brought up to date (a Release build through scripts/setup.sh if there is none).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
APP_ID=ru.krossvord.Krossvord

# What goes into the folder: the programs and data files of the build's bin/ that the build
# lists in program-files.txt, replaced on each upgrade. Anything else in bin/ (a file an older
# build left there) is not installed.
PROGRAM_LIST=program-files.txt
# Copied from the build's untouched first-run copies only when the folder has none: the empty
# word table and the default settings.
FIRST_RUN_FILES=(dbLetters_97.mdb krossvord.ini)
# The user's files, besides the first-run ones: never touched, removed only by --purge.
USER_FILES=(Tasks.db Tasks.db.new krossvord.lock krossvord-own-words.txt krossvord-clues.db krossvord-clues.db-journal)
# The record of an install: the names of the program files it put in the folder, one a line. Its
# presence proves the folder is an install's; it stays after an uninstall that keeps the user's
# files, so that a later --purge knows they are the program's.
RECORD=.krossvord-install

usage() {
  echo "Использование: bash scripts/install.sh [--uninstall [--purge]] [ПАПКА] (--purge — только с --uninstall). / usage: bash scripts/install.sh [--uninstall [--purge]] [FOLDER]" >&2
  exit 2
}

fail() {
  echo "$1" >&2
  exit 1
}

uninstall=0
purge=0
folder=
for argument in "$@"; do
  case "$argument" in
    --uninstall) uninstall=1 ;;
    --purge) purge=1 ;;
    -*) usage ;;
    *)
      [[ -z "$folder" ]] || usage
      folder="$argument"
      ;;
  esac
done
((purge == 0 || uninstall == 1)) || usage

[[ -n "${HOME:-}" ]] || fail "Не задана переменная HOME. / HOME is not set."
DATA_HOME="${XDG_DATA_HOME:-$HOME/.local/share}"
BIN_HOME="$HOME/.local/bin"
folder="${folder:-$DATA_HOME/krossvord}"
[[ "$folder" != *$'\n'* ]] || fail "Имя папки не должно содержать перевод строки. / The folder name must not hold a line break."
while [[ "$folder" == */ && "$folder" != / ]]; do
  folder="${folder%/}"
done
# A link would put the program and, with --purge, the removal wherever it points.
[[ ! -L "$folder" ]] || fail "$folder — символическая ссылка, а не папка; укажите саму папку. Ничего не изменено. / FOLDER is a symbolic link; nothing changed."
folder="$(realpath -m -- "$folder")"
[[ ! -e "$folder" || -d "$folder" ]] || fail "$folder — не папка. Ничего не изменено. / FOLDER is not a folder; nothing changed."

DESKTOP_ENTRY="$DATA_HOME/applications/$APP_ID.desktop"
ICON="$DATA_HOME/icons/hicolor/scalable/apps/$APP_ID.svg"
METAINFO="$DATA_HOME/metainfo/$APP_ID.metainfo.xml"

# The program's path as the Exec key of a desktop entry wants it: quoted, with the characters
# that are special inside quotes escaped, then escaped once more as a string value; % doubled.
desktop_exec() {
  local path="$1"
  path="${path//\\/\\\\}"
  path="${path//\"/\\\"}"
  path="${path//\`/\\\`}"
  path="${path//\$/\\\$}"
  path="${path//\\/\\\\}"
  path="${path//%/%%}"
  printf '"%s"' "$path"
}

is_user_file() {
  local name
  for name in "${FIRST_RUN_FILES[@]}" "${USER_FILES[@]}"; do
    [[ "$1" == "$name" ]] && return 0
  done
  return 1
}

# A name the install may put into the folder and take out of it again: the program or one of its
# tools and data files, never a path, a hidden name or a user's file.
is_program_name() {
  [[ "$1" =~ ^krossvord(-[a-z0-9][a-z0-9._-]*)?$ ]] && ! is_user_file "$1"
}

has_record() {
  [[ -f "$folder/$RECORD" && ! -L "$folder/$RECORD" ]]
}

# The record's lines that name a program file (`programs`), or its other lines (`strays`: a path,
# a name of someone else's file), which never name anything to remove.
record_lines() {
  local wanted="$1" line kind
  has_record || return 0
  while IFS= read -r line || [[ -n "$line" ]]; do
    [[ -n "$line" ]] || continue
    kind=strays
    is_program_name "$line" && kind=programs
    if [[ "$kind" == "$wanted" ]]; then
      echo "$line"
    fi
  done <"$folder/$RECORD"
}

write_record() {
  { ((!$#)) || printf '%s\n' "$@"; } | put_text "$folder/$RECORD" 644
}

launcher_belongs_here() {
  [[ -L "$1" && "$(readlink -- "$1")" == "$folder/"* ]]
}

# The menu entry, the icon and the metainfo are one install's at a time: the entry names it.
entry_belongs_here() {
  [[ -f "$DESKTOP_ENTRY" ]] && grep -qxF "Exec=$(desktop_exec "$folder/krossvord")" "$DESKTOP_ENTRY"
}

list() {
  local IFS=' '
  echo "$*"
}

# The user's files that are in the folder.
user_files_present() {
  local name
  for name in "${FIRST_RUN_FILES[@]}" "${USER_FILES[@]}"; do
    if [[ -e "$folder/$name" || -L "$folder/$name" ]]; then
      echo "$name"
    fi
  done
}

tell_strays() {
  local strays=()
  mapfile -t strays < <(record_lines strays)
  if ((${#strays[@]})); then
    echo "  Строки списка установки $RECORD, которые не называют файл программы в её папке, пропущены: $(list "${strays[@]}")"
  fi
}

remove_install() {
  if ! has_record; then
    if ((purge)); then
      fail "В папке $folder нет списка установки $RECORD: нечем показать, что её файлы поставила эта программа. Ничего не удалено. / No install record in $folder; nothing removed."
    fi
    fail "В папке $folder нет установленной программы. / No install in $folder."
  fi
  local programs=()
  mapfile -t programs < <(record_lines programs)
  if ((${#programs[@]} == 0 && !purge)); then
    fail "В папке $folder нет установленной программы; оставленные файлы кроссворда удаляет --purge. / No install in $folder."
  fi

  local name removed=() removed_outside=() left=()
  # The entry tells whose the shared files are: judged before any of them goes.
  if ((${#programs[@]})); then
    if entry_belongs_here; then
      rm -f -- "$DESKTOP_ENTRY" "$ICON" "$METAINFO"
      removed_outside+=("$DESKTOP_ENTRY" "$ICON" "$METAINFO")
    elif [[ -e "$DESKTOP_ENTRY" ]]; then
      left+=("$DESKTOP_ENTRY" "$ICON" "$METAINFO")
    fi
  fi
  for name in "${programs[@]}"; do
    if launcher_belongs_here "$BIN_HOME/$name"; then
      rm -f -- "$BIN_HOME/$name"
      removed_outside+=("$BIN_HOME/$name")
    elif [[ -e "$BIN_HOME/$name" || -L "$BIN_HOME/$name" ]]; then
      left+=("$BIN_HOME/$name")
    fi
    rm -f -- "${folder:?}/$name"
    removed+=("$name")
  done

  local kept=()
  while IFS= read -r name; do
    if ((purge)); then
      rm -f -- "${folder:?}/$name"
      removed+=("$name")
    else
      kept+=("$name")
    fi
  done < <(user_files_present)

  echo "Программа удалена из $folder. / Uninstalled from $folder."
  echo "  Удалено: $(list "${removed[@]}" "${removed_outside[@]}")"
  tell_strays
  if ((${#kept[@]})); then
    write_record
  else
    rm -f -- "$folder/$RECORD"
    rmdir -- "$folder" 2>/dev/null || true
  fi
  ((${#left[@]} == 0)) || echo "  Оставлено, так как это уже файлы другой установки: $(list "${left[@]}")"
  if ((${#kept[@]})); then
    echo "  Оставлены файлы кроссворда и настройки (удалить их: --purge): $(list "${kept[@]}")"
  fi
  if ((purge)) && [[ -d "$folder" ]]; then
    echo "  Папка $folder оставлена: в ней есть и другие файлы. / The folder holds other files and stays."
  fi
}

# A folder without an install's record must be new or empty: the install would otherwise take
# another program's files for its own, and a later --purge would remove them.
refuse_someone_elses_folder() {
  if has_record || [[ ! -d "$folder" ]]; then
    return 0
  fi
  local others=()
  mapfile -t others < <(find "$folder" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | head -n 11)
  if ((${#others[@]} > 10)); then
    others[10]="…"
  fi
  if ((${#others[@]})); then
    fail "В папке $folder уже есть файлы, которые поставила не эта установка: $(list "${others[@]}"). Программа не установлена: укажите новую или пустую папку. / The folder holds files this install did not put there; nothing installed."
  fi
}

# The build to install from: a finished one given by the caller, or ./build brought up to date.
# Runs in a subshell of its own, so each failing step ends it explicitly.
build_folder() {
  if [[ -n "${KROSSVORD_BUILD_DIR:-}" ]]; then
    echo "$KROSSVORD_BUILD_DIR"
    return
  fi
  local build="$ROOT/build"
  if grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" 2>/dev/null; then
    cmake --build "$build" -j"$(nproc)" >&2 || exit
  else
    bash "$ROOT/scripts/setup.sh" >&2 || exit
  fi
  echo "$build"
}

# Writes standard input under a temporary name beside TARGET and renames it over TARGET, so that
# a running program keeps its old binary, a link at that name is replaced, not written through,
# and a failed write (a full disk) leaves the old file whole and stops the install.
put_text() {
  local target="$1" mode="$2"
  local staged=
  if staged="$(mktemp -- "$target.XXXXXX" 2>/dev/null)" && cat >"$staged" 2>/dev/null \
    && chmod "$mode" -- "$staged" && mv -f -- "$staged" "$target" 2>/dev/null; then
    return 0
  fi
  [[ -z "$staged" ]] || rm -f -- "$staged"
  fail "Не удалось записать $target: на диске нет места или нет права на запись. Установка прервана; файл, который был под этим именем, не изменён. / Could not write $target; install stopped."
}

put_file() {
  put_text "$2" "$3" <"$1"
}

install_program() {
  refuse_someone_elses_folder
  local build bin fresh
  # The set-up has said what is missing (a package, a failed build): nothing to add to it.
  build="$(build_folder)" || exit
  bin="$build/bin"
  fresh="$build/fresh"
  [[ -f "$build/$PROGRAM_LIST" ]] || fail "Нет списка $build/$PROGRAM_LIST: соберите программу заново. / Rebuild the program."
  local kind name programs=() data=()
  while read -r kind name; do
    case "$kind" in
      program)
        is_program_name "$name" || fail "В списке $build/$PROGRAM_LIST имя «$name» не программы. / Rebuild the program."
        [[ -f "$bin/$name" && -x "$bin/$name" ]] || fail "Нет собранной программы $bin/$name. / $name is not built."
        programs+=("$name")
        ;;
      data)
        is_program_name "$name" || fail "В списке $build/$PROGRAM_LIST имя «$name» не файла программы. / Rebuild the program."
        [[ -f "$bin/$name" ]] || fail "Нет файла $bin/$name: соберите программу заново. / Rebuild the program."
        data+=("$name")
        ;;
    esac
  done <"$build/$PROGRAM_LIST"
  for name in "${FIRST_RUN_FILES[@]}"; do
    [[ -f "$fresh/$name" ]] || fail "Нет файла $fresh/$name: соберите программу заново. / Rebuild the program."
  done
  local -A installing=()
  for name in "${programs[@]}" "${data[@]}"; do
    installing["$name"]=1
  done

  # A launcher name that holds something other than a link is the user's; nothing is changed then.
  # A link that leads elsewhere is taken over, and the user is told.
  local taken=() taken_from=()
  for name in "${programs[@]}"; do
    if [[ -e "$BIN_HOME/$name" && ! -L "$BIN_HOME/$name" ]]; then
      fail "$BIN_HOME/$name — не ссылка; программа не установлена. / $BIN_HOME/$name is not a link; nothing installed."
    fi
    if [[ -L "$BIN_HOME/$name" ]] && ! launcher_belongs_here "$BIN_HOME/$name"; then
      taken+=("$name")
      taken_from+=("$(dirname -- "$(readlink -- "$BIN_HOME/$name")")")
    fi
  done
  local entry_taken=0
  [[ -e "$DESKTOP_ENTRY" ]] && ! entry_belongs_here && entry_taken=1

  local previous=()
  mapfile -t previous < <(record_lines programs)
  mkdir -p -- "$folder" "$BIN_HOME" "$(dirname -- "$DESKTOP_ENTRY")" "$(dirname -- "$ICON")" "$(dirname -- "$METAINFO")"
  # Recorded before anything is copied: an install cut short (a full disk) leaves only files its
  # record names, so that the next install goes ahead over them and an uninstall removes them.
  local recorded=()
  mapfile -t recorded < <(printf '%s\n' "${previous[@]}" "${programs[@]}" "${data[@]}" | grep -v '^$' | sort -u)
  write_record "${recorded[@]}"

  for name in "${programs[@]}"; do
    put_file "$bin/$name" "$folder/$name" 755
  done
  for name in "${data[@]}"; do
    put_file "$bin/$name" "$folder/$name" 644
  done

  # Program files of the previous install that this build no longer has, with their launchers.
  local dropped=()
  for name in "${previous[@]}"; do
    if [[ -z "${installing[$name]:-}" ]]; then
      rm -f -- "${folder:?}/$name"
      dropped+=("$name")
      if launcher_belongs_here "$BIN_HOME/$name"; then
        rm -f -- "$BIN_HOME/$name"
        dropped+=("$BIN_HOME/$name")
      fi
    fi
  done

  local added=() kept=()
  for name in "${FIRST_RUN_FILES[@]}"; do
    if [[ -e "$folder/$name" || -L "$folder/$name" ]]; then
      kept+=("$name")
    else
      put_file "$fresh/$name" "$folder/$name" 644
      added+=("$name")
    fi
  done
  for name in "${USER_FILES[@]}"; do
    if [[ -e "$folder/$name" ]]; then
      kept+=("$name")
    fi
  done

  for name in "${programs[@]}"; do
    ln -sfn -- "$folder/$name" "$BIN_HOME/$name"
  done

  local template exec
  template="$(<"$ROOT/app/desktop/$APP_ID.desktop.in")"
  exec="$(desktop_exec "$folder/krossvord")"
  printf '%s\n' "${template//@EXEC@/"$exec"}" | put_text "$DESKTOP_ENTRY" 644
  put_file "$ROOT/app/desktop/$APP_ID.svg" "$ICON" 644
  put_file "$ROOT/app/desktop/$APP_ID.metainfo.xml" "$METAINFO" 644

  write_record "${programs[@]}" "${data[@]}"

  if ((${#previous[@]})); then
    echo "Программа в $folder обновлена. / Upgraded in $folder."
  else
    echo "Программа установлена в $folder. / Installed into $folder."
  fi
  echo "  Программа и инструменты: $(list "${programs[@]}" "${data[@]}")"
  ((${#dropped[@]} == 0)) || echo "  Удалены устаревшие: $(list "${dropped[@]}")"
  ((${#added[@]} == 0)) || echo "  Новые файлы: $(list "${added[@]}")"
  ((${#kept[@]} == 0)) || echo "  Оставлены как были (кроссворд и настройки): $(list "${kept[@]}")"
  if ((${#taken[@]})); then
    local from
    from="$(printf '%s\n' "${taken_from[@]}" | sort -u | paste -sd ' ')"
    echo "  Ссылки в $BIN_HOME вели на другую установку ($from), теперь ведут на эту: $(list "${taken[@]}")"
  fi
  if ((entry_taken)); then
    echo "  Пункт меню, значок и описание AppStream были другой установки, теперь они этой."
  fi
  echo "  Запуск: $BIN_HOME/krossvord (и инструменты рядом)"
  echo "  Пункт меню: $DESKTOP_ENTRY"
  echo "  Значок: $ICON"
  echo "  Описание AppStream: $METAINFO"
  case ":${PATH:-}:" in
    *":$BIN_HOME:"*) ;;
    *) echo "  Папки $BIN_HOME нет в PATH: добавьте её, чтобы запускать программу по имени. / Add it to PATH." ;;
  esac
}

if ((uninstall)); then
  remove_install
else
  install_program
fi

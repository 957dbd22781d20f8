#!/usr/bin/env bash
# Installs the program for the current user, upgrades an install, or removes one.
#   bash scripts/install.sh [FOLDER]                        install or upgrade
#   bash scripts/install.sh --uninstall [--purge] [FOLDER]  remove; --purge also the user's files
# FOLDER is where the program and its files live, by default $XDG_DATA_HOME/krossvord
# (~/.local/share/krossvord): the program keeps its files beside itself, so the folder must be the
# user's own. Launchers go to ~/.local/bin, the menu entry, the icon and the AppStream metainfo
# under $XDG_DATA_HOME. KROSSVORD_BUILD_DIR names a finished build to install from as it is;
# without it ./build is brought up to date (a Release build through scripts/setup.sh if there is none).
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
USER_FILES=(Tasks.db Tasks.db.new krossvord.lock krossvord-own-words.txt)
# What the last install put there, so that an upgrade or --uninstall removes exactly that.
MANIFEST=.krossvord-install

usage() {
  echo "usage: bash scripts/install.sh [--uninstall [--purge]] [FOLDER]" >&2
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
folder="$(realpath -m -- "$folder")"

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

# The files the manifest names, one a line: program files by name, the rest by full path.
manifest_lines() {
  [[ -f "$folder/$MANIFEST" ]] && cat -- "$folder/$MANIFEST"
  return 0
}

# Whether a launcher, the menu entry, the icon or the metainfo still belongs to this folder's
# install (another install may have put its own there since).
belongs_here() {
  local path="$1"
  case "$path" in
    "$BIN_HOME"/*) [[ -L "$path" && "$(readlink -- "$path")" == "$folder/"* ]] ;;
    *) [[ -f "$DESKTOP_ENTRY" ]] && grep -qxF "Exec=$(desktop_exec "$folder/krossvord")" "$DESKTOP_ENTRY" ;;
  esac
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

remove_install() {
  # After a plain uninstall the kept files may still be purged.
  if [[ ! -f "$folder/$MANIFEST" ]] && { ! ((purge)) || [[ -z "$(user_files_present)" ]]; }; then
    fail "В папке $folder нет установленной программы. / No install in $folder."
  fi

  local line removed=() left=()
  # The shared files are judged before any of them goes: the entry tells whose they are.
  local ours_outside=()
  while IFS= read -r line; do
    if [[ "$line" == /* ]] && belongs_here "$line"; then
      ours_outside+=("$line")
    elif [[ "$line" == /* ]]; then
      left+=("$line")
    fi
  done < <(manifest_lines)
  for line in "${ours_outside[@]}"; do
    rm -f -- "$line"
    removed+=("$line")
  done
  while IFS= read -r line; do
    if [[ "$line" != /* && -n "$line" ]]; then
      rm -f -- "${folder:?}/$line"
      removed+=("$line")
    fi
  done < <(manifest_lines)
  rm -f -- "$folder/$MANIFEST"

  local name kept=()
  while IFS= read -r name; do
    if ((purge)); then
      rm -f -- "${folder:?}/$name"
      removed+=("$name")
    else
      kept+=("$name")
    fi
  done < <(user_files_present)
  rmdir -- "$folder" 2>/dev/null || true

  echo "Программа удалена из $folder. / Uninstalled from $folder."
  echo "  Удалено: $(list "${removed[@]}")"
  ((${#left[@]} == 0)) || echo "  Оставлено, так как это уже файлы другой установки: $(list "${left[@]}")"
  if ((${#kept[@]})); then
    echo "  Оставлены файлы кроссворда и настройки (удалить их: --purge): $(list "${kept[@]}")"
  fi
  if ((purge)) && [[ -d "$folder" ]]; then
    echo "  Папка $folder оставлена: в ней есть и другие файлы. / The folder holds other files and stays."
  fi
}

# The build to install from: a finished one given by the caller, or ./build brought up to date.
build_folder() {
  if [[ -n "${KROSSVORD_BUILD_DIR:-}" ]]; then
    echo "$KROSSVORD_BUILD_DIR"
    return
  fi
  local build="$ROOT/build"
  if grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" 2>/dev/null; then
    cmake --build "$build" -j"$(nproc)" >&2
  else
    bash "$ROOT/scripts/setup.sh" >&2
  fi
  echo "$build"
}

# Copies a file in under a temporary name and renames it, so that a running program keeps its
# old binary and a failed copy leaves the old file whole.
put_file() {
  local source="$1" target="$2" mode="$3"
  local staged
  staged="$(mktemp -- "$target.XXXXXX")"
  install -m "$mode" -- "$source" "$staged"
  mv -f -- "$staged" "$target"
}

install_program() {
  local build bin fresh
  build="$(build_folder)"
  bin="$build/bin"
  fresh="$build/fresh"
  [[ -f "$build/$PROGRAM_LIST" ]] || fail "Нет списка $build/$PROGRAM_LIST: соберите программу заново. / Rebuild the program."
  local kind name programs=() data=()
  while read -r kind name; do
    case "$kind" in
      program)
        [[ -f "$bin/$name" && -x "$bin/$name" ]] || fail "Нет собранной программы $bin/$name. / $name is not built."
        programs+=("$name")
        ;;
      data)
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
    installing["$BIN_HOME/$name"]=1
  done

  # A launcher name that holds something other than a link is the user's; nothing is changed then.
  for name in "${programs[@]}"; do
    if [[ -e "$BIN_HOME/$name" && ! -L "$BIN_HOME/$name" ]]; then
      fail "$BIN_HOME/$name — не ссылка; программа не установлена. / $BIN_HOME/$name is not a link; nothing installed."
    fi
  done

  local upgrade=0
  [[ -f "$folder/$MANIFEST" ]] && upgrade=1
  mkdir -p -- "$folder" "$BIN_HOME" "$(dirname -- "$DESKTOP_ENTRY")" "$(dirname -- "$ICON")" "$(dirname -- "$METAINFO")"

  for name in "${programs[@]}"; do
    put_file "$bin/$name" "$folder/$name" 755
  done
  for name in "${data[@]}"; do
    put_file "$bin/$name" "$folder/$name" 644
  done

  # Program files of the previous install that this build no longer has.
  local line dropped=()
  while IFS= read -r line; do
    if [[ -n "$line" && "$line" != /* && -z "${installing[$line]:-}" ]]; then
      rm -f -- "${folder:?}/$line"
      dropped+=("$line")
    fi
  done < <(manifest_lines)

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

  local launchers=()
  for name in "${programs[@]}"; do
    ln -sfn -- "$folder/$name" "$BIN_HOME/$name"
    launchers+=("$BIN_HOME/$name")
  done
  # Launchers of the previous install whose program is gone.
  while IFS= read -r line; do
    if [[ "$line" == "$BIN_HOME"/* && -z "${installing[$line]:-}" ]] && belongs_here "$line"; then
      rm -f -- "$line"
      dropped+=("$line")
    fi
  done < <(manifest_lines)

  local template exec
  template="$(<"$ROOT/app/desktop/$APP_ID.desktop.in")"
  exec="$(desktop_exec "$folder/krossvord")"
  local staged
  staged="$(mktemp -- "$DESKTOP_ENTRY.XXXXXX")"
  printf '%s\n' "${template//@EXEC@/"$exec"}" >"$staged"
  chmod 644 -- "$staged"
  mv -f -- "$staged" "$DESKTOP_ENTRY"
  put_file "$ROOT/app/desktop/$APP_ID.svg" "$ICON" 644
  put_file "$ROOT/app/desktop/$APP_ID.metainfo.xml" "$METAINFO" 644

  {
    printf '%s\n' "${programs[@]}" "${data[@]}" "${launchers[@]}"
    printf '%s\n' "$DESKTOP_ENTRY" "$ICON" "$METAINFO"
  } >"$folder/$MANIFEST"

  if ((upgrade)); then
    echo "Программа в $folder обновлена. / Upgraded in $folder."
  else
    echo "Программа установлена в $folder. / Installed into $folder."
  fi
  echo "  Программа и инструменты: $(list "${programs[@]}" "${data[@]}")"
  ((${#dropped[@]} == 0)) || echo "  Удалены устаревшие: $(list "${dropped[@]}")"
  ((${#added[@]} == 0)) || echo "  Новые файлы: $(list "${added[@]}")"
  ((${#kept[@]} == 0)) || echo "  Оставлены как были (кроссворд и настройки): $(list "${kept[@]}")"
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

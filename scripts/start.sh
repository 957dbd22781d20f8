#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts the program.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/setup.sh"
PROGRAM="$ROOT/build/bin/krossvord"

# Whether one of the window-system plugins that Qt would try can reach its display:
# QT_QPA_PLATFORM names them ("wayland;xcb"); unset, Qt takes Wayland or X11 as the session has.
display_reachable() {
  local platforms platform
  IFS=';' read -r -a platforms <<<"${QT_QPA_PLATFORM:-}"
  if ((${#platforms[@]} == 0)); then
    [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]
    return
  fi
  for platform in "${platforms[@]}"; do
    case "$platform" in
      xcb*) [[ -n "${DISPLAY:-}" ]] && return 0 ;;
      wayland*) [[ -n "${WAYLAND_DISPLAY:-}" ]] && return 0 ;;
      "") ;;
      *) return 0 ;;
    esac
  done
  return 1
}

if ! display_reachable; then
  echo "Программа собрана: $PROGRAM" >&2
  echo "Но её окну нужен графический сеанс (X11 или Wayland), а здесь его не видно:" >&2
  if [[ -n "${QT_QPA_PLATFORM:-}" ]]; then
    echo "для QT_QPA_PLATFORM=$QT_QPA_PLATFORM не задана переменная DISPLAY или WAYLAND_DISPLAY." >&2
  else
    echo "не заданы переменные DISPLAY и WAYLAND_DISPLAY." >&2
  fi
  echo "Запустите программу из графического сеанса: $PROGRAM" >&2
  exit 3
fi
exec "$PROGRAM"

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the web page's tests and measurement:
#   export_page BUILD_DIR PUZZLE.ipuz FOLDER PAGE.html [--answers]
# stores the puzzle in FOLDER, a program folder of its own made the first time, and exports its
# page (the answers page with --answers) to PAGE.html.
export_page() {
  local build="$1" fixture="$2" folder="$3" page="$4"
  shift 4
  if [[ ! -e "$folder/dbLetters_97.mdb" ]]; then
    mkdir -p "$folder"
    cp -- "$build/fresh/dbLetters_97.mdb" "$build/fresh/krossvord.ini" "$folder/"
    "$build/bin/krossvord-import" --folder "$folder" "$fixture" >/dev/null
  fi
  "$build/bin/krossvord-export" --folder "$folder" "$@" "$page" >/dev/null
}

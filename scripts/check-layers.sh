#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a library includes a public header of a library it may not use: the table below is
# the README's «может использовать» column, each library with the include prefix it owns and the
# prefixes it may include. A library in a folder inside another's (storage/base in storage) is
# checked on its own. Headers named without a folder are the library's private ones.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# folder         its prefix      the prefixes it may include besides its own
LIBRARIES='
puzzle           puzzle
storage/base     storage/base    puzzle
storage/files    storage/files   storage/base puzzle
storage          storage         storage/base storage/files puzzle
settings         settings        puzzle storage/base storage/files
words/derive     words/derive    words puzzle storage/base storage/files
words            words           puzzle storage/base storage/files
layout           layout          words puzzle storage storage/base storage/files
clues            clues           words puzzle storage/base storage/files
app/state        state           puzzle
sheet            sheet           puzzle storage storage/base storage/files
compose          compose         state sheet layout clues words puzzle storage storage/base storage/files
solve            solve           compose state sheet clues settings puzzle storage storage/base storage/files
app/gui          gui             solve compose state sheet layout clues words settings puzzle storage storage/base storage/files
tools            tools           solve compose state sheet layout clues words words/derive settings puzzle storage storage/base storage/files
'

mapfile -t table < <(grep -v '^[[:space:]]*$' <<<"$LIBRARIES")
folders=()
prefixes=()
for row in "${table[@]}"; do
  read -r folder prefix _ <<<"$row"
  folders+=("$folder")
  prefixes+=("$prefix")
done

# The library a header belongs to: the longest prefix that begins its path.
owner_of() {
  local header="$1" best="" prefix
  for prefix in "${prefixes[@]}"; do
    if [[ "$header" == "$prefix"/* && ${#prefix} -gt ${#best} ]]; then
      best="$prefix"
    fi
  done
  printf '%s' "$best"
}

faults=0
for row in "${table[@]}"; do
  read -r folder prefix allowed <<<"$row"
  allowed=" $prefix $allowed "
  # The folders of the libraries inside this one are theirs.
  prune=()
  for other in "${folders[@]}"; do
    [[ "$other" == "$folder"/* ]] && prune+=(-path "$ROOT/$other" -prune -o)
  done
  while IFS= read -r file; do
    while IFS= read -r header; do
      owner="$(owner_of "$header")"
      if [[ -n "$owner" && "$allowed" != *" $owner "* ]]; then
        echo "${file#"$ROOT"/}: $folder includes $header, a header of $owner, which it may not use" >&2
        faults=$((faults + 1))
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file")
  done < <(find "$ROOT/$folder" "${prune[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print)
done

if ((faults > 0)); then
  echo "$faults include(s) cross the libraries' layers" >&2
  exit 1
fi
echo "Every library includes only the headers of those it may use."

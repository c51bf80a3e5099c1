#!/usr/bin/env bash
# Every text of the sources is in each .ts file, translated: a text added or
# changed in the code without its translation fails here. The English file
# (quillbox_en.ts) holds only the plural forms of texts counted with %n.
# Usage: check_translations.sh LUPDATE SOURCE_DIR "FOLDER;..." TS_FILE...
set -euo pipefail
lupdate=$1 source=$2 folders=${3//;/ }; shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  cp "$ts" "$work/current.ts"
  only=; [[ $ts == *_en.ts ]] && only=-pluralonly
  (cd "$source" && "$lupdate" -silent -locations none -no-obsolete $only $folders -ts "$work/current.ts")
  if ! diff -u "$ts" "$work/current.ts"; then
    echo "$(basename "$ts") is behind the sources: run 'cmake --build build --target update_translations' and translate." >&2
    status=1
  fi
  if grep -n 'type="unfinished"' "$work/current.ts"; then
    echo "$(basename "$ts") has texts without a translation (above)." >&2
    status=1
  fi
done
exit $status

#!/usr/bin/env bash
# Brings translations/quelvara_*.ts up to date with the texts in the code: new texts are
# added unfinished, removed ones dropped. Translate the new entries (Qt Linguist or an
# editor), then rebuild: CMake turns each .ts into the .qm embedded in the program.
#   quelvara_fr.ts  the French texts;
#   quelvara_en.ts  the English texts as the user reads them: the code's texts stay as
#                   they are (files and logs keep them byte for byte), and this file holds
#                   their correct English (the same text where it needs no correction).
# Extra arguments go to lupdate.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt5/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate || true)
if [ -z "$lupdate" ] || [ ! -x "$lupdate" ]; then
    echo "update-translations.sh: lupdate not found (install qttools5-dev-tools: bash tools/deps.sh," \
         "or name it in LUPDATE=...)" >&2
    exit 1
fi
for language in fr en; do
    "$lupdate" -I . -locations none -no-obsolete -source-language en -target-language "$language" \
        base data text ui masscalc app -ts "translations/quelvara_$language.ts" "$@"
done

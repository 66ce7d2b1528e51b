#!/usr/bin/env bash
# Brings the translation sources (resources/translations/*.ts) up to date with the texts of src/:
# new texts are added unfinished, texts no longer in the code are dropped. Then lists what is left
# to translate. Run after merging branches that add or change texts, fill in the new entries (Qt
# Linguist: `linguist resources/translations/plexafold_de.ts`, or any editor), build, and run
# tst_translations, which names every text the window still shows untranslated.
#   tools/update-translations.sh           update and report; fails when a text is unfinished
#   tools/update-translations.sh --check   report only
#   tools/update-translations.sh --update  update only (what the build's update_translations runs)
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
ts_files=(resources/translations/plexafold_*.ts)

if [ "${1:-}" != --check ]; then
    # Texts of code that translates through a file-local helper, which lupdate cannot place.
    helper_texts=$(mktemp --suffix=.cpp)
    trap 'rm -f "$helper_texts"' EXIT
    python3 tools/collect-helper-texts.py src "$helper_texts"
    # No source locations: they would change with every edit of the code and make merges of
    # the .ts files conflict. The helpers' own calls are the ones lupdate says it cannot place.
    lupdate -locations none -no-ui-lines -no-obsolete src "$helper_texts" -ts "${ts_files[@]}" 2>&1 |
        grep -v 'tr() cannot be called without context' || true
fi
[ "${1:-}" = --update ] && exit 0

status=0
for ts in "${ts_files[@]}"; do
    unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
    echo "$ts: $unfinished unfinished"
    if [ "$unfinished" -gt 0 ]; then
        status=1
        # Each unfinished entry's source text, so it is clear what is left to do.
        python3 - "$ts" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    for message in context.iter('message'):
        if message.find('translation').get('type') == 'unfinished':
            print('    %s: %s' % (context.findtext('name'), ''.join(message.find('source').itertext())))
PY
    fi
done
exit $status

#!/usr/bin/env bash
# Brings the workbench's translation sources up to date with its code: new texts appear in both
# .ts files as unfinished, to be translated by hand (the English file repeats each text).
set -euo pipefail
cd "$(dirname "$0")/.."
/usr/lib/qt6/bin/lupdate -I . -locations none -no-obsolete workbench/*.cpp workbench/*.h \
    -ts workbench/translations/tolvane-workbench_ja.ts workbench/translations/tolvane-workbench_en.ts

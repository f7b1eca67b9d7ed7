#!/usr/bin/env python3
"""Prints, as C++ that lupdate reads, every text the program says through Text("...") in its
layers without Qt, under the context "Messages", and the default fingerings' names under
"Fingerings": scripts/update-translations.sh feeds it to lupdate with the sources."""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ["base", "profile", "curve", "acoustics", "sound", "chart", "export", "cli", "workbench", "app"]
TEXT = re.compile(r'\bText\s*(?:[A-Za-z_]\w*\s*)?\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')

texts = []
for folder in FOLDERS:
    for path in sorted((ROOT / folder).glob("*.[ch]*")):
        for match in TEXT.finditer(path.read_text(encoding="utf-8")):
            text = "".join(LITERAL.findall(match.group(1)))
            if text not in texts:
                texts.append(text)
print('// Made by scripts/message-texts.py for lupdate; not compiled.')
print('QT_TRANSLATE_NOOP("Messages", "English")')
for text in texts:
    print(f'QT_TRANSLATE_NOOP("Messages", "{text}")')
for name in ["ro", "tsu", "re", "chi", "ri"]:
    print(f'QT_TRANSLATE_NOOP("Fingerings", "{name}")')

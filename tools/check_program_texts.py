#!/usr/bin/env python3
"""Checks that every text the program adds (numbers 82 on) stands in both language
files under its number, the English one with the same wording as the program's own
English text (the table in i18n/program_texts.cpp). A text with a count has a form for
each count in both files (English: one, other; Chinese: one), each holding %n."""
import os
import re
import sys
import xml.etree.ElementTree as ET

root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(__file__))
problems = []


def numbers():
    enum = open(os.path.join(root, "i18n/program_texts.h"), encoding="utf-8").read()
    body = enum[enum.index("enum class ProgramText"):enum.index("Last =")]
    ids, number = {}, None
    for name, value in re.findall(r"^\s+([A-Za-z0-9]+)(?: = (\d+))?,", body, re.M):
        number = int(value) if value else number + 1
        ids[name] = number
    return ids


def unescaped(literal):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)),
                  literal)


def english_texts():
    source = open(os.path.join(root, "i18n/program_texts.cpp"), encoding="utf-8").read()
    table = source[source.index("kEnglishTexts[] = {"):]
    table = table[:table.index("\n};")]
    texts = {}
    entry = r'\{\s*ProgramText::(\w+),\s*((?:"(?:[^"\\]|\\.)*"\s*,?\s*)+)\}'
    for m in re.finditer(entry, table):
        if m.group(1) in texts:
            problems.append(f"{m.group(1)} has two English texts")
        texts[m.group(1)] = english_forms(m.group(2))
    return texts


def english_forms(literals):
    """The text of an entry, or its two forms (one, other) when it has a plural."""
    pieces = re.findall(r'"((?:[^"\\]|\\.)*)"|(,)', literals)
    forms, current = [], ""
    for text, comma in pieces:
        if comma:
            forms.append(current)
            current = ""
        else:
            current += unescaped(text)
    forms.append(current)
    return forms[0] if len(forms) == 1 else tuple(forms)


def translations(language):
    tree = ET.parse(os.path.join(root, "i18n", language + ".ts"))
    found = {}
    for m in tree.iter("message"):
        # lrelease takes the last of several translations: a message holds one of each.
        if len(m.findall("source")) != 1 or len(m.findall("translation")) != 1:
            problems.append(f"{language}.ts {m.get('id')} holds more than one text")
        if int(m.get("id")) in found:
            problems.append(f"{language}.ts has two messages numbered {m.get('id')}")
        translation = m.find("translation")
        if m.get("numerus") == "yes":
            text = tuple(form.text or "" for form in translation.findall("numerusform"))
        else:
            text = translation.text if translation is not None else None
        found[int(m.get("id"))] = (m.findtext("source"), text)
    return found


ids, texts = numbers(), english_texts()
english, chinese = translations("english"), translations("chinese")
for name, number in ids.items():
    if name not in texts:
        problems.append(f"{name} ({number}) has no English text in the program")
    elif english.get(number, (None, None))[1] != texts[name]:
        problems.append(f"english.ts {number} differs from the program's text of {name}")
    translation = chinese.get(number, (None, ""))[1]
    if not translation or (isinstance(translation, tuple) and not all(translation)):
        problems.append(f"chinese.ts has no text {number} ({name})")
    elif isinstance(texts.get(name), tuple) != isinstance(translation, tuple):
        problems.append(f"chinese.ts {number} and the program differ in having plural forms")
    forms = [f for t in (texts.get(name), translation) if isinstance(t, tuple) for f in t]
    if any("%n" not in form for form in forms):
        problems.append(f"a plural form of {number} ({name}) lacks its count %n")
for name in texts.keys() - ids.keys():
    problems.append(f"{name} has an English text but no number")
for problem in problems:
    print(problem)
print(f"{len(ids)} texts, {len(problems)} problems")
sys.exit(1 if problems else 0)

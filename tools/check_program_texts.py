#!/usr/bin/env python3
"""Checks that every text the program adds (numbers 82 on) stands in both language
files under its number, the English one with the same wording as the program's own
English text (the table in i18n/program_texts.cpp)."""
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
    entry = r'\{\s*ProgramText::(\w+),\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\}'
    for m in re.finditer(entry, table):
        parts = re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(2))
        if m.group(1) in texts:
            problems.append(f"{m.group(1)} has two English texts")
        texts[m.group(1)] = "".join(unescaped(part) for part in parts)
    return texts


def translations(language):
    tree = ET.parse(os.path.join(root, "i18n", language + ".ts"))
    found = {}
    for m in tree.iter("message"):
        # lrelease takes the last of several translations: a message holds one of each.
        if len(m.findall("source")) != 1 or len(m.findall("translation")) != 1:
            problems.append(f"{language}.ts {m.get('id')} holds more than one text")
        if int(m.get("id")) in found:
            problems.append(f"{language}.ts has two messages numbered {m.get('id')}")
        found[int(m.get("id"))] = (m.findtext("source"), m.findtext("translation"))
    return found


ids, texts = numbers(), english_texts()
english, chinese = translations("english"), translations("chinese")
for name, number in ids.items():
    if name not in texts:
        problems.append(f"{name} ({number}) has no English text in the program")
    elif english.get(number, (None, None))[1] != texts[name]:
        problems.append(f"english.ts {number} differs from the program's text of {name}")
    if not chinese.get(number, (None, ""))[1]:
        problems.append(f"chinese.ts has no text {number} ({name})")
for name in texts.keys() - ids.keys():
    problems.append(f"{name} has an English text but no number")
for problem in problems:
    print(problem)
print(f"{len(ids)} texts, {len(problems)} problems")
sys.exit(1 if problems else 0)

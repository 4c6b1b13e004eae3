#!/usr/bin/env python3
"""Fails when the Chinese guide has a line break inside its text between two Chinese
characters, or next to Chinese punctuation: a browser shows such a break as a stray
space. Inline markup (<b>, <code>, ...) around the break does not end the text; block
markup (<p>, <li>, ...) does.

Usage: check_guide_text.py PROJECT_ROOT [FILE.html ...]"""
import os
import re
import sys

CJK = "[\u3000-\u303f\u3400-\u9fff\uff00-\uffef]"
PUNCTUATION = "[\u3000-\u303f\uff00-\uffef]"
TEXT = "[^\\s<>]"
INLINE = r"(?:</?(?:a|b|i|em|strong|code|span|kbd|tt)\b[^>]*>)*"
GAP = f"{INLINE}[ \t]*\n\\s*{INLINE}"
BREAK = re.compile(f"{CJK}{GAP}{CJK}|{PUNCTUATION}{GAP}{TEXT}|{TEXT}{GAP}{PUNCTUATION}")


def stray_breaks(text):
    """The line numbers where a break joins two Chinese characters."""
    return [text.count("\n", 0, m.start()) + 1 for m in BREAK.finditer(text)]


# The check itself, on samples whose answers are known.
SAMPLES = [
    ("对讲\n机", [1]),
    ("点<b>读频\n</b>即可", [1]),
    ("点\n  <b>读频</b>", [1]),
    ("连接线，\n然后", [1]),
    ("、\n<code>show</code>", [1]),
    ("<code>show</code>\n。", [1]),
    ("执行\n<code>sudo</code>", []),
    ("保留最近\n50 份", []),
    ("结束。</li>\n<li>开始", []),
    ("对讲机</p>\n<p>型号", []),
]
for sample, expected in SAMPLES:
    if stray_breaks(sample) != expected:
        print(f"the check misreads {sample!r}: {stray_breaks(sample)}, not {expected}")
        sys.exit(1)

root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(__file__))
files = sys.argv[2:] or [os.path.join(root, "app/guide/guide_zh.html")]
problems = 0
for path in files:
    for line in stray_breaks(open(path, encoding="utf-8").read()):
        print(f"{path}:{line}: a line break inside Chinese text shows as a stray space")
        problems += 1
print(f"{len(files)} file(s), {problems} problems")
sys.exit(1 if problems else 0)

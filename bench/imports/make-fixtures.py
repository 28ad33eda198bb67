#!/usr/bin/env python3
"""Builds the inputs of the import benchmarks in a folder:
   Big.scriv   a Scrivener project of 500 texts (RTF with links, footnotes
               and markers) and 40 research files of 5 MB (200 MB);
   research/   1,000 files of 4 to 400 KB for the Research import."""
import os, sys, random

out = sys.argv[1]
random.seed(7)
pkg = os.path.join(out, "Big.scriv")
data = os.path.join(pkg, "Files", "Data")
os.makedirs(data, exist_ok=True)
items = []
words = "the storm came over the hills and the village slept under its roofs while".split()
def uid(i, kind):
    return "%08X-0000-4000-8000-%012X" % (kind, i)
for i in range(500):
    u = uid(i, 0xA0000000)
    folder = os.path.join(data, u)
    os.makedirs(folder, exist_ok=True)
    paras = []
    for p in range(12):
        text = " ".join(random.choice(words) for _ in range(60))
        paras.append("\\pard\\f0\\fs24 " + text.replace(" storm ", " {\\b storm} ") + "\\par")
    link = uid((i + 1) % 500, 0xA0000000)
    paras.append('See {\\field{\\*\\fldinst{HYPERLINK "scrivlnk://%s"}}{\\fldrslt the next}} and '
                 '{\\field{\\*\\fldinst{HYPERLINK "scrivcmt://%s"}}{\\fldrslt a note}} #Fig(x%d)<$Scr_Cs::1>\\par' % (link, uid(i, 0xC0000000), i))
    with open(os.path.join(folder, "content.rtf"), "w") as f:
        f.write("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl\\f0\\fnil Palatino;}\n" + "\n".join(paras) + "\n}\n")
    with open(os.path.join(folder, "content.comments"), "w") as f:
        f.write('<Comments><Comment ID="%s" Footnote="Yes"><![CDATA[{\\rtf1\\ansi\\pard A footnote.\\par}]]></Comment></Comments>' % uid(i, 0xC0000000))
    with open(os.path.join(folder, "synopsis.txt"), "w") as f:
        f.write("Scene %d.\n" % i)
    items.append('<BinderItem UUID="%s" Type="Text"><Title>Scene %d</Title></BinderItem>' % (u, i))
research = []
blob = os.urandom(5 * 1024 * 1024)
for i in range(40):
    u = uid(i, 0xB0000000)
    folder = os.path.join(data, u)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "content.pdf"), "wb") as f:
        f.write(b"%PDF-1.4 " + str(i).encode() + blob)
    research.append('<BinderItem UUID="%s" Type="PDF"><Title>Paper %d</Title></BinderItem>' % (u, i))
chapters = []
for c in range(25):
    chapters.append('<BinderItem UUID="%s" Type="Folder"><Title>Chapter %d</Title><Children>%s</Children></BinderItem>'
                    % (uid(c, 0xD0000000), c + 1, "".join(items[c * 20:(c + 1) * 20])))
with open(os.path.join(pkg, "Big.scrivx"), "w") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?><ScrivenerProject><Binder>'
            '<BinderItem UUID="%s" Type="DraftFolder"><Title>Draft</Title><Children>%s</Children></BinderItem>'
            '<BinderItem UUID="%s" Type="ResearchFolder"><Title>Research</Title><Children>%s</Children></BinderItem>'
            '</Binder></ScrivenerProject>' % (uid(1, 0xE0000000), "".join(chapters), uid(2, 0xE0000000), "".join(research)))
files = os.path.join(out, "research")
os.makedirs(files, exist_ok=True)
for i in range(1000):
    with open(os.path.join(files, "paper-%04d.pdf" % i), "wb") as f:
        f.write(b"%PDF-1.4 " + str(i).encode() + os.urandom(random.randint(4, 400) * 1024))

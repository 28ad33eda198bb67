#!/usr/bin/env python3
"""Writes the large project the responsiveness benchmarks work on, the same
on every run and machine (a fixed seed, identifiers derived from it).

  chapters  "Chapters.velto": a Manuscript of 100 chapter folders of 20
            scenes each, about 2.1 million words
  flat      "Flat.velto": the same 2,000 scenes directly in one folder

Each scene opens with "# Title" directly followed by "## Section" (the
shape that misled the manuscript check), holds several sections, wiki links
to other scenes (a few scenes are linked from everywhere), proper names, now
and then a figure from the Research folder and a handful of terms spelled
two ways (the findings a check should show). Files lie where the program
puts them ("Draft/<chapter>/<scene>-<id>.md"), so the first opening moves
nothing.

  make_big_project.py OUTPUT-FOLDER [--shape chapters|flat|both]
                      [--chapters 100] [--scenes 20] [--words 1000]

Prints the path of each project made.
"""

import argparse
import bisect
import itertools
import json
import os
import random
import struct
import sys
import uuid
import zlib

SEED = 20240601

FUNCTION_WORDS = (
    "the of and to a in that it was he she for on with as his her at by had from they this not but be "
    "were which or an have one all their there been if would when who so what out up into them then more "
    "no could its some than time only like over such our after now also back any where much through before "
    "again while under down off still between never always every something nothing").split()

CONTENT_WORDS = (
    "harbour tide boat rope salt wind lamp window letter ledger morning evening winter summer island "
    "light keeper shore quay mast sail gull net stone road hill village market bread fire smoke rain fog "
    "storm wave current anchor deck cabin chart compass bell door table chair candle kettle coat boots "
    "hand face voice silence promise secret answer question reason memory story journey house garden "
    "field river bridge tower wall gate street square church school office station engine wheel cart "
    "horse dog cat child mother father brother sister friend stranger neighbour captain doctor teacher "
    "clerk sailor fisherman merchant widow soldier walked waited watched listened answered turned opened "
    "closed carried counted wrote read remembered forgot believed doubted feared hoped wanted needed "
    "found lost kept left followed crossed climbed rowed pulled pushed dried mended sold bought "
    "quiet cold warm dark bright long short heavy light narrow wide old young grey green blue white "
    "black red slow quick careful tired patient strange familiar empty full distant near early late "
    "slowly quickly softly carefully nearly almost perhaps certainly suddenly finally together alone "
    "behind beyond across along around against toward inside outside above below beneath").split()

FIRST_NAMES = ("Orla Tomas Brigid Ewan Maren Callum Isolde Fergus Nessa Aldric Wren Padraig Sorcha Lorcan "
               "Ingrid Declan Mairead Ronan Elspeth Colm Saoirse Duncan Aoife Niall Greer Kieran Ailsa Rory "
               "Una Bram Freya Cormac Moira Eamon Tamsin Hugh Clodagh Angus Roisin Finn").split()
SURNAMES = ("Callaghan Mercer Thorne Whitlock Ashdown Fairweather Holloway Kinsella Blackwood Penrose "
            "Lindqvist Carrow Dunmore Ellery Faulkner Garrick Hartigan Ingleby Jessop Kilbride Lowther "
            "Marchetti Noakes Ormsby Pendragon Quayle Rathbone Selkirk Treharne Underhill Vance Wakefield "
            "Yardley Zeller Abernethy Bellweather Coldwell Drummond Ellison Fenwick").split()
PLACES = ("Kilmarra Port Selden Ardnagh Ballycorr Eastmere Fennick Glenhollow Innisfeld Lowrie Marrowby "
          "Northwick Oakharbour Pellston Quarrybridge Rosscarr Saltmere Thornbay Upperhythe Westfold "
          "Yarrowdale Brannock Carrickmore Dunleary Ellesby Farrowgate Greystrand Hollin Kestle Lanark").split()

# Terms a writer spells two ways across a long book: each pair is one real
# finding of the term check.
TWO_SPELLINGS = (("Harbourmaster", "Harbour-master"), ("seawall", "sea-wall"), ("storehouse", "store-house"),
                 ("fishmarket", "fish market"), ("saltworks", "salt-works"), ("boatyard", "boat yard"),
                 ("nightwatch", "night-watch"), ("ropewalk", "rope walk"), ("Eastgate", "East Gate"),
                 ("wheelhouse", "wheel-house"))

SECTION_NAMES = ("Morning", "The Quay", "Letters", "Evening", "The Road", "Night", "The Market", "Rain",
                 "The Light", "Afterwards", "A Visitor", "The Ledger", "Low Tide", "The Storm")
SYLLABLES = ("ar", "bel", "cor", "dun", "el", "fen", "gar", "hol", "in", "kel", "lor", "mar", "nes", "or",
             "pel", "quin", "ros", "sel", "tor", "ul", "ven", "wen", "yar", "zan", "ath", "bro", "cla", "dra")

# A one-pixel PNG: the figures only need to exist and be named.
PNG = (b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 13) + b"IHDR" + struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)
       + struct.pack(">I", zlib.crc32(b"IHDR" + struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)))
       + struct.pack(">I", 12) + b"IDAT" + zlib.compress(b"\x00\xff\xff\xff")[:12]
       + struct.pack(">I", zlib.crc32(b"IDAT" + zlib.compress(b"\x00\xff\xff\xff")[:12]))
       + struct.pack(">I", 0) + b"IEND" + struct.pack(">I", zlib.crc32(b"IEND")))


class Ids:
    """Identifiers drawn from the seeded generator: the same project each run."""

    def __init__(self, rng):
        self.rng = rng

    def next(self):
        return str(uuid.UUID(int=self.rng.getrandbits(128), version=4)).upper()


def item(ids, title, folder=False, file_name=None, children=None, synopsis="", resource=False, compile=True,
         identifier=None):
    entry = {"children": children or [], "id": identifier or ids.next(), "includeInCompile": compile,
             "isFolder": folder, "isResource": resource, "label": "", "noteAsCaption": False, "notes": "", "onBoard": True,
             "pageBreakAfter": False, "pageBreakBefore": False, "sectionPrefix": "", "sectionSuffix": "",
             "sectionType": "", "status": "", "synopsis": synopsis, "target": 0, "title": title,
             "unlistedHeading": False, "unnumberedHeading": False}
    if file_name:
        entry["fileName"] = file_name
    return entry


class Prose:
    """Sentences with a Zipf-like mix of common words, a made-up vocabulary
    of the book's own, proper names, links and terms."""

    def __init__(self, rng):
        self.rng = rng
        invented = set()
        while len(invented) < 3000:
            invented.add("".join(rng.choice(SYLLABLES) for _ in range(rng.randint(2, 3))))
        self.vocabulary = CONTENT_WORDS + sorted(invented)
        # Zipf weights: the first words of the list come far more often.
        self.cumulative = list(itertools.accumulate(1.0 / (rank + 8) for rank in range(len(self.vocabulary))))
        self.names = ["%s %s" % (f, s) for f in FIRST_NAMES for s in SURNAMES[:8]]

    def word(self):
        if self.rng.random() < 0.45:
            return self.rng.choice(FUNCTION_WORDS)
        return self.vocabulary[bisect.bisect(self.cumulative, self.rng.random() * self.cumulative[-1])]

    def sentence(self, titles, figures, extras):
        rng = self.rng
        words = [self.word() for _ in range(rng.randint(9, 22))]
        roll = rng.random()
        if roll < 0.30:
            words.insert(rng.randrange(len(words)), rng.choice(FIRST_NAMES))
        elif roll < 0.40:
            words.insert(rng.randrange(len(words)), rng.choice(self.names))
        elif roll < 0.48:
            words.insert(rng.randrange(len(words)), rng.choice(PLACES))
        if extras:
            words.insert(rng.randrange(len(words)), extras.pop())
        text = " ".join(words)
        text = text[0].upper() + text[1:]
        if titles and rng.random() < 0.05:
            text += " [[%s]]" % titles()
        end = rng.choice(".....!?")
        return text + end

    def paragraph(self, titles, figures, extras, budget):
        sentences, words = [], 0
        while words < budget:
            s = self.sentence(titles, figures, extras)
            sentences.append(s)
            words += s.count(" ") + 1
        return " ".join(sentences), words


def scene_text(prose, rng, title, words, titles, figure, extras):
    parts = ["# %s\n\n" % title]
    sections = rng.sample(SECTION_NAMES, rng.randint(2, 4))
    per_section = max(60, words // len(sections))
    written = 0
    for index, section in enumerate(sections):
        parts.append("## %s\n\n" % section)
        target = per_section if index < len(sections) - 1 else max(60, words - written)
        done = 0
        while done < target:
            paragraph, count = prose.paragraph(titles, None, extras, rng.randint(40, 120))
            parts.append(paragraph + "\n\n")
            done += count
        written += done
        if figure and index == 0:
            parts.append("![A view of %s](Research/%s)\n\n" % (rng.choice(PLACES), figure))
    return "".join(parts)


def make(folder, shape, chapters=100, scenes=20, words=1000):
    rng = random.Random(SEED)
    ids = Ids(random.Random(SEED + 1))
    prose = Prose(rng)
    os.makedirs(os.path.join(folder, "Research"), exist_ok=True)
    figures = ["figure-%02d.png" % n for n in range(1, 41)]
    research = []
    for name in figures:
        with open(os.path.join(folder, "Research", name), "wb") as f:
            f.write(PNG)
        research.append(item(ids, name[:-4], file_name="Research/" + name, resource=True, compile=False))

    # Titles first, so that links may point forward as well as back.
    plan = []
    taken = set()
    for c in range(chapters):
        chapter_title = "Chapter %d %s" % (c + 1, rng.choice(PLACES))
        scene_titles = []
        for s in range(scenes):
            while True:
                candidate = "%s at %s %d" % (rng.choice(FIRST_NAMES), rng.choice(PLACES), rng.randint(1, 99))
                if candidate not in taken:
                    taken.add(candidate)
                    break
            scene_titles.append(candidate)
        plan.append((chapter_title, scene_titles))
    every_title = [t for _, titles in plan for t in titles]
    hubs = every_title[::97]

    def link_target():
        return rng.choice(hubs) if rng.random() < 0.3 else rng.choice(every_title)

    # Each spelling of each term comes back a few dozen times over the book.
    extras_by_scene = {}
    for pair in TWO_SPELLINGS:
        for spelling in pair:
            for _ in range(rng.randint(6, 14)):
                extras_by_scene.setdefault(rng.randrange(len(every_title)), []).append(spelling)

    chapter_items, flat_items = [], []
    index = 0
    for chapter_title, scene_titles in plan:
        scene_items = []
        for title in scene_titles:
            figure = figures[index % len(figures)] if index % 50 == 7 else None
            text = scene_text(prose, rng, title, rng.randint(int(words * 0.7), int(words * 1.3)), link_target,
                              figure, list(extras_by_scene.get(index, [])))
            # The program names a manuscript document "<title>-<first four
            # letters of its identifier>.md" in its folder's folder.
            identifier = ids.next()
            name = "%s-%s.md" % (title, identifier[:4].lower())
            relative = "Draft/%s/%s" % (chapter_title if shape == "chapters" else "Scenes", name)
            os.makedirs(os.path.join(folder, os.path.dirname(relative)), exist_ok=True)
            with open(os.path.join(folder, relative), "w", encoding="utf-8") as f:
                f.write(text)
            synopsis = "%s waits for news at %s." % (title.split(" at ")[0], rng.choice(PLACES))
            entry = item(ids, title, file_name=relative, synopsis=synopsis, identifier=identifier)
            scene_items.append(entry)
            flat_items.append(entry)
            index += 1
        chapter_items.append(item(ids, chapter_title, folder=True, children=scene_items,
                                  synopsis="The chapter of %s." % chapter_title.split(" ", 2)[2]))
    if shape == "chapters":
        manuscript = item(ids, "Manuscript", folder=True, children=chapter_items)
    else:
        manuscript = item(ids, "Manuscript", folder=True, children=[item(ids, "Scenes", folder=True,
                                                                          children=flat_items)])
    manifest = {"authors": "Bench", "bookmarks": [], "deletedIDs": {}, "formatVersion": 1,
                "items": [manuscript, item(ids, "Research", folder=True, children=research),
                          item(ids, "Trash", folder=True)],
                "metadataYAML": "", "projectTarget": 0, "savedSearches": [],
                "title": "Chapters" if shape == "chapters" else "Flat"}
    with open(os.path.join(folder, "velto.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=2, sort_keys=True)
    return manifest


def ids_of(manifest):
    """The identifiers benchmarks ask for: the Manuscript, its first folder
    and that folder's first scene."""
    manuscript = manifest["items"][0]
    first_folder = manuscript["children"][0]
    return {"manuscript": manuscript["id"], "folder": first_folder["id"], "scene": first_folder["children"][0]["id"]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("output")
    parser.add_argument("--shape", choices=("chapters", "flat", "both"), default="both")
    parser.add_argument("--chapters", type=int, default=100)
    parser.add_argument("--scenes", type=int, default=20)
    parser.add_argument("--words", type=int, default=1000)
    args = parser.parse_args()
    shapes = ("chapters", "flat") if args.shape == "both" else (args.shape,)
    for shape in shapes:
        folder = os.path.join(args.output, ("Chapters" if shape == "chapters" else "Flat") + ".velto")
        if os.path.exists(folder):
            sys.exit("%s exists already" % folder)
        manifest = make(folder, shape, args.chapters, args.scenes, args.words)
        with open(os.path.join(args.output, os.path.basename(folder) + ".ids.json"), "w") as f:
            json.dump(ids_of(manifest), f)
        print(folder)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Checks each translated help file against the English one.

A translation must keep what the help window and other files rely on: the
same anchors in the same order (the viewer's sections and the F1 targets),
the same links and pictures, tables of the same shape, and the levels'
ratings the menu shows. Its tags must be balanced, so that QTextBrowser
does not run one section into the next.

Usage: check_help_translations.py HELP_DIR [LANG...]
With no LANG, every tessary.LANG.html beside tessary.html is checked; with
--self-test, small broken files are checked to fail.
"""

import html.parser
import pathlib
import re
import sys
import tempfile

# Elements without an end tag in HTML.
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link",
        "meta", "source", "track", "wbr"}


class HelpShape(html.parser.HTMLParser):
    """What a translation must keep of one help file, and its faults."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids = []
        self.links = []
        self.images = []
        self.tables = []      # per table: the number of cells in each row
        self.levels = []      # the levels' table: (rating, numbers in the row)
        self.lang = None
        self.faults = []
        self._open = []
        self._row = None
        self._cell = None
        self._in_levels = False
        self._seen_levels_anchor = False

    def _fault(self, text):
        line, column = self.getpos()
        self.faults.append(f"line {line}:{column + 1}: {text}")

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "html":
            self.lang = attributes.get("lang")
        if "id" in attributes:
            self.ids.append(attributes["id"])
            if attributes["id"] == "levels":
                self._seen_levels_anchor = True
        if tag == "a" and "href" in attributes:
            self.links.append(attributes["href"])
        if tag == "img":
            self.images.append((attributes.get("src"), attributes.get("width"),
                                attributes.get("height")))
        if tag == "table":
            self.tables.append([])
            # The first table after the levels' heading is theirs.
            self._in_levels = self._seen_levels_anchor and not self.levels
            self._seen_levels_anchor = False
        if tag == "tr" and self.tables:
            self._row = []
        if tag in ("td", "th") and self._row is not None:
            self._cell = []
        if tag not in VOID:
            self._open.append(tag)

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self._open.pop()

    def handle_endtag(self, tag):
        if tag in VOID:
            self._fault(f"</{tag}> closes an element that has no end tag")
            return
        if not self._open or self._open[-1] != tag:
            expected = f"</{self._open[-1]}>" if self._open else "nothing"
            self._fault(f"</{tag}> where {expected} was expected")
            if tag in self._open:
                while self._open.pop() != tag:
                    pass
            return
        self._open.pop()
        if tag in ("td", "th") and self._cell is not None:
            self._row.append(" ".join(self._cell))
            self._cell = None
        elif tag == "tr" and self._row is not None:
            self.tables[-1].append(len(self._row))
            if self._in_levels:
                self._level_row(self._row)
            self._row = None
        elif tag == "table":
            self._in_levels = False

    def handle_data(self, data):
        if self._cell is not None:
            self._cell.append(data)

    def _level_row(self, cells):
        if len(cells) < 3 or not cells[1].strip().isdigit():
            return  # the heading row
        self.levels.append((cells[1].strip(), Numbers(cells[2])))

    def close(self):
        super().close()
        for tag in reversed(self._open):
            self._fault(f"<{tag}> is never closed")


def Numbers(text):
    """The numbers of a text, whatever the language groups thousands with
    (6,000 / 6.000 / 6 000 / 6000)."""
    joined = re.sub(r"(?<=\d)[,.\u00a0\u202f ](?=\d{3}(?!\d))", "", text)
    return re.findall(r"\d+", joined)


def Shape(path):
    parser = HelpShape()
    parser.feed(path.read_text(encoding="utf-8"))
    parser.close()
    return parser


def Compare(english, translated, lang):
    """The ways a translation differs from the English help."""
    faults = list(translated.faults)
    if translated.lang != lang:
        faults.append(f'<html lang="{translated.lang}"> should say lang="{lang}"')
    for what, mine, theirs in (("anchors", translated.ids, english.ids),
                               ("links", translated.links, english.links),
                               ("pictures", translated.images, english.images),
                               ("tables' rows and cells", translated.tables, english.tables),
                               ("levels' ratings and figures", translated.levels, english.levels)):
        if mine != theirs:
            faults.append(f"{what} differ from the English help: {Difference(mine, theirs)}")
    return faults


def Difference(mine, theirs):
    for index, (a, b) in enumerate(zip(mine, theirs)):
        if a != b:
            return f"item {index + 1} is {a!r}, in English {b!r}"
    return f"{len(mine)} items, in English {len(theirs)}"


def Check(directory, langs):
    english = Shape(directory / "tessary.html")
    failed = bool(english.faults)
    for fault in english.faults:
        print(f"tessary.html: {fault}")
    if not english.levels:
        print("tessary.html: no levels' table found after id=\"levels\"")
        failed = True
    if not langs:
        langs = sorted(p.name.split(".")[1] for p in directory.glob("tessary.*.html"))
    if not langs:
        print("no translated help found")
        return False
    for lang in langs:
        path = directory / f"tessary.{lang}.html"
        if not path.is_file():
            print(f"{path.name}: missing")
            failed = True
            continue
        faults = Compare(english, Shape(path), lang)
        for fault in faults:
            print(f"{path.name}: {fault}")
        failed = failed or bool(faults)
        if not faults:
            print(f"{path.name}: matches the English help")
    return not failed


ENGLISH = """<!DOCTYPE html><html lang="en"><body>
<h2 id="a">A</h2><p><img src="x.png" width="3" height="4" alt=""> <a href="#b">b</a></p>
<h4 id="levels">Levels</h4>
<table><tr><th>L</th><th>R</th><th>W</th></tr>
<tr><td>One</td><td>840</td><td>about 6,000 on 6 x 6</td></tr></table>
<h2 id="b">B</h2><ul><li>x</li></ul></body></html>
"""


def SelfTest():
    """Each kind of fault, planted in a copy of a small help, is found."""
    german = ENGLISH.replace('lang="en"', 'lang="de"')
    cases = {
        # name: (how the German copy is changed, whether it passes)
        "unchanged": (lambda t: t, True),
        "thousands by a dot": (lambda t: t.replace("6,000", "6.000"), True),
        "thousands by a narrow space": (lambda t: t.replace("6,000", "6\u202f000"), True),
        "wrong language": (lambda t: t.replace('lang="de"', 'lang="en"'), False),
        "lost anchor": (lambda t: t.replace(' id="b"', ""), False),
        "renamed anchor": (lambda t: t.replace('id="b"', 'id="bee"'), False),
        "broken link": (lambda t: t.replace('href="#b"', 'href="#c"'), False),
        "other picture": (lambda t: t.replace("x.png", "y.png"), False),
        "picture resized": (lambda t: t.replace('width="3"', 'width="5"'), False),
        "unclosed item": (lambda t: t.replace("</li>", ""), False),
        "crossed tags": (lambda t: t.replace("<p><img", "<b><img").replace("</a></p>", "</a></p></b>"), False),
        "rating changed": (lambda t: t.replace("840", "850"), False),
        "figure changed": (lambda t: t.replace("6,000", "600"), False),
        "cell lost": (lambda t: t.replace("<td>840</td>", ""), False),
    }
    ok = True
    with tempfile.TemporaryDirectory() as temp:
        directory = pathlib.Path(temp)
        (directory / "tessary.html").write_text(ENGLISH, encoding="utf-8")
        for name, (plant, passes) in cases.items():
            (directory / "tessary.de.html").write_text(plant(german), encoding="utf-8")
            print(f"-- {name}")
            if Check(directory, ["de"]) != passes:
                print(f"SELF-TEST FAILED: {name} should {'pass' if passes else 'fail'}")
                ok = False
    return ok


def main(argv):
    if argv[1:2] == ["--self-test"]:
        return 0 if SelfTest() else 1
    if len(argv) < 2:
        print(__doc__)
        return 2
    return 0 if Check(pathlib.Path(argv[1]), argv[2:]) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

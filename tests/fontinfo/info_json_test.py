#!/usr/bin/env python3
"""`glyphora --info --json` against an independent reading of the same tables
(tests/support/sfnt_tables.py), run as the program is run: for every face of the machine's fonts
and of the font corpus's when it is there, the same names, version, head.fontRevision, fsType,
glyph count, units per em, scripts, features, axes, instances and colour tables. Then a file
that is no font among fonts: its reason on standard error, exit code 1, the fonts still printed.

    info_json_test.py GLYPHORA SFNT_TABLES_PY
"""
import json
import os
import subprocess
import sys
import tempfile

glyphora, sfnt_tables = sys.argv[1], sys.argv[2]


def font_files(folder):
    found = []
    for root, _, names in os.walk(folder):
        for name in names:
            if name.lower().endswith((".ttf", ".otf", ".ttc", ".otc")):
                found.append(os.path.join(root, name))
    return sorted(found)


def close(a, b):
    return abs(a - b) < 1e-4


def compare(ours, theirs):
    problems = []
    for key in ("file", "face_index", "names", "version", "glyphs", "units_per_em", "scripts",
                "features", "colour"):
        if ours.get(key) != theirs.get(key):
            problems.append("%s: ours %r, theirs %r" % (key, ours.get(key), theirs.get(key)))
    if ours.get("fs_type") != theirs.get("fs_type"):
        problems.append("fs_type: ours %r, theirs %r" % (ours.get("fs_type"), theirs.get("fs_type")))
    if not close(ours["font_revision"], theirs["font_revision"]):
        problems.append("font_revision")
    if len(ours["axes"]) != len(theirs["axes"]):
        problems.append("axes count")
    else:
        for a, b in zip(ours["axes"], theirs["axes"]):
            if a["tag"] != b["tag"] or a["name"] != b["name"] or not all(
                    close(a[k], b[k]) for k in ("min", "default", "max")):
                problems.append("axis %r vs %r" % (a, b))
    if len(ours["instances"]) != len(theirs["instances"]):
        problems.append("instances count")
    else:
        for a, b in zip(ours["instances"], theirs["instances"]):
            if a["name"] != b["name"] or len(a["coordinates"]) != len(b["coordinates"]) or not all(
                    close(x, y) for x, y in zip(a["coordinates"], b["coordinates"])):
                problems.append("instance %r vs %r" % (a, b))
    return problems


def check(files):
    run = subprocess.run([glyphora, "--info", "--json", "--"] + files, capture_output=True)
    assert run.returncode == 0, run.stderr.decode()
    ours = json.loads(run.stdout)
    theirs = json.loads(subprocess.run([sys.executable, sfnt_tables] + files, capture_output=True,
                                       check=True).stdout)
    assert len(ours) == len(theirs), "faces: ours %d, theirs %d" % (len(ours), len(theirs))
    failures = 0
    for a, b in zip(ours, theirs):
        problems = compare(a, b)
        if problems:
            failures += 1
            print("%s face %d: %s" % (a["file"], a["face_index"], "; ".join(problems)))
    assert failures == 0, "%d faces differ" % failures
    print("%d faces of %d files agree" % (len(ours), len(files)))


check(font_files("/usr/share/fonts"))
if os.path.exists("/work/corpus/corpus_stats.txt"):
    check(font_files("/work/corpus/debroot"))

with tempfile.TemporaryDirectory() as folder:
    notes = os.path.join(folder, "notes.ttf")
    with open(notes, "w") as f:
        f.write("no font\n")
    font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    run = subprocess.run([glyphora, "--info", "--json", notes, font], capture_output=True)
    assert run.returncode == 1, run.returncode
    assert run.stderr.decode() == "glyphora: %s: not a font file\n" % notes, run.stderr
    faces = json.loads(run.stdout)
    assert [f["file"] for f in faces] == [font], faces
    text = subprocess.run([glyphora, "--info", font], capture_output=True)
    assert text.returncode == 0 and b"Family: DejaVu Sans\n" in text.stdout, text
print("passed")

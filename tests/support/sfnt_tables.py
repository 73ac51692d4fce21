#!/usr/bin/env python3
"""An independent reading of what a font file's tables say, with nothing but the file's bytes:
the name records, head, maxp, OS/2, post, the script and feature tags of GSUB and GPOS, the axes
and named instances of fvar and the colour tables present. Prints a JSON array with one object
per face, for the tests that compare the program's own reader against it:

    sfnt_tables.py FILE...
"""
import json
import struct
import sys

MAC_ROMAN_HIGH = bytes(range(0x80, 0x100)).decode("mac_roman")


def decode(platform, encoding, data):
    if platform in (0, 3):
        if len(data) % 2:
            data = data[:-1]
        return data.decode("utf-16-be", "surrogatepass")
    if platform == 1 and encoding == 0:
        return "".join(chr(b) if b < 0x80 else MAC_ROMAN_HIGH[b - 0x80] for b in data)
    return data.decode("latin-1")


def preferred(names, name_id):
    def rank(n):
        if n["platform"] == 3:
            return 0 if n["language"] == 0x409 else 1
        return 2 if n["platform"] == 0 else 3
    best = None
    for n in names:
        if n["id"] == name_id and (best is None or rank(n) < rank(best)):
            best = n
    return best["text"] if best else ""


def tables_of(data, offset):
    _, count = struct.unpack_from(">IH", data, offset)
    tables = {}
    for i in range(count):
        tag, _, start, length = struct.unpack_from(">4sIII", data, offset + 12 + 16 * i)
        tables[tag.decode("latin-1")] = (start, length)
    return tables


def layout_tags(data, tables, tag):
    if tag not in tables:
        return set(), set()
    start, _ = tables[tag]
    script_list, feature_list = struct.unpack_from(">HH", data, start + 4)
    scripts, features = set(), set()
    for list_offset, into in ((script_list, scripts), (feature_list, features)):
        if list_offset == 0:
            continue
        base = start + list_offset
        (count,) = struct.unpack_from(">H", data, base)
        for i in range(count):
            into.add(data[base + 2 + 6 * i: base + 6 + 6 * i].decode("latin-1"))
    return scripts, features


def read_face(data, offset, path, index):
    tables = tables_of(data, offset)
    face = {"file": path, "face_index": index}
    names = []
    if "name" in tables:
        start, length = tables["name"]
        _, count, storage = struct.unpack_from(">HHH", data, start)
        for i in range(count):
            p, e, l, n, size, at = struct.unpack_from(">6H", data, start + 6 + 12 * i)
            begin = start + storage + at
            if begin + size > start + length and begin + size > len(data):
                continue
            names.append({"id": n, "platform": p, "encoding": e, "language": l,
                          "text": decode(p, e, data[begin:begin + size])})
    face["names"] = names
    face["version"] = preferred(names, 5)
    if "head" in tables:
        start, _ = tables["head"]
        (revision,) = struct.unpack_from(">i", data, start + 4)
        face["font_revision"] = revision / 65536.0
        (face["units_per_em"],) = struct.unpack_from(">H", data, start + 18)
    if "maxp" in tables:
        (face["glyphs"],) = struct.unpack_from(">H", data, tables["maxp"][0] + 4)
    if "OS/2" in tables:
        start, _ = tables["OS/2"]
        face["weight_class"], face["width_class"], face["fs_type"] = struct.unpack_from(
            ">HHH", data, start + 4)
        face["vendor_id"] = data[start + 58:start + 62].decode("latin-1")
    if "post" in tables:
        start, _ = tables["post"]
        (angle,) = struct.unpack_from(">i", data, start + 4)
        face["italic_angle"] = angle / 65536.0
    scripts, features = set(), set()
    for tag in ("GSUB", "GPOS"):
        s, f = layout_tags(data, tables, tag)
        scripts |= s
        features |= f
    face["scripts"] = sorted(scripts)
    face["features"] = sorted(features)
    axes, instances = [], []
    if "fvar" in tables:
        start, _ = tables["fvar"]
        axes_at, _, axis_count, axis_size, instance_count, instance_size = struct.unpack_from(
            ">HHHHHH", data, start + 4)
        for i in range(axis_count):
            tag, lo, de, hi, _, name_id = struct.unpack_from(
                ">4siiiHH", data, start + axes_at + axis_size * i)
            axes.append({"tag": tag.decode("latin-1"), "name": preferred(names, name_id),
                         "min": lo / 65536.0, "default": de / 65536.0, "max": hi / 65536.0})
        at = start + axes_at + axis_size * axis_count
        for i in range(instance_count):
            (name_id,) = struct.unpack_from(">H", data, at + instance_size * i)
            coords = struct.unpack_from(">%di" % axis_count, data, at + instance_size * i + 4)
            instances.append({"name": preferred(names, name_id),
                              "coordinates": [c / 65536.0 for c in coords]})
    face["axes"] = axes
    face["instances"] = instances
    face["colour"] = [t.strip() for t in ("COLR", "CPAL", "CBDT", "sbix", "SVG ")
                      if t in tables and tables[t][1] > 0]
    return face


def read_file(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] == b"ttcf":
        (count,) = struct.unpack_from(">I", data, 8)
        offsets = struct.unpack_from(">%dI" % count, data, 12)
        return [read_face(data, o, path, i) for i, o in enumerate(offsets)]
    return [read_face(data, 0, path, 0)]


if __name__ == "__main__":
    faces = []
    for path in sys.argv[1:]:
        faces.extend(read_file(path))
    json.dump(faces, sys.stdout)

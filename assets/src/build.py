"""Writes the pictures, the icon group and the contact sheet, and logs the
window-region figures that the tests hold as constants."""

import os

from PIL import Image

import face
import formats

JPEG = dict(quality=95, subsampling=0, optimize=True)


def write(out, name, data):
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)


def main(out):
    import panels
    import icon
    import contact

    pictures = {}
    img, mask, outline = face.build()
    img.save(os.path.join(out, "face.jpg"), "JPEG", **JPEG)
    pictures["face.jpg"] = img
    write(out, "mask.bmp", formats.bmp24(mask))
    pictures["mask.bmp"] = mask

    for name, make in panels.ALL:
        pic = make()
        pic.save(os.path.join(out, name), "JPEG", **JPEG)
        pictures[name] = pic

    icons = icon.build()
    write(out, "AAA.ico", formats.ico(icons))

    # what JPEG did to the phone's own pixels, worst at the outline
    decoded = Image.open(os.path.join(out, "face.jpg")).convert("RGB").load()
    lossless = img.load()
    worst = max(max(abs(a - b) for a, b in zip(decoded[x, y], lossless[x, y]))
                for y, row in enumerate(outline) for x, v in enumerate(row) if v)
    print("face.jpg: largest error inside the outline %d levels" % worst)

    # figures of the mask as written, keyed on its top-left pixel as the scan is
    written = Image.open(os.path.join(out, "mask.bmp")).convert("RGB")
    key = written.getpixel((0, 0))
    wpx = written.load()
    rows = [bytes(wpx[x, y] != key for x in range(written.width)) for y in range(written.height)]
    fig = formats.region_figures(rows)
    notes = [
        "%d rectangles in %d rows (%d..%d), %d pixels"
        % (fig["rectangles"], fig["rows"], fig["first_row"], fig["last_row"], fig["area"]),
        "rows with more than one run: %s" % (fig["multi_run_rows"] or "none"),
        "leftmost column %d in %d rows (%d..%d)"
        % (fig["leftmost"], fig["leftmost_row_count"], *fig["leftmost_rows"]),
        "rightmost column %d in %d rows (%d..%d)"
        % (fig["rightmost"], fig["rightmost_row_count"], *fig["rightmost_rows"]),
    ]
    print("mask region: " + notes[0])
    for line in notes[1:]:
        print("  " + line)
    contact.build(pictures, icons, notes).save(os.path.join(out, "contact-sheet.png"),
                                               optimize=True)
    return 0

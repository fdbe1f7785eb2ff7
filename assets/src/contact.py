"""The contact sheet: every picture, the controls of each outlined and named,
the mask and the icons, for checking the artwork by eye."""

from PIL import Image, ImageDraw

import geometry as g
from paint import INK, font

KIND_COLOURS = {
    "click": (228, 36, 36),
    "text": (0, 150, 70),
    "label": (226, 122, 0),
    "box": (0, 150, 200),
    "button": (140, 60, 200),
}
KIND_NAMES = {"click": "click area", "text": "text box", "label": "label", "box": "host box",
              "button": "hidden button"}
GAP = 28
BG = (250, 250, 251)


def annotated(img, controls, scale=2):
    big = img.convert("RGB").resize((img.width * scale, img.height * scale), Image.NEAREST)
    d = ImageDraw.Draw(big)
    f = font(11, bold=True)
    for name, kind, (x, y, w, h) in controls:
        c = KIND_COLOURS[kind]
        x0, y0, x1, y1 = x * scale, y * scale, (x + w) * scale - 1, (y + h) * scale - 1
        d.rectangle([x0, y0, x1, y1], outline=c, width=2)
        tw = d.textlength(name, font=f)
        # click areas are named above their box, the others inside it
        ty = y0 - 15 if kind == "click" else y0 + 3
        tx = x0 + 3 if kind != "click" else x0
        d.rectangle([tx - 2, ty - 1, tx + tw + 2, ty + 12], fill=(255, 255, 255))
        d.text((tx, ty), name, font=f, fill=c)
    return big


def build(pictures, icons, notes=()):
    face = pictures["face.jpg"]
    panels = [
        ("keyboard.jpg", g.KEYBOARD_CONTROLS),
        ("actionsheet.jpg", g.ACTIONSHEET_CONTROLS),
        ("favschooser.jpg", g.FAVSCHOOSER_CONTROLS),
        ("favseditor.jpg", g.FAVSEDITOR_CONTROLS),
    ]
    tiles = {n: annotated(pictures[n], c) for n, c in panels}
    face2 = annotated(face, g.FACE_CONTROLS)
    col_a = face2.width
    col_b = face.width * 2 + GAP
    col_c = max(tiles[n].width for n in ("keyboard.jpg", "actionsheet.jpg", "favschooser.jpg"))
    col_d = tiles["favseditor.jpg"].width
    top = 70
    cap = 24
    width = GAP * 5 + col_a + col_b + col_c + col_d
    col_c_h = sum(cap + tiles[n].height + GAP
                  for n in ("keyboard.jpg", "actionsheet.jpg", "favschooser.jpg"))
    height = top + max(cap + face2.height + GAP, col_c_h)
    sheet = Image.new("RGB", (width, height), BG)
    d = ImageDraw.Draw(sheet)
    d.text((GAP, 18), "pelmora pictures and icons", font=font(22, bold=True), fill=INK)
    lx = GAP + 420
    for kind, c in KIND_COLOURS.items():
        d.rectangle([lx, 26, lx + 16, 40], outline=c, width=2)
        d.text((lx + 22, 25), KIND_NAMES[kind], font=font(13), fill=INK)
        lx += 140

    def place(img, x, y, caption):
        d.text((x, y), caption, font=font(13, bold=True), fill=INK)
        sheet.paste(img, (x, y + cap))
        return y + cap + img.height + GAP

    x = GAP
    place(face2, x, top, "face.jpg 385x729, at 2x, controls outlined")
    x += col_a + GAP
    y = place(face, x, top, "face.jpg at 1x")
    place(pictures["mask.bmp"], x + face.width + GAP, top, "mask.bmp at 1x")
    d.text((x, y), "AAA.ico: 48, 32, 16 at 1x and 4x", font=font(13, bold=True), fill=INK)
    y += cap
    for bgc in ((255, 255, 255), (60, 63, 70)):
        tile = Image.new("RGBA", (col_b, 48 + 48 * 4 + 24), bgc + (255,))
        tx = 8
        for im in icons:
            tile.alpha_composite(im, (tx, 8))
            tx += im.width + 8
        tx = 8
        for im in icons:
            big = im.resize((im.width * 4, im.height * 4), Image.NEAREST)
            tile.alpha_composite(big, (tx, 64))
            tx += big.width + 16
        sheet.paste(tile.convert("RGB"), (x, y))
        y += tile.height + 8
    x += col_b + GAP
    y = top
    for n in ("keyboard.jpg", "actionsheet.jpg", "favschooser.jpg"):
        im = pictures[n]
        y = place(tiles[n], x, y, "%s %dx%d, at 2x" % (n, im.width, im.height))
    x += col_c + GAP
    im = pictures["favseditor.jpg"]
    y = place(tiles["favseditor.jpg"], x, top, "favseditor.jpg %dx%d, at 2x" % (im.width, im.height))
    d.text((x, y), "mask.bmp window region", font=font(13, bold=True), fill=INK)
    for line in notes:
        y += 20
        d.text((x, y), line, font=font(13), fill=INK)
    return sheet

"""The four sliding panels: keyboard, action sheet, favourites editor and
favourites chooser."""

from PIL import Image

import geometry as g
from paint import (BLUE, BLUE_DARK, BLUE_LIGHT, FIELD_BORDER, GREY_TEXT, INK,
                   LINE, WHITE, Shape, fill_rect, font, paint, text,
                   text_centred, vgradient)


def grow(box, d):
    return (box[0] - d, box[1] - d, box[2] + d, box[3] + d)


def button(img, box, r, face, border, shadow=None):
    """A rounded button filling box (edges) exactly: border, then face."""
    if shadow:
        s = Shape(grow(box, 2)).rrect((box[0], box[1] + 1, box[2], box[3] + 1), r)
        paint(img, s, shadow)
    paint(img, Shape(grow(box, 1)).rrect(box, r), border)
    fill = vgradient(img.size, face, box[1], box[3])
    paint(img, Shape(box).rrect(grow(box, -1), r - 1), fill)


def title_bar(img, height, caption, size):
    w = img.width
    img.paste(vgradient((w, height), [(0, BLUE_LIGHT), (1, BLUE)]), (0, 0))
    fill_rect(img, (0, height - 1, w, height), BLUE_DARK)
    text_centred(img, (0, 0, w, height - 1), caption, font(size, bold=True), WHITE)


# ---------------------------------------------------------------- keyboard

KEY_TOPS = (14, 68, 122, 176)
KEY_H = 37
LETTER_W, PITCH = 28, 32
KEY_FACE = [(0, (255, 255, 255)), (1, (244, 245, 247))]
SPECIAL_FACE = [(0, (181, 187, 196)), (1, (170, 177, 187))]
KEY_SHADOW = (136, 141, 149)


def keyboard_keys():
    """(label, box, kind) for every key; kind is letter, special or go."""
    keys = []
    for row, (letters, x0) in enumerate((("qwertyuiop", 3), ("asdfghjkl", 19), ("zxcvbnm", 51))):
        top = KEY_TOPS[row]
        for i, c in enumerate(letters):
            x = x0 + i * PITCH
            keys.append((c, (x, top, x + LETTER_W, top + KEY_H), "letter"))
    top = KEY_TOPS[2]
    keys.append(("shift", (3, top, 45, top + KEY_H), "special"))
    keys.append(("delete", (277, top, 319, top + KEY_H), "special"))
    top = KEY_TOPS[3]
    go = g.edges(g.rect(g.KEYBOARD_CONTROLS, "Image4"))
    keys += [
        (".?123", (3, top, 59, top + KEY_H), "special"),
        (".", (63, top, 95, top + KEY_H), "letter"),
        ("/", (99, top, 131, top + KEY_H), "letter"),
        (".com", (135, top, 240, top + KEY_H), "letter"),
        # the Go key fills Image4 but keeps the 2 px margin of the other rows
        ("Go", (go[0], go[1], go[2] - 2, go[3]), "go"),
    ]
    return keys


def keyboard():
    w, h = g.KEYBOARD_SIZE
    img = vgradient((w, h), [(0, (214, 217, 222)), (1, (199, 203, 209))])
    fill_rect(img, (0, 0, w, 1), (168, 174, 182))
    for label, box, kind in keyboard_keys():
        x0, y0, x1, y1 = box
        face = {"letter": KEY_FACE, "special": SPECIAL_FACE,
                "go": [(0, BLUE_LIGHT), (1, BLUE)]}[kind]
        shadow = BLUE_DARK if kind == "go" else KEY_SHADOW
        # the shadow is the key's lowest pixel row, so the key stays inside its box
        paint(img, Shape(box).rrect(box, 5), shadow)
        paint(img, Shape(box).rrect((x0, y0, x1, y1 - 1), 5), vgradient(img.size, face, y0, y1 - 1))
        cx, cy = (x0 + x1) / 2, (y0 + y1 - 1) / 2
        if label == "shift":
            arrow = [(cx, cy - 8), (cx + 8, cy + 0.5), (cx + 4, cy + 0.5), (cx + 4, cy + 7),
                     (cx - 4, cy + 7), (cx - 4, cy + 0.5), (cx - 8, cy + 0.5), (cx, cy - 8)]
            paint(img, Shape(box).line(arrow, 1.6), INK)
        elif label == "delete":
            s = Shape(box)
            s.line([(cx - 11, cy), (cx - 5, cy - 7), (cx + 10, cy - 7), (cx + 10, cy + 7),
                    (cx - 5, cy + 7), (cx - 11, cy)], 1.6)
            s.line([(cx - 1.5, cy - 3.5), (cx + 5.5, cy + 3.5)], 1.6)
            s.line([(cx - 1.5, cy + 3.5), (cx + 5.5, cy - 3.5)], 1.6)
            paint(img, s, INK)
        elif kind == "go":
            text_centred(img, (x0, y0, x1, y1 - 1), label, font(15, bold=True), WHITE)
        elif len(label) == 1 and label.isalpha():
            # lower-case letters: centre the x-height, not the cap height
            f = font(19)
            l, t, r, b = f.getbbox("x")
            lw = f.getlength(label)
            text(img, (round(cx - lw / 2), round(cy - (t + b) / 2)), label, f, INK)
        else:
            text_centred(img, (x0, y0, x1, y1 - 1), label,
                         font(19 if label in "./" else 14), INK)
    return img


# ----------------------------------------------------------- action sheet

def actionsheet():
    w, h = g.ACTIONSHEET_SIZE
    img = vgradient((w, h), [(0, (46, 49, 55)), (1, (27, 29, 33))])
    fill_rect(img, (0, 0, w, 1), (84, 88, 96))
    light = [(0, (255, 255, 255)), (1, (230, 233, 238))]
    dark = [(0, (84, 88, 97)), (1, (58, 62, 70))]
    for name, caption, face, border, colour in (
            ("imgAddBookmark", "Add Bookmark", light, (150, 156, 166), INK),
            ("Image3", "Add to Home Screen", light, (150, 156, 166), INK),
            ("imgCancel", "Cancel", dark, (16, 17, 20), WHITE)):
        box = g.edges(g.rect(g.ACTIONSHEET_CONTROLS, name))
        button(img, box, 10, face, border)
        text_centred(img, box, caption, font(16, bold=True), colour)
    return img


# ------------------------------------------------------ favourites editor

def favseditor():
    w, h = g.FAVSEDITOR_SIZE
    img = Image.new("RGB", (w, h), (238, 241, 245))
    title_bar(img, 28, "pelmora favourites", 13)
    text_centred(img, (0, 30, w, 52), "You can store four favourites.", font(11), GREY_TEXT)
    boxes = [g.edges(r) for n, _, r in g.FAVSEDITOR_CONTROLS if n.startswith("txtFav")]
    label_font = font(10, condensed=True)
    for k in range(4):
        url, name = boxes[2 * k], boxes[2 * k + 1]
        for box, label in ((url, "Address"), (name, "Title")):
            field = grow(box, 2)
            paint(img, Shape(grow(field, 2)).rrect(grow(field, 1), 4), FIELD_BORDER)
            paint(img, Shape(grow(field, 1)).rrect(field, 3), WHITE)
            fill_rect(img, box, WHITE)
            cy = (box[1] + box[3]) / 2
            cap = label_font.getbbox("H")
            text(img, (field[0] - 5, round(cy - (cap[1] + cap[3]) / 2)), label,
                 label_font, GREY_TEXT, anchor="ra")
        cy = (url[1] + name[3]) / 2
        paint(img, Shape((4, int(cy) - 10, 26, int(cy) + 11)).circle(14.5, cy, 8.5), BLUE)
        text_centred(img, (6, int(cy) - 8, 23, int(cy) + 9), str(k + 1), font(10, bold=True), WHITE,
                     dy=cy - int(cy) - 0.5)
        if k < 3:
            below = (name[3] + 3 + boxes[2 * k + 2][1] - 3) // 2
            fill_rect(img, (8, below, w - 8, below + 1), LINE)
    save = g.edges(g.rect(g.FAVSEDITOR_CONTROLS, "Image5"))
    r = (save[3] - save[1]) / 2
    button(img, save, r, [(0, BLUE_LIGHT), (1, BLUE)], BLUE_DARK, shadow=(200, 205, 212))
    text_centred(img, save, "Save \u2013 thanks!", font(12, bold=True), WHITE)
    return img


# ----------------------------------------------------- favourites chooser

ROW_TOP, ROW_H = 34, 48


def favschooser():
    w, h = g.FAVSCHOOSER_SIZE
    img = Image.new("RGB", (w, h), WHITE)
    title_bar(img, ROW_TOP, "pelmora favourites", 14)
    chevrons = Shape((280, ROW_TOP, w, ROW_TOP + 4 * ROW_H))
    for k in range(4):
        top = ROW_TOP + k * ROW_H
        if k < 3:
            fill_rect(img, (12, top + ROW_H - 1, w, top + ROW_H), LINE)
        cy = top + (ROW_H - 1) / 2
        cx = 302.0
        chevrons.line([(cx - 3.5, cy - 6.5), (cx + 3, cy), (cx - 3.5, cy + 6.5)], 2.2)
    paint(img, chevrons, (178, 183, 191))
    band = ROW_TOP + 4 * ROW_H
    for x in range(w):
        c = (204, 208, 214) if x % 4 < 2 else (193, 198, 205)
        fill_rect(img, (x, band, x + 1, h), c)
    fill_rect(img, (0, band, w, band + 1), (160, 166, 175))
    cancel = g.edges(g.rect(g.FAVSCHOOSER_CONTROLS, "imgChooseFavsCancel"))
    r = (cancel[3] - cancel[1]) / 2
    button(img, cancel, r, [(0, (124, 132, 145)), (1, (84, 91, 104))], (60, 66, 77),
           shadow=(225, 228, 233))
    text_centred(img, cancel, "Cancel", font(14, bold=True), WHITE)
    return img


ALL = [
    ("keyboard.jpg", keyboard),
    ("actionsheet.jpg", actionsheet),
    ("favseditor.jpg", favseditor),
    ("favschooser.jpg", favschooser),
]

"""The phone seen from the front, and the mask cut from the same outline."""

from PIL import Image

import geometry as g
from paint import (BLUE, FIELD_BORDER, GREY_SOFT, INK, WHITE, Shape, fill_rect,
                   font, paint, text, text_centred, vgradient)

METAL = [(0.0, (196, 200, 206)), (0.5, (139, 144, 151)), (1.0, (186, 190, 196))]
EDGE = (38, 40, 44)
GLASS = [(0.0, (24, 25, 28)), (1.0, (12, 13, 15))]
BAR = (245, 246, 248)
BAND = [(0.0, BAR), (1.0, (228, 230, 234))]
TOOLBAR = [(0.0, (248, 249, 251)), (1.0, (226, 229, 233))]


def inset(box, d):
    return (box[0] + d, box[1] + d, box[2] - d, box[3] - d)


def outline_mask(rows):
    w, h = g.FACE_SIZE
    return Image.frombytes("L", (w, h), b"".join(rows)).point(lambda v: 255 if v else 0)


def ring(box, r, width):
    s = Shape(inset(box, -1))
    s.rrect(box, r)
    s.rrect(inset(box, width), max(r - width, 0), on=False)
    return s


def draw_frame(img, outline):
    w, h = g.FACE_SIZE
    img.paste(EDGE, (0, 0, w, h), outline)
    metal = vgradient((w, h), METAL, g.BODY[1], g.BODY[3])
    for k in g.SIDE_KEYS:
        paint(img, Shape(k).rrect(inset(k, 1), g.SIDE_KEY_RADIUS - 0.5), metal)
    paint(img, Shape(g.BODY).rrect(inset(g.BODY, 1), g.BODY_RADIUS - 1), metal)
    # a thin dark bevel between the metal band and the glass
    paint(img, Shape(g.BODY).rrect(inset(g.BODY, 3.5), g.BODY_RADIUS - 3.5), (52, 54, 58))
    glass = vgradient((w, h), GLASS, g.BODY[1], g.BODY[3])
    paint(img, Shape(g.BODY).rrect(inset(g.BODY, 4.5), g.BODY_RADIUS - 4.5), glass)


def draw_bezel_top(img):
    cx = g.HOME_CENTRE[0]
    # earpiece: a slot with a mesh
    slot = (cx - 26, 66, cx + 26, 73)
    paint(img, Shape(inset(slot, -1)).rrect(slot, 3.5), (58, 61, 66))
    paint(img, Shape(inset(slot, -1)).rrect(inset(slot, 1.2), 2.3), (20, 21, 24))
    # front camera and sensor
    paint(img, Shape((130, 60, 152, 82)).circle(140.5, 69.5, 5.5), (40, 42, 47))
    paint(img, Shape((130, 60, 152, 82)).circle(140.5, 69.5, 3.4), (14, 22, 40))
    paint(img, Shape((130, 60, 152, 82)).circle(139.4, 68.4, 1.1), (90, 110, 150))
    paint(img, Shape((186, 40, 200, 54)).circle(cx, 46.5, 2.2), (33, 34, 38))


def draw_home_button(img):
    cx, cy = g.HOME_CENTRE
    r = g.HOME_RADIUS
    box = (int(cx - r - 2), int(cy - r - 2), int(cx + r + 3), int(cy + r + 3))
    paint(img, Shape(box).circle(cx, cy, r), (66, 69, 75))
    face = vgradient((img.width, img.height), [(0, (30, 31, 35)), (1, (14, 15, 17))],
                     int(cy - r), int(cy + r))
    paint(img, Shape(box).circle(cx, cy, r - 1.6), face)
    house = Shape(box)
    house.line([(cx - 9, cy - 0.5), (cx, cy - 9), (cx + 9, cy - 0.5)], 1.7)
    house.line([(cx - 6, cy - 3), (cx - 6, cy + 7.5), (cx + 6, cy + 7.5), (cx + 6, cy - 3)], 1.7)
    paint(img, house, (112, 117, 125))


def draw_status_bar(img):
    x0, y0, x1, _ = g.DISPLAY
    y1 = 152
    fill_rect(img, (x0, y0, x1, y1), BAR)
    base = 146
    for i, hgt in enumerate((3, 5, 7, 9, 11)):
        colour = INK if i < 4 else (180, 184, 191)
        fill_rect(img, (38 + 4 * i, base - hgt, 41 + 4 * i, base), colour)
    f = font(11)
    text(img, (61, base), "pelmora", f, INK, anchor="ls")
    wx = 61 + f.getlength("pelmora") + 12
    wy = base + 0.5
    wifi = Shape((int(wx - 12), 130, int(wx + 13), 151))
    for rad in (10.5, 6.8):
        wifi.arc((wx - rad, wy - rad, wx + rad, wy + rad), 225, 315, 2.0)
    wifi.polygon([(wx, wy + 0.6), (wx - 3.4, wy - 2.8), (wx + 3.4, wy - 2.8)])
    paint(img, wifi, INK)
    text(img, (192.5, base), "12:30", font(11, bold=True), INK, anchor="ms")
    # battery, 86 % full
    bx0, by0, bx1, by1 = 322, 136, 345, 147
    paint(img, ring((bx0, by0, bx1, by1), 3, 1.2), INK)
    paint(img, Shape((bx1, 138, bx1 + 3, 145)).rrect((bx1 + 0.3, 139.2, bx1 + 2.4, 143.8), 1), INK)
    fill_w = (bx1 - bx0 - 5) * 0.86
    paint(img, Shape((bx0, by0, bx1, by1)).rrect((bx0 + 2.5, by0 + 2.5, bx0 + 2.5 + fill_w, by1 - 2.5), 1), INK)
    text(img, (bx0 - 5, base), "86%", f, INK, anchor="rs")


def draw_address_band(img):
    x0, _, x1, _ = g.DISPLAY
    y0, y1 = 152, g.PAGE[1]
    img.paste(vgradient((x1 - x0, y1 - y0), BAND), (x0, y0))
    fill_rect(img, (x0, y1 - 1, x1, y1), (184, 189, 197))
    text_centred(img, (x0, 154, x1, 170), "pelmora", font(11, bold=True), (74, 78, 86))
    # address field around Text1
    field = (38, 172, 239, 203)
    paint(img, Shape(inset(field, -1)).rrect(field, 6), FIELD_BORDER)
    paint(img, Shape(field).rrect(inset(field, 1), 5), WHITE)
    # search pill under Image6, around txtGoogle
    pill = g.edges(g.rect(g.FACE_CONTROLS, "Image6"))
    r = (pill[3] - pill[1]) / 2
    paint(img, Shape(inset(pill, -1)).rrect(pill, r), FIELD_BORDER)
    paint(img, Shape(pill).rrect(inset(pill, 1), r - 1), WHITE)
    mx, my = 258.0, 185.5
    lens = Shape((250, 176, 270, 198))
    lens.circle(mx, my, 4.8).circle(mx, my, 3.3, on=False)
    lens.line([(mx + 3.4, my + 3.4), (mx + 7.0, my + 7.0)], 1.8)
    paint(img, lens, GREY_SOFT)
    text(img, (270, 192), "Google", font(12), GREY_SOFT, anchor="ls")


def draw_toolbar(img):
    x0, _, x1, y1 = g.DISPLAY
    y0 = g.PAGE[3]
    bg = Image.new("RGB", img.size)
    bg.paste(vgradient((x1 - x0, y1 - y0), TOOLBAR), (x0, y0))
    img.paste(bg.crop((x0, y0, x1, y1)), (x0, y0))
    fill_rect(img, (x0, y0, x1, y0 + 1), (194, 199, 206))
    cy = 591.0
    sw = 2.6
    box = (x0, y0 + 1, x1, y1)
    s = Shape(box)
    cx = 66.5    # back, under imgBack
    s.line([(cx + 5, cy - 10), (cx - 5, cy), (cx + 5, cy + 10)], sw)
    cx = 134.5   # forward, under imgForward
    s.line([(cx - 5, cy - 10), (cx + 5, cy), (cx - 5, cy + 10)], sw)
    cx = 191.5   # plus, under imgAddFav
    s.line([(cx - 10, cy), (cx + 10, cy)], sw)
    s.line([(cx, cy - 10), (cx, cy + 10)], sw)
    cx = 255.5   # open book, under imgShowFavs
    for d in (-1, 1):
        s.line([(cx, cy - 5), (cx + d * 5, cy - 8.5), (cx + d * 12.5, cy - 8.5),
                (cx + d * 12.5, cy + 7), (cx + d * 5, cy + 7), (cx, cy + 9.5)], 2.0)
    s.line([(cx, cy - 5), (cx, cy + 9.5)], 2.0)
    paint(img, s, BLUE)
    cx = 316.5   # pages, no click area
    back = (cx - 6, cy - 10, cx + 10, cy + 6)
    front = (cx - 10, cy - 6, cx + 6, cy + 10)
    paint(img, ring(back, 3, 2.0), BLUE)
    paint(img, Shape(inset(front, -2)).rrect(inset(front, -1.5), 4), bg)
    paint(img, ring(front, 3, 2.0), BLUE)


def build():
    """Returns (face, mask, outline rows of 0/1)."""
    w, h = g.FACE_SIZE
    rows = g.phone_outline()
    outline = outline_mask(rows)
    img = Image.new("RGB", (w, h), g.MAGENTA)
    draw_frame(img, outline)
    draw_bezel_top(img)
    draw_home_button(img)
    fill_rect(img, g.DISPLAY, WHITE)
    draw_status_bar(img)
    draw_address_band(img)
    fill_rect(img, g.PAGE, WHITE)
    draw_toolbar(img)
    # the outline is hard: whatever was painted outside goes back to magenta
    face = Image.new("RGB", (w, h), g.MAGENTA)
    face.paste(img, (0, 0), outline)
    # the mask is the face, lossless; no window pixel may carry the key colour
    mask = face.copy()
    px = mask.load()
    for y, row in enumerate(rows):
        for x in range(w):
            if row[x] and px[x, y] == g.MAGENTA:
                px[x, y] = (254, 0, 255)
    return face, mask, rows

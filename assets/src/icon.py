"""The icon group: a small phone at 48, 32 and 16 pixels."""

from PIL import Image

from paint import BLUE, BLUE_LIGHT, Shape, paint, vgradient

# Per size, on whole pixels so that edges stay sharp: body, corner radius,
# screen, address bar (or None), home button centre and radius (or None).
LAYOUT = {
    48: ((11, 1, 37, 47), 6.0, (13, 7, 35, 39), (15, 9, 33, 12), (24, 43), 2.3),
    32: ((8, 1, 24, 31), 4.0, (9, 5, 23, 26), (10, 6, 22, 8), (16, 28.5), 1.5),
    16: ((4, 0, 12, 16), 2.0, (5, 2, 11, 13), (5, 2, 11, 3), None, None),
}
SIZES = (48, 32, 16)
METAL = (150, 155, 163, 255)
BEZEL = (20, 21, 24, 255)
BAR = (255, 255, 255, 235)
HOME = (100, 106, 115, 255)


def phone(n):
    body, r, screen, bar, home, home_r = LAYOUT[n]
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    full = (0, 0, n, n)
    # a metal band round dark glass, as on the face, so it reads on dark panels too
    paint(img, Shape(full).rrect(body, r), METAL)
    inner = (body[0] + 1, body[1] + 1, body[2] - 1, body[3] - 1)
    paint(img, Shape(full).rrect(inner, r - 1), BEZEL)
    grad = vgradient((n, n), [(0, BLUE_LIGHT), (1, BLUE)], screen[1], screen[3])
    paint(img, Shape(full).rect(screen), grad.convert("RGBA"))
    paint(img, Shape(full).rect(bar), BAR)
    if n == 48:
        paint(img, Shape(full).rrect((21, 3.5, 27, 5), 0.75), HOME)
    if home:
        paint(img, Shape(full).circle(home[0], home[1], home_r), HOME)
    else:
        for x in (7, 8):
            img.putpixel((x, 14), HOME)
    return img


def build():
    return [phone(n) for n in SIZES]

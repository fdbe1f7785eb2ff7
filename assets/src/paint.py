"""Drawing helpers: shapes are drawn 4x larger and shrunk for smooth edges;
text is drawn at 1x so that the hinted glyphs stay crisp."""

from PIL import Image, ImageChops, ImageDraw, ImageFont

SS = 4
FONT_DIR = "/usr/share/fonts/truetype/dejavu/"

# One palette for every picture.
BLUE = (31, 111, 229)
BLUE_LIGHT = (77, 148, 250)
BLUE_DARK = (22, 86, 186)
INK = (28, 29, 33)
GREY_TEXT = (107, 112, 121)
GREY_SOFT = (154, 160, 168)
LINE = (213, 217, 223)
FIELD_BORDER = (176, 183, 193)
WHITE = (255, 255, 255)

_fonts = {}


def font(size, bold=False, condensed=False):
    name = "DejaVuSans"
    if condensed:
        name += "Condensed"
    if bold:
        name += "-Bold"
    key = (name, size)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(FONT_DIR + name + ".ttf", size)
    return _fonts[key]


class Shape:
    """Coverage of shapes inside bbox (x0, y0, x1, y1 in 1x pixel edges)."""

    def __init__(self, bbox):
        self.bbox = tuple(int(v) for v in bbox)
        x0, y0, x1, y1 = self.bbox
        self.img = Image.new("L", ((x1 - x0) * SS, (y1 - y0) * SS), 0)
        self.draw = ImageDraw.Draw(self.img)

    def _p(self, x, y):
        return ((x - self.bbox[0]) * SS, (y - self.bbox[1]) * SS)

    def _box(self, box):
        x0, y0 = self._p(box[0], box[1])
        x1, y1 = self._p(box[2], box[3])
        return [x0, y0, x1 - 1, y1 - 1]

    def rrect(self, box, r, on=True):
        self.draw.rounded_rectangle(self._box(box), radius=r * SS, fill=255 if on else 0)
        return self

    def rect(self, box, on=True):
        self.draw.rectangle(self._box(box), fill=255 if on else 0)
        return self

    def ellipse(self, box, on=True):
        self.draw.ellipse(self._box(box), fill=255 if on else 0)
        return self

    def circle(self, cx, cy, r, on=True):
        return self.ellipse((cx - r, cy - r, cx + r, cy + r), on)

    def polygon(self, pts, on=True):
        self.draw.polygon([self._p(x, y) for x, y in pts], fill=255 if on else 0)
        return self

    def line(self, pts, width, on=True, round_caps=True):
        sp = [self._p(x, y) for x, y in pts]
        self.draw.line(sp, fill=255 if on else 0, width=max(1, round(width * SS)),
                       joint="curve")
        if round_caps:
            r = width * SS / 2
            for x, y in (sp[0], sp[-1]):
                self.draw.ellipse([x - r, y - r, x + r, y + r], fill=255 if on else 0)
        return self

    def arc(self, box, start, end, width, on=True):
        self.draw.arc(self._box(box), start, end, fill=255 if on else 0,
                      width=max(1, round(width * SS)))
        return self

    def coverage(self):
        x0, y0, x1, y1 = self.bbox
        return self.img.resize((x1 - x0, y1 - y0), Image.BOX)


def paint(img, shape, fill):
    """Lay fill (a colour, or an image the size of img) over img through shape."""
    cov = shape.coverage()
    x0, y0, x1, y1 = shape.bbox
    if isinstance(fill, Image.Image):
        src = fill.crop((x0, y0, x1, y1))
    else:
        src = Image.new(img.mode, (x1 - x0, y1 - y0), fill)
    region = img.crop((x0, y0, x1, y1))
    if img.mode == "RGBA":
        # true compositing, so that edges over transparency keep their colour
        src.putalpha(ImageChops.multiply(src.getchannel("A"), cov))
        region = Image.alpha_composite(region, src)
    else:
        region.paste(src, (0, 0), cov)
    img.paste(region, (x0, y0))


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(len(a)))


def vgradient(size, stops, y0=0, y1=None):
    """Image of size whose rows run through stops [(t, colour)] from y0 to y1."""
    w, h = size
    if y1 is None:
        y1 = h
    col = Image.new("RGB", (1, h))
    for y in range(h):
        t = 0.0 if y1 - 1 <= y0 else min(max((y - y0) / (y1 - 1 - y0), 0.0), 1.0)
        for (ta, ca), (tb, cb) in zip(stops, stops[1:]):
            if ta <= t <= tb:
                c = mix(ca, cb, 0 if tb == ta else (t - ta) / (tb - ta))
                break
        col.putpixel((0, y), c)
    return col.resize((w, h), Image.NEAREST)


def fill_rect(img, box, colour):
    """Solid pixel-aligned rectangle; box in edges (right/bottom exclusive)."""
    ImageDraw.Draw(img).rectangle([box[0], box[1], box[2] - 1, box[3] - 1], fill=colour)


def text(img, xy, s, fnt, fill, anchor="la"):
    ImageDraw.Draw(img).text(xy, s, font=fnt, fill=fill, anchor=anchor)


def text_centred(img, box, s, fnt, fill, dy=0):
    """Centre s in box (edges) by its ink, not by the font's line box."""
    d = ImageDraw.Draw(img)
    l, t, r, b = d.textbbox((0, 0), s, font=fnt)
    x = (box[0] + box[2] - (r - l)) / 2 - l
    # centre on cap height so that rows of labels line up
    cap = fnt.getbbox("H")
    y = (box[1] + box[3] - (cap[3] - cap[1])) / 2 - cap[1] + dy
    d.text((round(x), round(y)), s, font=fnt, fill=fill)

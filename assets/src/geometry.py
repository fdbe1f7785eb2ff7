"""Sizes and places the pictures must honour, and the phone's outline.

Rectangles are (left, top, width, height) in pixels of the picture they lie in.
"""

FACE_SIZE = (385, 729)
KEYBOARD_SIZE = (321, 216)
ACTIONSHEET_SIZE = (320, 210)
FAVSEDITOR_SIZE = (320, 356)
FAVSCHOOSER_SIZE = (318, 286)

MAGENTA = (255, 0, 255)

# Controls laid over each picture: (name, kind, rect).
FACE_CONTROLS = [
    ("Picture1", "box", (32, 210, 321, 357)),
    ("Text1", "text", (44, 178, 189, 21)),
    ("Image6", "click", (246, 172, 103, 31)),
    ("txtGoogle", "text", (252, 178, 87, 21)),
    ("Command1", "button", (140, 298, 79, 29)),
    ("imgBack", "click", (50, 576, 33, 33)),
    ("imgForward", "click", (118, 578, 33, 33)),
    ("imgAddFav", "click", (168, 574, 47, 33)),
    ("imgShowFavs", "click", (232, 576, 47, 33)),
    ("Image1", "click", (142, 616, 101, 91)),
]
KEYBOARD_CONTROLS = [
    ("Image4", "click", (244, 176, 77, 37)),
]
ACTIONSHEET_CONTROLS = [
    ("imgAddBookmark", "click", (22, 24, 279, 45)),
    ("Image3", "click", (20, 76, 285, 49)),
    ("imgCancel", "click", (18, 140, 289, 53)),
]
FAVSEDITOR_CONTROLS = [
    ("txtFavURL(0)", "text", (76, 56, 229, 19)),
    ("txtFavName(0)", "text", (76, 84, 227, 19)),
    ("txtFavURL(1)", "text", (76, 124, 225, 19)),
    ("txtFavName(1)", "text", (74, 154, 227, 19)),
    ("txtFavURL(2)", "text", (76, 192, 225, 19)),
    ("txtFavName(2)", "text", (76, 220, 223, 19)),
    ("txtFavURL(3)", "text", (74, 260, 225, 19)),
    ("txtFavName(3)", "text", (74, 288, 227, 19)),
    ("Image5", "click", (98, 318, 129, 29)),
]
FAVSCHOOSER_CONTROLS = [
    ("Label1(0)", "label", (12, 42, 277, 29)),
    ("Label1(1)", "label", (12, 94, 277, 29)),
    ("Label1(2)", "label", (12, 142, 277, 29)),
    ("Label1(3)", "label", (12, 188, 277, 29)),
    ("imgChooseFavsCancel", "click", (118, 234, 87, 43)),
]


def rect(controls, name):
    for n, _, r in controls:
        if n == name:
            return r
    raise KeyError(name)


def edges(r):
    """(left, top, right, bottom) pixel edges of a rect; right/bottom exclusive."""
    x, y, w, h = r
    return (x, y, x + w, y + h)


# The phone, as edges in face pixels. The page area is the host box's place
# when the view is slid down: x 32..352, y 210..566.
PAGE = (32, 210, 353, 567)
DISPLAY = (32, 130, 353, 613)
BODY = (5, 3, 380, 726)
BODY_RADIUS = 56.0
# Side keys stand proud of the body by 3 px; they overlap it so that every
# row of the outline stays one run.
SIDE_KEYS = [
    (2, 104, 8, 126),    # mute switch
    (2, 152, 8, 190),    # volume up
    (2, 200, 8, 238),    # volume down
    (377, 160, 383, 214),  # sleep key
]
SIDE_KEY_RADIUS = 2.0
HOME_CENTRE = (192.5, 661.5)
HOME_RADIUS = 35.0


def inside_rrect(px, py, box, r):
    x0, y0, x1, y1 = box
    if px < x0 or px > x1 or py < y0 or py > y1:
        return False
    cx = min(max(px, x0 + r), x1 - r)
    cy = min(max(py, y0 + r), y1 - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def phone_outline():
    """The phone's pixels, hard-edged at 1x: a pixel belongs to the phone when
    its centre lies inside the body or a side key. Face and mask both use it."""
    w, h = FACE_SIZE
    rows = []
    for y in range(h):
        py = y + 0.5
        row = bytearray(w)
        for x in range(w):
            px = x + 0.5
            if inside_rrect(px, py, BODY, BODY_RADIUS) or any(
                    inside_rrect(px, py, k, SIDE_KEY_RADIUS) for k in SIDE_KEYS):
                row[x] = 1
        rows.append(bytes(row))
    return rows

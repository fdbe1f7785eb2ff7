"""The phone-shaped window on GTK: its outline on the screen and for the pointer,
the drag by the phone's upper part, the view's slides from the hit test, the place
it opens at, and its icons."""

import os
import struct
import subprocess
import sys
import time

import e2e

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
BACKDROP = (255, 255, 0)  # a colour the phone's face does not use
PAGE = (192, 0, 0)
OTHER = "http://other.example/"
BAND_SPOT = (190, 165)  # the address band: the page covers it only when slid up
TOP_SPOT = (192, 20)    # the bezel, 20 pixels below the window's top
LOW_SPOT = (300, 592)   # the toolbar's pages symbol: no click area, 592 below the top

# A window of another client behind the program: fills the screen with one colour and
# reports every button press on it.
BACKDROP_CLIENT = r"""
import sys, tkinter
root = tkinter.Tk()
w, h = root.winfo_screenwidth(), root.winfo_screenheight()
root.geometry("%dx%d+0+0" % (w, h))
root.configure(background="#%02x%02x%02x" % tuple(int(v) for v in sys.argv[1:4]))
root.bind("<ButtonPress>", lambda e: print("press", e.x_root, e.y_root, flush=True))
root.after(200, lambda: print("ready", flush=True))
root.mainloop()
"""


def read_mask():
    """The mask's pixels: True where the window is (any colour but pixel (0, 0)'s)."""
    with open(os.path.join(ASSETS, "mask.bmp"), "rb") as f:
        b = f.read()
    offset, = struct.unpack_from("<I", b, 10)
    w, h = struct.unpack_from("<ii", b, 18)
    stride = (w * 3 + 3) & ~3
    rows = []
    for y in range(h):
        row = b[offset + stride * (h - 1 - y): offset + stride * (h - 1 - y) + 3 * w]
        rows.append([row[3 * x: 3 * x + 3] for x in range(w)])
    key = rows[0][0]
    return [[px != key for px in row] for row in rows], w, h


def read_icon_group():
    """The icon group's images by size, as (width, [straight ARGB, row by row from the top])."""
    with open(os.path.join(ASSETS, "AAA.ico"), "rb") as f:
        b = f.read()
    count, = struct.unpack_from("<H", b, 4)
    images = {}
    for i in range(count):
        offset, = struct.unpack_from("<I", b, 6 + 16 * i + 12)
        header, w, h2 = struct.unpack_from("<Iii", b, offset)
        h = h2 // 2
        px = []
        for y in range(h):
            for x in range(w):
                at = offset + header + ((h - 1 - y) * w + x) * 4
                blue, green, red, alpha = b[at: at + 4]
                px.append(alpha << 24 | red << 16 | green << 8 | blue)
        images[w] = px
    return images


class Skin(e2e.Session):
    def __init__(self, binary, screen=(1280, 1024)):
        super().__init__(binary)
        if screen != (1280, 1024):
            self.display.stop()
            self.display = e2e.Display(*screen)
        self.origin.add(e2e.START_PAGE, colour="#00c000")
        self.origin.add(OTHER, colour="#c00000")
        self.backdrop = None

    def with_backdrop(self):
        env = dict(os.environ, DISPLAY=self.display.name)
        self.backdrop = subprocess.Popen(
            [sys.executable, "-c", BACKDROP_CLIENT] + [str(v) for v in BACKDROP],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        assert self.backdrop.stdout.readline().strip() == "ready"
        return self

    def backdrop_presses(self, count, timeout=5):
        """The presses the backdrop saw, once there are count of them or timeout has passed."""
        got = []
        os.set_blocking(self.backdrop.stdout.fileno(), False)

        def enough():
            for line in iter(self.backdrop.stdout.readline, ""):
                got.append(tuple(int(v) for v in line.split()[1:]))
            return len(got) >= count

        try:
            e2e.wait_for(enough, "", timeout)
        except AssertionError:
            pass
        return got

    def started(self):
        return self.start(settled=True)

    def wait_band(self, page_shows, timeout=10):
        """Waits for the page to show over the address band (slid up), or not to."""
        seen = [None]

        def there():
            seen[0] = self.window_pixel(BAND_SPOT)
            return e2e.near(seen[0], PAGE, 24) == page_shows

        e2e.wait_for(there, lambda: "address band shows %s; page expected there: %s" % (seen[0], page_shows),
                     timeout)

    def close(self):
        if self.backdrop:
            self.backdrop.kill()
            self.backdrop.wait()
        super().close()


def test_outline_shows_what_lies_behind(binary):
    with Skin(binary).with_backdrop() as s:
        s.started()
        s.pointer_away()
        inside, w, h = read_mask()
        x0, y0, ww, wh = s.geometry()
        assert (ww, wh) == (397, 728), (ww, wh)
        shot = s.screenshot()
        wrong_outside = wrong_inside = 0
        for y in range(wh):
            for x in range(ww):
                behind = shot.pixel(x0 + x, y0 + y) == BACKDROP
                window = x < w and y < h and inside[y][x]
                if window and behind:
                    wrong_inside += 1
                if not window and not behind:
                    wrong_outside += 1
        assert wrong_outside == 0, "%d pixels outside the outline hide the window behind" % wrong_outside
        assert wrong_inside == 0, "%d pixels inside the outline show the window behind" % wrong_inside


def test_clicks_outside_the_outline_reach_the_window_behind(binary):
    with Skin(binary).with_backdrop() as s:
        s.started()
        inside, _, _ = read_mask()
        # Beside the phone, above it, below it, and right of the 385-pixel mask.
        outside_points = [(1, 300), (383, 300), (192, 1), (192, 727), (0, 0), (395, 300)]
        for x, y in outside_points[:-1]:
            assert not inside[y][x], (x, y)
        for p in outside_points:
            s.click(p)
        got = s.backdrop_presses(len(outside_points))
        assert got == [s.to_screen(p) for p in outside_points], got
        # Inside the outline the program has the press (a spot without a click area).
        s.click(LOW_SPOT)
        assert s.backdrop_presses(1, timeout=1) == []


def drag(s, start, offset):
    sx, sy = s.to_screen(start)
    s.x("xdotool", "mousemove", "--sync", str(sx), str(sy), "mousedown", "1")
    steps = 10
    for i in range(1, steps + 1):
        s.x("xdotool", "mousemove", "--sync", str(sx + offset[0] * i // steps), str(sy + offset[1] * i // steps))
        time.sleep(0.02)
    s.x("xdotool", "mouseup", "1")


def wait_geometry(s, want, timeout=5):
    e2e.wait_for(lambda: s.geometry()[:2] == want,
                 lambda: "the window is at %s, not at %s" % (s.geometry()[:2], want), timeout)
    return want


def test_drag_by_the_upper_part(binary):
    with Skin(binary) as s:
        s.started()
        x0, y0, _, _ = s.geometry()
        offsets = [(-150, 80), (60, -40)]
        for dx, dy in offsets:
            drag(s, (192, 100), (dx, dy))
            got = wait_geometry(s, (x0 + dx, y0 + dy))
            assert got == (x0 + dx, y0 + dy), "dragged by %s: from %s to %s" % ((dx, dy), (x0, y0), got)
            x0, y0 = got
        # Below the drag zone a press moves nothing.
        drag(s, (192, 200), (50, 50))
        time.sleep(0.3)  # nothing to wait for: the window must stay
        assert s.geometry()[:2] == (x0, y0)
        # The zones follow the window: near its new top the view slides down.
        s.pointer_away()
        s.load(OTHER)
        s.wait_band(True)
        s.pointer(TOP_SPOT)
        s.wait_band(False)


def test_pointer_slides_the_view(binary):
    with Skin(binary) as s:
        s.started()
        s.pointer_away()
        s.load(OTHER)
        s.wait_band(True)  # the load slid the view up over the address band
        # Between the zones nothing slides.
        s.pointer((20, 120))
        time.sleep(0.3)  # nothing to wait for: the view must stay
        s.wait_band(True, timeout=0)
        s.pointer(TOP_SPOT)
        s.wait_band(False)
        s.pointer(LOW_SPOT)
        s.wait_band(True)
        s.pointer((15, 38))  # 38 below the top, at the bezel's left
        s.wait_band(False)


def test_opens_centred_with_its_lift(binary):
    # (screen, left and top in twips as the placement computes them)
    cases = [((1280, 1024), 6622.5, 2045.0), ((1024, 768), 4702.5, 125.0), ((1280, 720), 6622.5, -235.0)]
    for screen, left, top in cases:
        with Skin(binary, screen) as s:
            s.started()
            x, y, _, _ = s.geometry()
            # Twips to pixels, half away from zero, is the backend's rounding.
            want = (int(left / 15 + 0.5), -int(-top / 15 + 0.5) if top < 0 else int(top / 15 + 0.5))
            assert (x, y) == want, "on %s: at %s, not %s" % (screen, (x, y), want)


def test_window_carries_the_groups_icons(binary):
    with Skin(binary) as s:
        s.started()
        out = s.x("xprop", "-notype", "-id", str(s.window), "32c", "_NET_WM_ICON")
        values = [int(v) for v in out.split("=", 1)[1].replace(",", " ").split()]
        icons = {}
        while values:
            w, h = values[0], values[1]
            icons[(w, h)] = values[2: 2 + w * h]
            values = values[2 + w * h:]
        assert sorted(icons) == [(16, 16), (32, 32), (48, 48)], sorted(icons)
        group = read_icon_group()
        for size in (16, 32, 48):
            assert icons[(size, size)] == group[size], "the %d pixel icon is not the group's image" % size


if __name__ == "__main__":
    e2e.run([
        ("outline shows what lies behind", test_outline_shows_what_lies_behind),
        ("clicks outside the outline reach the window behind", test_clicks_outside_the_outline_reach_the_window_behind),
        ("drag by the upper part", test_drag_by_the_upper_part),
        ("pointer slides the view", test_pointer_slides_the_view),
        ("opens centred with its lift", test_opens_centred_with_its_lift),
        ("window carries the group's icons", test_window_carries_the_groups_icons),
    ])

"""The address bar, the search box and the keyboard panel on GTK: the keyboard
slides up in place, an address typed and Enter is requested twice and the view
then covers the address band, a search reaches the search address, and Escape
sends the keyboard down."""

import os
import subprocess
import threading
import time

import e2e

HERE = os.path.dirname(os.path.abspath(__file__))
KEYBOARD_PICTURE = os.path.join(HERE, "..", "..", "assets", "keyboard.jpg")
AGENT = (
    "Mozilla/5.0 (iPhone; U; CPU iPhone OS 2_1 like Mac OS X; en-us) AppleWebKit/525.18.1 "
    "(KHTML, like Gecko) Version/3.1.1 Mobile/5F136"
)
GREEN, RED, BLUE = (0, 192, 0), (192, 0, 0), (0, 0, 192)
ADDRESS_BAR = (100, 188)
SEARCH_AREA = (300, 176)  # the search field's click area, above the hidden box's top
KEYBOARD_TOP_LEFT = (32, 355)  # where the panel stands when up
KEYBOARD_ROWS = 215  # shown of the picture's 216
# Below the keyboard's bottom edge (570), over the toolbar and the home button:
# a keyboard taller than 215 would cover them.
BELOW_KEYBOARD = [(66, 592), (134, 594), (192, 661), (300, 600), (40, 575)]
BAR_END = (228, 182)  # the address bar's right end, where no text of these tests reaches
TOP_SPOT = (192, 20)  # the bezel near the window's top: slides the view down
LOW_SPOT = (300, 592)  # the toolbar's pages symbol: slides the view up


def keyboard_samples():
    """(x, y, colour) on a grid over the keyboard picture, in the picture's pixels."""
    shot = e2e.Screenshot(subprocess.run(["convert", KEYBOARD_PICTURE, "-depth", "8", "ppm:-"],
                                         capture_output=True, check=True).stdout)
    return [(x, y, shot.pixel(x, y)) for y in range(3, KEYBOARD_ROWS, 7) for x in range(3, shot.width, 7)]


SAMPLES = keyboard_samples()


def keyboard_match(s):
    """The share of the picture's sample points that the screen shows where the panel stands when up."""
    shot = s.screenshot()
    wx, wy = s.to_screen(KEYBOARD_TOP_LEFT)
    close = 0
    for x, y, colour in SAMPLES:
        seen = shot.pixel(wx + x, wy + y)
        close += all(abs(a - b) <= 16 for a, b in zip(seen, colour))
    return close / len(SAMPLES)


def wait_keyboard(s, up, timeout=10):
    end = time.monotonic() + timeout
    while True:
        share = keyboard_match(s)
        if (share > 0.95) if up else (share < 0.2):
            return
        if time.monotonic() > end:
            raise AssertionError("the keyboard is not %s: %.2f of the picture on the screen" % ("up" if up else "down", share))
        time.sleep(0.1)


def session(binary):
    s = e2e.Session(binary)
    s.origin.add(e2e.START_PAGE, colour="#00c000")
    return s


def started(s):
    s.start()
    s.wait_log("^pointer default$")
    s.wait_colour(e2e.SCREEN_SPOT, GREEN)
    return s


def test_a_click_on_the_address_bar_raises_the_keyboard(binary):
    s = session(binary)
    try:
        started(s)
        wait_keyboard(s, up=False)
        s.click(ADDRESS_BAR)
        wait_keyboard(s, up=True)
        # The page still shows above the panel, which stands in front of the view.
        s.wait_colour((190, 300), GREEN)
    finally:
        s.close()


def test_enter_requests_the_address_twice_and_slides_the_view_up(binary):
    s = session(binary)
    address = "http://typed.example/page"
    s.origin.add(address, colour="#c00000")
    try:
        started(s)
        s.click(ADDRESS_BAR)
        wait_keyboard(s, up=True)
        s.x("xdotool", "type", "--delay", "20", "typed.example/page")
        s.x("xdotool", "key", "Return")
        s.origin.wait_requests(address, 2)
        for line, host, agent, _ in s.origin.requests_for(address):
            assert line == "GET %s HTTP/1.1" % address, line
            assert host == "typed.example", host
            assert agent == AGENT, agent
        # The view covers the address band; the keyboard is down.
        s.wait_colour(ADDRESS_BAR, RED)
        wait_keyboard(s, up=False)
        time.sleep(1)
        assert len(s.origin.requests_for(address)) == 2, s.origin.requests
    finally:
        s.close()


def test_a_search_sends_the_words_to_the_search_address(binary):
    s = session(binary)
    # The engine encodes the spaces on the wire; the ampersand goes as typed.
    address = "http://www.google.com/search?q=cats%20&%20dogs"
    s.origin.add(address, colour="#0000c0")
    try:
        started(s)
        s.click(SEARCH_AREA)
        wait_keyboard(s, up=True)
        s.x("xdotool", "type", "--delay", "20", "cats & dogs")
        s.x("xdotool", "key", "Return")
        s.origin.wait_requests(address, 1)
        line, host, agent, _ = s.origin.requests_for(address)[0]
        assert host == "www.google.com", host
        assert agent == AGENT, agent
        s.wait_colour(ADDRESS_BAR, BLUE)
        wait_keyboard(s, up=False)
        time.sleep(1)
        others = [r for r in s.origin.requests if r[3] not in (address, e2e.START_PAGE)]
        assert not others, others
    finally:
        s.close()


def test_escape_lowers_the_keyboard(binary):
    s = session(binary)
    try:
        started(s)
        s.click(ADDRESS_BAR)
        wait_keyboard(s, up=True)
        s.x("xdotool", "key", "Escape")
        wait_keyboard(s, up=False)
        s.wait_colour((190, 500), GREEN)
        assert [r[3] for r in s.origin.requests] == [e2e.START_PAGE], s.origin.requests
    finally:
        s.close()


class FaceWatch:
    """Screenshots the points below the keyboard until stopped; any that differs
    from the phone's face there is kept."""

    def __init__(self, s):
        self.s = s
        shot = s.screenshot()
        self.face = [shot.pixel(*s.to_screen(p)) for p in BELOW_KEYBOARD]
        self.changed = []
        self.shots = 0
        self.done = threading.Event()
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        while not self.done.is_set():
            try:
                shot = self.s.screenshot()
            except AssertionError:
                return  # the display went away: the test is over
            self.shots += 1
            for p, colour in zip(BELOW_KEYBOARD, self.face):
                seen = shot.pixel(*self.s.to_screen(p))
                if not all(abs(a - b) <= 16 for a, b in zip(seen, colour)):
                    self.changed.append((p, seen, colour))

    def stop(self):
        self.done.set()
        self.thread.join()

    def check(self):
        self.stop()
        assert self.shots >= 3, self.shots
        assert not self.changed, "covered below the keyboard: %r" % self.changed[:5]


def test_keys_typed_at_once_after_the_click_come_out_in_order(binary):
    s = session(binary)
    address = "http://kitten.example/abc"
    s.origin.add(address, colour="#c00000")
    watch = None
    try:
        started(s)
        watch = FaceWatch(s)
        # Typed while the keyboard rises from the click: the keys come out in order.
        s.click(ADDRESS_BAR)
        s.x("xdotool", "type", "--delay", "20", "kitten.example/abc")
        wait_keyboard(s, up=True)
        s.x("xdotool", "key", "Return")
        s.origin.wait_requests(address, 2)
        s.wait_colour(ADDRESS_BAR, RED)
        wait_keyboard(s, up=False)
        time.sleep(1)
        watch.check()
        others = [r[3] for r in s.origin.requests if r[3] != e2e.START_PAGE]
        assert others == [address, address], s.origin.requests
    finally:
        if watch:
            watch.stop()
        s.close()


def pointer(s, point):
    sx, sy = s.to_screen(point)
    s.x("xdotool", "mousemove", "--sync", str(sx), str(sy))


def test_the_search_field_from_a_focused_bar_leaves_the_bar_reachable(binary):
    s = session(binary)
    address = "http://kitten.example/"
    s.origin.add(address, colour="#c00000")
    try:
        started(s)
        bar = s.window_pixel(BAR_END)
        s.click(ADDRESS_BAR)
        wait_keyboard(s, up=True)
        s.x("xdotool", "type", "--delay", "20", "kitten.example")
        # The bar's text loads as it loses the focus; the view then covers the band.
        s.click(SEARCH_AREA)
        s.origin.wait_requests(address, 1)
        s.wait_colour(BAR_END, RED)
        wait_keyboard(s, up=False)
        # The view follows the pointer again: the bar comes back at the top.
        pointer(s, TOP_SPOT)
        s.wait_colour(BAR_END, bar)
        pointer(s, LOW_SPOT)
        s.wait_colour(BAR_END, RED)
        pointer(s, TOP_SPOT)
        s.wait_colour(BAR_END, bar)
        assert len(s.origin.requests_for(address)) == 1, s.origin.requests
    finally:
        s.close()


if __name__ == "__main__":
    e2e.run([
        ("a click on the address bar raises the keyboard", test_a_click_on_the_address_bar_raises_the_keyboard),
        ("Enter requests the address twice, then the view slides up",
         test_enter_requests_the_address_twice_and_slides_the_view_up),
        ("a search sends the words to the search address", test_a_search_sends_the_words_to_the_search_address),
        ("Escape lowers the keyboard", test_escape_lowers_the_keyboard),
        ("keys typed at once after the click come out in order",
         test_keys_typed_at_once_after_the_click_come_out_in_order),
        ("the search field from a focused bar leaves the bar reachable",
         test_the_search_field_from_a_focused_bar_leaves_the_bar_reachable),
    ])

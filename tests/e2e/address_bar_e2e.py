"""The address bar, the search box and the keyboard panel on GTK: the keyboard
slides up in place, an address typed and Enter is requested twice and the view
then covers the address band, a search reaches the search address, and Escape
sends the keyboard down."""

import threading
import time

import e2e

AGENT = (
    "Mozilla/5.0 (iPhone; U; CPU iPhone OS 2_1 like Mac OS X; en-us) AppleWebKit/525.18.1 "
    "(KHTML, like Gecko) Version/3.1.1 Mobile/5F136"
)
GREEN, RED, BLUE = (0, 192, 0), (192, 0, 0), (0, 0, 192)
ADDRESS_BAR = (100, 188)
SEARCH_AREA = (300, 176)  # the search field's click area, above the hidden box's top
# Below the keyboard's bottom edge (570), over the toolbar and the home button:
# a keyboard taller than 215 would cover them.
BELOW_KEYBOARD = [(66, 592), (134, 594), (192, 661), (300, 600), (40, 575)]
BAR_END = (228, 182)  # the address bar's right end, where no text of these tests reaches
TOP_SPOT = (192, 20)  # the bezel near the window's top: slides the view down
LOW_SPOT = (300, 592)  # the toolbar's pages symbol: slides the view up


def session(binary):
    s = e2e.Session(binary)
    s.origin.add(e2e.START_PAGE, colour="#00c000")
    return s


def started(s):
    s.start(settled=True)
    s.wait_colour(e2e.SCREEN_SPOT, GREEN)
    return s


def test_a_click_on_the_address_bar_raises_the_keyboard(binary):
    with session(binary) as s:
        started(s)
        s.wait_keyboard(up=False)
        s.click(ADDRESS_BAR)
        s.wait_keyboard(up=True)
        # The page still shows above the panel, which stands in front of the view.
        s.wait_colour((190, 300), GREEN)


def test_enter_requests_the_address_twice_and_slides_the_view_up(binary):
    with session(binary) as s:
        address = "http://typed.example/page"
        s.origin.add(address, colour="#c00000")
        started(s)
        s.click(ADDRESS_BAR)
        s.wait_keyboard(up=True)
        s.x("xdotool", "type", "--delay", "20", "typed.example/page")
        s.x("xdotool", "key", "Return")
        s.origin.wait_requests(address, 2)
        for line, host, agent, _ in s.origin.requests_for(address):
            assert line == "GET %s HTTP/1.1" % address, line
            assert host == "typed.example", host
            assert agent == AGENT, agent
        # The view covers the address band; the keyboard is down.
        s.wait_colour(ADDRESS_BAR, RED)
        s.wait_keyboard(up=False)
        time.sleep(1)  # no third request follows
        assert len(s.origin.requests_for(address)) == 2, s.origin.requests


def test_a_search_sends_the_words_to_the_search_address(binary):
    with session(binary) as s:
        # The engine encodes the spaces on the wire; the ampersand goes as typed.
        address = "http://www.google.com/search?q=cats%20&%20dogs"
        s.origin.add(address, colour="#0000c0")
        started(s)
        s.click(SEARCH_AREA)
        s.wait_keyboard(up=True)
        s.x("xdotool", "type", "--delay", "20", "cats & dogs")
        s.x("xdotool", "key", "Return")
        s.origin.wait_requests(address, 1)
        line, host, agent, _ = s.origin.requests_for(address)[0]
        assert host == "www.google.com", host
        assert agent == AGENT, agent
        s.wait_colour(ADDRESS_BAR, BLUE)
        s.wait_keyboard(up=False)
        time.sleep(1)  # no other request follows
        others = [r for r in s.origin.requests if r[3] not in (address, e2e.START_PAGE)]
        assert not others, others


def test_escape_lowers_the_keyboard(binary):
    with session(binary) as s:
        started(s)
        s.click(ADDRESS_BAR)
        s.wait_keyboard(up=True)
        s.x("xdotool", "key", "Escape")
        s.wait_keyboard(up=False)
        s.wait_colour((190, 500), GREEN)
        assert [r[3] for r in s.origin.requests] == [e2e.START_PAGE], s.origin.requests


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
    address = "http://kitten.example/abc"
    with session(binary) as s:
        s.origin.add(address, colour="#c00000")
        started(s)
        watch = FaceWatch(s)
        try:
            # Typed while the keyboard rises from the click: the keys come out in order.
            s.click(ADDRESS_BAR)
            s.x("xdotool", "type", "--delay", "20", "kitten.example/abc")
            s.wait_keyboard(up=True)
            s.x("xdotool", "key", "Return")
            s.origin.wait_requests(address, 2)
            s.wait_colour(ADDRESS_BAR, RED)
            s.wait_keyboard(up=False)
            time.sleep(1)  # no third request follows
            watch.check()
        finally:
            watch.stop()
        others = [r[3] for r in s.origin.requests if r[3] != e2e.START_PAGE]
        assert others == [address, address], s.origin.requests


def test_the_search_field_from_a_focused_bar_leaves_the_bar_reachable(binary):
    with session(binary) as s:
        address = "http://kitten.example/"
        s.origin.add(address, colour="#c00000")
        started(s)
        bar = s.window_pixel(BAR_END)
        s.click(ADDRESS_BAR)
        s.wait_keyboard(up=True)
        s.x("xdotool", "type", "--delay", "20", "kitten.example")
        # The bar's text loads as it loses the focus; the view then covers the band.
        s.click(SEARCH_AREA)
        s.origin.wait_requests(address, 1)
        s.wait_colour(BAR_END, RED)
        s.wait_keyboard(up=False)
        # The view follows the pointer again: the bar comes back at the top.
        s.pointer(TOP_SPOT)
        s.wait_colour(BAR_END, bar)
        s.pointer(LOW_SPOT)
        s.wait_colour(BAR_END, RED)
        s.pointer(TOP_SPOT)
        s.wait_colour(BAR_END, bar)
        assert len(s.origin.requests_for(address)) == 1, s.origin.requests


def test_words_typed_at_once_after_the_search_field_are_searched(binary):
    words = "hello world from a user"
    address = "http://www.google.com/search?q=" + words.replace(" ", "%20")
    with session(binary) as s:
        s.origin.add(address, colour="#0000c0")
        started(s)
        bar = s.window_pixel(BAR_END)
        # From a fresh start, then twice right after a search.
        for n in range(1, 4):
            if n > 1:
                s.pointer(TOP_SPOT)
                s.wait_colour(BAR_END, bar)
            # Typed while the keyboard rises from the click: every key reaches the box.
            s.click(SEARCH_AREA)
            s.x("xdotool", "type", "--delay", "20", words)
            s.wait_keyboard(up=True)
            s.x("xdotool", "key", "Return")
            s.origin.wait_requests(address, n)
            s.wait_colour(BAR_END, BLUE)
            s.wait_keyboard(up=False)
        time.sleep(1)  # no other request follows
        others = [r[3] for r in s.origin.requests if r[3] != e2e.START_PAGE]
        assert others == [address] * 3, others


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
        ("words typed at once after the search field are searched",
         test_words_typed_at_once_after_the_search_field_are_searched),
    ])

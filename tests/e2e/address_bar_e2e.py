"""The address bar, the search box and the keyboard panel on GTK: the keyboard
slides up in place, an address typed and Enter is requested twice and the view
then covers the address band, a search reaches the search address, and Escape
sends the keyboard down."""

import os
import subprocess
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


if __name__ == "__main__":
    e2e.run([
        ("a click on the address bar raises the keyboard", test_a_click_on_the_address_bar_raises_the_keyboard),
        ("Enter requests the address twice, then the view slides up",
         test_enter_requests_the_address_twice_and_slides_the_view_up),
        ("a search sends the words to the search address", test_a_search_sends_the_words_to_the_search_address),
        ("Escape lowers the keyboard", test_escape_lowers_the_keyboard),
    ])

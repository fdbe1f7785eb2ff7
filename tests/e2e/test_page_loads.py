"""Loads after start-up: every load reaches the server, history moves, and a page
the engine fails to fetch is no error."""

import e2e

GREEN, RED, BLUE = (0, 192, 0), (192, 0, 0), (0, 0, 192)
A, B = "http://a.example/", "http://b.example/"
ADDRESS_BAR = (60, 188)
# Answers any cache would keep for an hour.
CACHEABLE = {"Cache-Control": "max-age=3600", "Last-Modified": "Mon, 01 Jan 2024 00:00:00 GMT", "ETag": '"same"'}


def session(binary):
    s = e2e.Session(binary)
    s.origin.add(e2e.START_PAGE, colour="#00c000", headers=CACHEABLE)
    s.origin.add(A, colour="#c00000", headers=CACHEABLE)
    s.origin.add(B, colour="#0000c0", headers=CACHEABLE)
    return s


def test_every_load_reaches_the_server(binary):
    with session(binary) as s:
        s.start(settled=True)
        # (address, how often the server has seen A and B after loading it)
        steps = [(A, 1, 0), (A, 2, 0), (B, 2, 1), (A, 3, 1)]
        for address, want_a, want_b in steps:
            s.load(address)
            s.origin.wait_requests(A, want_a)
            got = (len(s.origin.requests_for(A)), len(s.origin.requests_for(B)))
            assert got == (want_a, want_b), "after %s: %s" % (address, got)
        s.wait_colour(e2e.SCREEN_SPOT, RED)


def test_typed_addresses_reach_the_server_every_time(binary):
    # Through the address bar: Enter loads the address, and the bar's loss of the
    # focus at the end of that load loads it once more.
    with session(binary) as s:
        s.start(settled=True)
        # (typed, requests of A and B seen afterwards)
        steps = [("a.example/", 2, 0), ("b.example/", 2, 2), ("a.example/", 4, 2)]
        for typed, want_a, want_b in steps:
            # The pointer at the window's top slides the view down off the bar.
            s.x("xdotool", "mousemove", *map(str, s.to_screen((190, 20))))
            s.wait_colour(ADDRESS_BAR, (255, 255, 255), tolerance=40)
            s.click(ADDRESS_BAR)
            # Enter acts once the keyboard has slid up.
            s.wait_keyboard(up=True)
            ended = len(s.wait_log("^load (finished|failed)"))
            waits = len(s.wait_log("^pointer default$"))
            s.x("xdotool", "type", "--delay", "20", typed)
            s.x("xdotool", "key", "Return")
            s.origin.wait_requests(A, want_a)
            s.origin.wait_requests(B, want_b)
            # Both loads have ended (Enter's, and the one at the bar's loss of the
            # focus inside its wait), and so has the wait.
            s.wait_log("^load (finished|failed)", count=ended + 2)
            s.wait_log("^pointer default$", count=waits + 1)
            got = (len(s.origin.requests_for(A)), len(s.origin.requests_for(B)))
            assert got == (want_a, want_b), "after %s: %s" % (typed, got)
        s.wait_colour(e2e.SCREEN_SPOT, RED)


def test_back_and_forward_walk_the_history(binary):
    with session(binary) as s:
        s.start(settled=True)
        s.load(A)
        s.load(B)
        s.wait_colour(e2e.SCREEN_SPOT, BLUE)
        # (button, colour shown afterwards); the extra back at the start of the
        # history changes nothing.
        steps = [
            (e2e.BACK_BUTTON, RED),
            (e2e.BACK_BUTTON, GREEN),
            (e2e.BACK_BUTTON, GREEN),
            (e2e.FORWARD_BUTTON, RED),
            (e2e.FORWARD_BUTTON, BLUE),
            (e2e.FORWARD_BUTTON, BLUE),
        ]
        for button, colour in steps:
            s.click(button)
            s.wait_colour(e2e.SCREEN_SPOT, colour)
        assert not [l for l in s.log() if l.startswith("msgbox")], s.log()


def test_failed_fetch_is_no_error(binary):
    with session(binary) as s:
        s.start(settled=True)
        # A 404 page and a host whose connection the origin drops.
        s.load("http://missing.example/nothing")
        s.origin.add("http://dropped.example/", drop=True)
        s.load("http://dropped.example/")
        assert not [l for l in s.log() if l.startswith("msgbox")], s.log()
        assert s.proc.poll() is None


if __name__ == "__main__":
    e2e.run([
        ("every load reaches the server", test_every_load_reaches_the_server),
        ("typed addresses reach the server every time", test_typed_addresses_reach_the_server_every_time),
        ("back and forward", test_back_and_forward_walk_the_history),
        ("failed fetch is no error", test_failed_fetch_is_no_error),
    ])

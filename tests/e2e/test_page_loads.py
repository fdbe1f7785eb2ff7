"""Loads after start-up: every load reaches the server, history moves, and a page
the engine fails to fetch is no error."""

import time

import e2e

GREEN, RED, BLUE = (0, 192, 0), (192, 0, 0), (0, 0, 192)
A, B = "http://a.example/", "http://b.example/"
ADDRESS_BAR = (60, 188)
KEYBOARD_TOP = (60, 370)  # covered by the keyboard only near the end of its slide up
# Answers any cache would keep for an hour.
CACHEABLE = {"Cache-Control": "max-age=3600", "Last-Modified": "Mon, 01 Jan 2024 00:00:00 GMT", "ETag": '"same"'}


def session(binary):
    s = e2e.Session(binary)
    s.origin.add(e2e.START_PAGE, colour="#00c000", headers=CACHEABLE)
    s.origin.add(A, colour="#c00000", headers=CACHEABLE)
    s.origin.add(B, colour="#0000c0", headers=CACHEABLE)
    return s.start()


def wait_not_colour(s, point, colour, timeout=20):
    end = time.monotonic() + timeout
    while s.window_pixel(point) == colour:
        if time.monotonic() > end:
            raise AssertionError("still %s at %s" % (colour, point))
        time.sleep(0.05)


def load(s, address):
    # One load at a time: the next starts once the last has given the pointer back.
    done = len([l for l in s.log() if l == "pointer default"])
    s.command("load " + address)
    s.wait_log("^pointer default$", count=done + 1)


def test_every_load_reaches_the_server(binary):
    s = session(binary)
    try:
        s.wait_log("^pointer default$")
        # (address, how often the server has seen A and B after loading it)
        steps = [(A, 1, 0), (A, 2, 0), (B, 2, 1), (A, 3, 1)]
        for address, want_a, want_b in steps:
            load(s, address)
            s.origin.wait_requests(A, want_a)
            got = (len(s.origin.requests_for(A)), len(s.origin.requests_for(B)))
            assert got == (want_a, want_b), "after %s: %s" % (address, got)
        s.wait_colour(e2e.SCREEN_SPOT, RED)
    finally:
        s.close()


def test_typed_addresses_reach_the_server_every_time(binary):
    # Through the address bar: Enter loads the address, and the bar's loss of the
    # focus at the end of that load loads it once more.
    s = session(binary)
    try:
        s.wait_log("^pointer default$")
        # (typed, the page shown before, requests of A and B seen afterwards)
        steps = [("a.example/", GREEN, 2, 0), ("b.example/", RED, 2, 2), ("a.example/", BLUE, 4, 2)]
        for typed, shown, want_a, want_b in steps:
            # The pointer at the window's top slides the view down off the bar.
            s.x("xdotool", "mousemove", *map(str, s.to_screen((190, 20))))
            s.wait_colour(ADDRESS_BAR, (255, 255, 255), tolerance=40)
            s.click(ADDRESS_BAR)
            # Enter acts once the keyboard has slid up.
            wait_not_colour(s, KEYBOARD_TOP, shown)
            time.sleep(0.5)
            s.x("xdotool", "type", "--delay", "20", typed)
            s.x("xdotool", "key", "Return")
            s.origin.wait_requests(A, want_a)
            s.origin.wait_requests(B, want_b)
            time.sleep(0.5)
            got = (len(s.origin.requests_for(A)), len(s.origin.requests_for(B)))
            assert got == (want_a, want_b), "after %s: %s" % (typed, got)
        s.wait_colour(e2e.SCREEN_SPOT, RED)
    finally:
        s.close()


def test_back_and_forward_walk_the_history(binary):
    s = session(binary)
    try:
        s.wait_log("^pointer default$")
        load(s, A)
        load(s, B)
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
    finally:
        s.close()


def test_failed_fetch_is_no_error(binary):
    s = session(binary)
    try:
        s.wait_log("^pointer default$")
        # A 404 page and a host whose connection the origin drops.
        load(s, "http://missing.example/nothing")
        s.origin.add("http://dropped.example/", drop=True)
        load(s, "http://dropped.example/")
        assert not [l for l in s.log() if l.startswith("msgbox")], s.log()
        assert s.proc.poll() is None
    finally:
        s.close()


if __name__ == "__main__":
    e2e.run([
        ("every load reaches the server", test_every_load_reaches_the_server),
        ("typed addresses reach the server every time", test_typed_addresses_reach_the_server_every_time),
        ("back and forward", test_back_and_forward_walk_the_history),
        ("failed fetch is no error", test_failed_fetch_is_no_error),
    ])

"""A load the server holds: the window keeps answering, shows the busy pointer,
and the home button ends the program at once."""

import time

import e2e

FACE_STATUS_BAR = (200, 141)  # painted by the window itself, not by the page


def test_home_button_during_a_hanging_load(binary):
    with e2e.Session(binary) as s:
        busy = s.start_held(10)
        assert "WebKitWebView" in busy.split(), busy
        # The face is painted while the load waits.
        s.wait_not_colour(FACE_STATUS_BAR, (0, 0, 0))
        assert "load finished" not in s.log()
        asked = time.monotonic()
        s.click(e2e.HOME_BUTTON)
        assert s.wait_exit(5) == 0
        assert time.monotonic() - asked < 5
        assert "load finished" not in s.log(), "the server still held the page"


def test_load_inside_a_hanging_load(binary):
    # A second load made while the first still waits runs to its end inside
    # that wait and shows its page.
    with e2e.Session(binary) as s:
        s.origin.add("http://after.example/", colour="#c00000")
        s.start_held(10)
        s.command("load http://after.example/")
        s.origin.wait_requests("http://after.example/", 1)
        s.wait_colour(e2e.SCREEN_SPOT, (192, 0, 0))
        s.click(e2e.HOME_BUTTON)
        assert s.wait_exit(5) == 0


if __name__ == "__main__":
    e2e.run([
        ("home button during a hanging load", test_home_button_during_a_hanging_load),
        ("a load inside a hanging load", test_load_inside_a_hanging_load),
    ])

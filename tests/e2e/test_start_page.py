"""Start-up: the start page's request, where the page shows, and the home button."""

import time

import e2e

AGENT = (
    "Mozilla/5.0 (iPhone; U; CPU iPhone OS 2_1 like Mac OS X; en-us) AppleWebKit/525.18.1 "
    "(KHTML, like Gecko) Version/3.1.1 Mobile/5F136"
)
GREEN = (0, 192, 0)

# Window-relative points and whether the page shows there with the view slid down
# (host box x 32..352, y 210..566; the view is 341 wide, so it must be clipped).
SLID_DOWN = [
    ((34, 212), True),   # top-left corner: the top rows are painted too
    ((350, 212), True),  # top-right corner
    ((34, 564), True),   # bottom-left corner
    ((350, 564), True),  # bottom-right corner
    ((190, 400), True),
    ((360, 400), False),  # right of the box, where the wider view would spill
    ((190, 590), False),  # the toolbar below the box
    ((190, 200), False),  # the address band above it
]


def start(binary):
    s = e2e.Session(binary)
    s.origin.add(e2e.START_PAGE, colour="#00c000")
    return s


def test_start_page_request(binary):
    with start(binary) as s:
        s.start()
        s.origin.wait_requests(e2e.START_PAGE, 1)
        line, host, agent, _ = s.origin.requests_for(e2e.START_PAGE)[0]
        assert line == "GET http://en.m.wikipedia.org/ HTTP/1.1", line
        assert host == "en.m.wikipedia.org", host
        assert agent == AGENT, agent


def test_one_request_in_one_sandboxed_web_process(binary):
    # The web process started with the engine, ahead of the window, is the one
    # the start page loads in: one web process, inside the sandbox, one request.
    with start(binary) as s:
        s.start()
        s.wait_log("^pointer default")
        s.wait_colour((190, 400), GREEN)
        time.sleep(0.5)  # nothing to wait for: no second request may follow
        assert len(s.origin.requests_for(e2e.START_PAGE)) == 1, s.origin.requests
        web = [(name, parent) for _, name, parent in s.processes() if name.startswith("WebKitWebProces")]
        # /proc gives a name its first 15 characters.
        assert web == [("WebKitWebProces", "bwrap")], s.processes()


# (what the user set, what the web process is started with): GL probing and the
# DMA-BUF renderer are off unless the user says otherwise.
ENVIRONMENTS = [
    ({"GDK_GL": None, "WEBKIT_DISABLE_DMABUF_RENDERER": None},
     {"GDK_GL": "disable", "WEBKIT_DISABLE_DMABUF_RENDERER": "1"}),
    ({"GDK_GL": "legacy", "WEBKIT_DISABLE_DMABUF_RENDERER": "0"},
     {"GDK_GL": "legacy", "WEBKIT_DISABLE_DMABUF_RENDERER": "0"}),
]


def test_gl_and_dma_buf_off_unless_the_user_set_them(binary):
    for given, wanted in ENVIRONMENTS:
        with e2e.Session(binary, env=given) as s:
            s.origin.add(e2e.START_PAGE, colour="#00c000")
            s.start()
            s.wait_log("^pointer default")
            web = [pid for pid, name, _ in s.processes() if name.startswith("WebKitWebProces")]
            assert web, s.processes()
            with open("/proc/%d/environ" % web[0], "rb") as f:
                env = dict(v.decode().split("=", 1) for v in f.read().split(b"\0") if b"=" in v)
            got = {k: env.get(k) for k in wanted}
            assert got == wanted, "given %s: %s" % (given, got)
            s.wait_colour((190, 400), GREEN)


def test_page_in_screen_area(binary):
    with start(binary) as s:
        s.start()
        s.wait_log("^pointer default")
        _, _, w, h = s.geometry()
        assert (w, h) == (397, 728), (w, h)
        s.wait_colour((190, 400), GREEN)
        for point, inside in SLID_DOWN:
            seen = s.window_pixel(point)
            near = all(abs(a - b) <= 8 for a, b in zip(seen, GREEN))
            assert near == inside, "at %s: %s (page expected: %s)" % (point, seen, inside)


def test_home_button_ends_with_status_0(binary):
    with start(binary) as s:
        s.start()
        s.wait_log("^pointer default")
        s.click(e2e.HOME_BUTTON)
        assert s.wait_exit(5) == 0
        assert any(l == "window destroyed" for l in s.log())


def test_busy_pointer_covers_the_view(binary):
    with e2e.Session(binary) as s:
        busy = s.start_held(2)
        assert "WebKitWebView" in busy.split(), busy
        assert "GtkEntry" in busy.split(), busy
        s.wait_log("^pointer default", timeout=30)
        log = s.log()
        assert log.index(busy) < log.index("load finished") < log.index("pointer default"), log


if __name__ == "__main__":
    e2e.run([
        ("start page request", test_start_page_request),
        ("one request in one sandboxed web process", test_one_request_in_one_sandboxed_web_process),
        ("GL and DMA-BUF off unless the user set them", test_gl_and_dma_buf_off_unless_the_user_set_them),
        ("page in the screen area", test_page_in_screen_area),
        ("home button", test_home_button_ends_with_status_0),
        ("busy pointer over the view", test_busy_pointer_covers_the_view),
    ])

"""Pages lay out in the width that shows: the view is 20 pixels wider than its
host box, and its vertical scroll bar fills that strip under the phone's frame."""

import e2e

RED, WHITE = (255, 0, 0), (255, 255, 255)
HOST_RIGHT = 32 + 321 - 1  # the host box's last column in the window
ROW = 420  # inside the host box whether the view is slid up or down
REPORT = "http://report.example/"

# (name, the page's own style, its content's width and height, the
# documentElement's clientWidth and clientHeight it must report)
PAGES = [
    ("long", "", "auto", 3000, 321, 415),
    # The horizontal scroll bar takes no height, as before.
    ("wideandlong", "", "1000px", 3000, 321, 415),
    # Nothing to scroll: no bar, as with classic scroll bars.
    ("short", "", "auto", 100, 341, 415),
    # A page's own scroll bar styles do not narrow or hide the view's bar.
    ("thinbars", "::-webkit-scrollbar{width:6px}::-webkit-scrollbar-thumb{background:#00f}", "auto", 3000, 321, 415),
    ("hiddenbars", "::-webkit-scrollbar{display:none}", "auto", 3000, 321, 415),
    ("thinstandard", "html{scrollbar-width:thin}", "auto", 3000, 321, 415),
    ("nobarsstandard", "html{scrollbar-width:none}", "auto", 3000, 321, 415),
]


def sized_page(name, style, width, height):
    # Reports its sizes once laid out, and its scroll position on every scroll.
    return (
        "<!DOCTYPE html><html><head><style>body{margin:0;background:#fff;border-right:4px solid #f00}%s</style>"
        "</head><body><div style='width:%s;height:%dpx'>%s</div><script>"
        "function report(what){new Image().src='%s%s/'+what+'?'+Math.random()}"
        "onload=function(){setTimeout(function(){var d=document.documentElement;"
        "report('size/'+innerWidth+'x'+innerHeight+'/'+d.clientWidth+'x'+d.clientHeight)},100)};"
        "onscroll=function(){report('scroll/'+scrollY)}"
        "</script></body></html>" % (style, width, height, name, REPORT, name)
    ).encode()


def reports(s, name, what):
    prefix = "%s%s/%s/" % (REPORT, name, what)
    with s.origin.lock:
        return [r[3][len(prefix):].split("?")[0] for r in s.origin.requests if r[3].startswith(prefix)]


def wait_report(s, name, what, timeout=20):
    got = e2e.wait_for(lambda: reports(s, name, what),
                       lambda: "%s reported no %s; requests: %r" % (name, what, s.origin.requests), timeout)
    return got[-1]


def session(binary):
    s = e2e.Session(binary)
    s.origin.add(e2e.START_PAGE, colour="#00c000")
    for name, style, width, height, _, _ in PAGES:
        s.origin.add("http://%s.example/" % name, body=sized_page(name, style, width, height))
    s.start()
    s.wait_log("^pointer default$")
    return s


def test_pages_lay_out_in_the_host_width(binary):
    with session(binary) as s:
        for name, _, _, _, client_width, client_height in PAGES:
            s.command("load http://%s.example/" % name)
            size = wait_report(s, name, "size")
            # The view keeps its frame: the window is 341 x 415.
            want = "341x415/%dx%d" % (client_width, client_height)
            assert size == want, "%s: %s, wanted %s" % (name, size, want)


def test_right_border_at_the_host_edge_and_the_wheel_scrolls(binary):
    with session(binary) as s:
        s.command("load http://long.example/")
        wait_report(s, "long", "size")
        s.wait_colour((HOST_RIGHT, ROW), RED)
        # The border is 4 pixels wide and ends at the host box's last column.
        shot = s.screenshot()
        x, y, _, _ = s.geometry()
        row = [shot.pixel(x + c, y + ROW) for c in range(HOST_RIGHT - 4, HOST_RIGHT + 1)]
        assert row == [WHITE] + [RED] * 4, row
        sx, sy = s.to_screen((190, ROW))
        s.x("xdotool", "mousemove", str(sx), str(sy))
        for _ in range(3):
            s.x("xdotool", "click", "5")
        position = int(wait_report(s, "long", "scroll"))
        assert position > 0, position
        # Still laid out in the host box's width once scrolled.
        s.wait_colour((HOST_RIGHT, ROW), RED)
        s.wait_colour((HOST_RIGHT - 4, ROW), WHITE)


if __name__ == "__main__":
    e2e.run([
        ("pages lay out in the host width", test_pages_lay_out_in_the_host_width),
        ("right border at the host edge, and the wheel scrolls", test_right_border_at_the_host_edge_and_the_wheel_scrolls),
    ])

"""No page can trap the phone: print gets no dialog, file and colour pickers and
permission requests get a refusal and no window, script dialogs stay inside the
view, and whatever the page does the home button ends the program at once."""

import time

import e2e

CLICK_PAGE = "<html><body style='margin:0;height:100%%' onclick=\"%s\">%s</body></html>"

# (what the page does, its body, whether the test clicks the page first: the
# pickers open only on a user's gesture)
PAGES = [
    ("print() on load", "<body onload='print()'>p</body>", False),
    ("print() in a loop", "<script>for (;;) print()</script>", False),
    ("alert() before onload", "<script>alert('before onload')</script><body>p</body>", False),
    ("a file input clicked by script",
     CLICK_PAGE % ("document.getElementById('f').click()", "<input type=file id=f>"), True),
    ("a colour input clicked by script",
     CLICK_PAGE % ("document.getElementById('f').click()", "<input type=color id=f>"), True),
    ("a geolocation request",
     "<script>navigator.geolocation.getCurrentPosition(function () {}, function () {})</script>", False),
    ("a notification permission request", CLICK_PAGE % ("Notification.requestPermission()", ""), True),
    ("an endless script loop", "<script>for (;;) {}</script>", False),
]


def windows_of(s):
    out = s.x("xdotool", "search", "--onlyvisible", "--pid", str(s.proc.pid), check=False)
    return sorted(int(w) for w in out.split())


def test_the_home_button_ends_every_page(binary):
    failures = []
    for name, body, click in PAGES:
        s = e2e.Session(binary)
        s.origin.add(e2e.START_PAGE, body=body.encode())
        try:
            s.start()
            s.origin.wait_requests(e2e.START_PAGE, 1)
            time.sleep(1.5)
            if click:
                s.click(e2e.SCREEN_SPOT)
                time.sleep(1.5)
            others = [w for w in windows_of(s) if w != s.window]
            if others:
                names = [s.x("xdotool", "getwindowname", str(w), check=False).strip() for w in others]
                failures.append("%s: other windows mapped: %r" % (name, names))
            asked = time.monotonic()
            s.click(e2e.HOME_BUTTON)
            try:
                status = s.proc.wait(1)
            except Exception:  # noqa: BLE001 - still running
                failures.append("%s: still running 1 s after the home button" % name)
                continue
            if status != 0:
                failures.append("%s: exit status %s" % (name, status))
            if time.monotonic() - asked > 1.0:
                failures.append("%s: ended %.2f s after the home button" % (name, time.monotonic() - asked))
        finally:
            s.close()
    assert not failures, failures


if __name__ == "__main__":
    e2e.run([("the home button ends every page", test_the_home_button_ends_every_page)])

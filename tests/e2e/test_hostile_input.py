"""Hostile input in the address bar and in the search box: no crash, no local file
read, no script run from what was typed, and the home button still ends the
program with status 0."""

import os
import subprocess
import time

import e2e
from address_bar_e2e import ADDRESS_BAR, SEARCH_AREA

BEACON = "beacon.example"  # any request for it means a script ran or a file was read
CANARY = "<script>new Image().src = 'http://%s/file'</script>" % BEACON


def inputs(tmp):
    canary = os.path.join(tmp, "canary.html")
    with open(canary, "w") as f:
        f.write(CANARY)
    # (name, how it gets into the box, the text or bytes)
    return [
        ("javascript:", "type", "javascript:new Image().src='http://%s/js'" % BEACON),
        ("file:///etc/passwd", "type", "file:///etc/passwd"),
        ("a local file with a script", "type", "file://" + canary),
        ("data:", "type", "data:text/html,<script>new Image().src='http://%s/data'</script>" % BEACON),
        ("view-source:", "type", "view-source:http://%s/source" % BEACON),
        ("control characters", "paste", b"c\x01\x02\x07\x08\x1b\x7f\t\r\n\x0b\x0cd.example/\x1f"),
        ("a 1 MB paste", "paste", b"big.example/" + b"x" * (1 << 20)),
        ("a lone surrogate", "paste", b"lone\xed\xa0\x80surrogate.example/\xed\xbf\xbf"),
    ]


def paste(s, data):
    """Owns the clipboard with data, as another program would, and pastes it."""
    owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-target", "UTF8_STRING"],
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             env=dict(os.environ, DISPLAY=s.display.name))
    owner.stdin.write(data)
    owner.stdin.close()
    try:
        time.sleep(0.3)
        s.x("xdotool", "key", "ctrl+v")
        time.sleep(1.0)
    finally:
        owner.kill()
        owner.wait()


def test_hostile_input(binary):
    failures = []
    for box, place in (("address bar", ADDRESS_BAR), ("search box", SEARCH_AREA)):
        with e2e.Session(binary) as s:
            s.origin.add(e2e.START_PAGE, colour="#00c000")
            for name, how, text in inputs(s.tmp):
                case = "%s in the %s" % (name, box)
                if s.proc is None or s.proc.poll() is not None:
                    s.start()
                    s.wait_log("^pointer default$")
                    s.wait_colour(e2e.SCREEN_SPOT, (0, 192, 0))
                else:
                    # The view slid up over the address band: the pointer at the
                    # phone's top brings it down.
                    sx, sy = s.to_screen((190, 20))
                    s.x("xdotool", "mousemove", str(sx), str(sy))
                    time.sleep(0.8)
                s.click(place)
                s.wait_keyboard(up=True)
                loads = len([l for l in s.log() if l == "pointer default"])
                if how == "type":
                    s.x("xdotool", "type", "--delay", "20", text)
                else:
                    paste(s, text)
                s.x("xdotool", "key", "Return")
                # A load, when the box took any text (a paste that is not text
                # leaves it empty, and an empty search loads nothing).
                end = time.monotonic() + 5
                while time.monotonic() < end and s.proc.poll() is None:
                    if len([l for l in s.log() if l == "pointer default"]) > loads:
                        break
                    time.sleep(0.05)
                time.sleep(1.0)
                if s.proc.poll() is not None:
                    failures.append("%s: the program ended with %s" % (case, s.proc.returncode))
                    continue
                hits = [r[0] for r in s.origin.requests if r[1] == BEACON]
                if hits:
                    failures.append("%s: %r" % (case, hits))
                    del s.origin.requests[:]
            if s.proc.poll() is None:
                s.click(e2e.HOME_BUTTON)
                status = s.wait_exit(5)
                if status != 0:
                    failures.append("%s: exit status %s" % (box, status))
    assert not failures, [f[:300] for f in failures]


if __name__ == "__main__":
    e2e.run([("hostile input", test_hostile_input)])

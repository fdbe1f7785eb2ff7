"""A killed web or network process of the engine, during a slow load and after a
load: the wait ends at once, the phone's screen shows a page (ours, the engine's
error page or the page that still lives), and the next typed address loads."""

import os
import time

import e2e
from address_bar_e2e import ADDRESS_BAR

PINK = (255, 192, 255)  # the host box's own colour: no page in front of it
GREEN, BLUE, WHITE = (0, 192, 0), (0, 0, 192), (255, 255, 255)
NEXT = "http://next.example/"

# (the process killed, when, the colour the page area shows after)
CASES = [
    ("WebKitWebProces", "during a slow load", WHITE),  # our page
    ("WebKitWebProces", "after a load", WHITE),  # our page, not the dead page's last frame
    ("WebKitNetworkPr", "during a slow load", WHITE),  # the engine's page for the failed load
    ("WebKitNetworkPr", "after a load", GREEN),  # the page's own process still shows it
]


def descendants(pid):
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as f:
                    ppid = int(f.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            children.setdefault(ppid, []).append(int(entry))
    out, todo = [], [pid]
    while todo:
        p = todo.pop()
        out.append(p)
        todo.extend(children.get(p, []))
    return out[1:]


def processes_named(s, comm, timeout=10):
    end = time.monotonic() + timeout
    while True:
        found = []
        for p in descendants(s.proc.pid):
            try:
                with open("/proc/%d/comm" % p) as f:
                    if f.read().strip() == comm:
                        found.append(p)
            except OSError:
                pass
        if found or time.monotonic() > end:
            return found
        time.sleep(0.05)


def test_a_killed_engine_process(binary):
    failures = []
    for comm, when, colour in CASES:
        case = "%s killed %s" % (comm, when)
        slow = when.startswith("during")
        with e2e.Session(binary) as s:
            s.origin.add(e2e.START_PAGE, colour="#00c000", delay=60 if slow else 0)
            s.origin.add(NEXT, colour="#0000c0")
            s.start()
            if slow:
                s.origin.wait_requests(e2e.START_PAGE, 1)
            else:
                s.wait_log("^pointer default$")
                s.wait_colour(e2e.SCREEN_SPOT, GREEN)
            victims = processes_named(s, comm)
            assert victims, "%s: no %s process" % (case, comm)
            seen = len(s.log())
            killed = time.monotonic()
            for p in victims:
                os.kill(p, 9)
            if slow:
                # The start page's wait ends, and its closing steps with it.
                while not any(l == "pointer default" for l in s.log()[seen:]):
                    if time.monotonic() - killed > 1.0:
                        failures.append("%s: the wait still runs 1 s later: %r" % (case, s.log()[seen:]))
                        break
                    time.sleep(0.01)
            try:
                s.wait_colour(e2e.SCREEN_SPOT, colour, timeout=5)
            except AssertionError as e:
                failures.append("%s: %s" % (case, e))
            shot = s.screenshot()
            x, y = s.to_screen(e2e.SCREEN_SPOT)
            if shot.pixel(x, y) == PINK:
                failures.append("%s: the host box shows, no page" % case)
            # The next address, typed, loads.
            s.click(ADDRESS_BAR)
            s.wait_keyboard(up=True)
            s.x("xdotool", "type", "--delay", "20", "next.example/")
            entered = time.monotonic()
            s.x("xdotool", "key", "Return")
            try:
                s.wait_colour(e2e.SCREEN_SPOT, BLUE, timeout=5 - (time.monotonic() - entered))
            except AssertionError as e:
                failures.append("%s: the next address: %s" % (case, e))
            s.click(e2e.HOME_BUTTON)
            if s.wait_exit(5) != 0:
                failures.append("%s: exit status %s" % (case, s.proc.returncode))
    assert not failures, failures


if __name__ == "__main__":
    e2e.run([("a killed engine process", test_a_killed_engine_process)])

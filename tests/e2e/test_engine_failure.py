"""An engine operation that fails shows the load's failure message; the program
goes on and still ends from the home button."""

import time

import e2e

MESSAGE = "msgbox open icon=warning title=pelmora text=pelmora was unable to load the requested page."


def test_failing_operation_shows_the_message(binary, operation):
    with e2e.Session(binary, fail=operation) as s:
        s.origin.add(e2e.START_PAGE, colour="#00c000")
        s.start()
        s.wait_log("^msgbox open")
        assert s.log().count(MESSAGE) == 1, s.log()
        # The pointer is back to normal before the message shows.
        log = s.log()
        assert log.index("pointer default") < log.index(MESSAGE), log
        dialogs = s.wait_window_named("^pelmora$")
        # Modal: the home button does nothing while the message is up.
        s.click(e2e.HOME_BUTTON)
        time.sleep(1)  # nothing to wait for: the program must stay
        assert s.proc.poll() is None
        # OK (Enter, with the pointer over the message) closes it.
        x, y, w, h = s.geometry(dialogs[0])
        s.x("xdotool", "mousemove", str(x + w // 2), str(y + h // 2))
        s.x("xdotool", "key", "Return")
        s.wait_log("^msgbox closed$")
        s.click(e2e.HOME_BUTTON)
        assert s.wait_exit(10) == 0


def test_fetch_failure_when_nothing_fails(binary):
    # The same start with no failing operation and no server answer for the
    # page shows no message.
    with e2e.Session(binary) as s:
        s.origin.add(e2e.START_PAGE, drop=True)
        s.start()
        s.wait_log("^pointer default$")
        time.sleep(0.5)  # nothing to wait for: no message may follow
        assert not [l for l in s.log() if l.startswith("msgbox")], s.log()
        s.click(e2e.HOME_BUTTON)
        assert s.wait_exit(10) == 0


if __name__ == "__main__":
    e2e.run(
        [("%s fails" % op, lambda b, op=op: test_failing_operation_shows_the_message(b, op))
         for op in ("loadRequest", "setCustomUserAgent", "isLoading")]
        + [("a fetch failure is no engine failure", test_fetch_failure_when_nothing_fails)]
    )

"""The action sheet, the favourites editor and the favourites chooser on GTK: the
plus button raises the sheet in place, its second button answers "Not
implemented." and leaves it up, Cancel lowers it; "Add Bookmark" opens the
editor with the defaults and the first address selected, a save writes
settings.ini (or, when the store cannot be written, says why and keeps the
editor as typed); the book button lists what was saved, a row loads it under the
phone's user agent, and the list outlives a restart."""

import configparser
import os
import shutil
import time

import e2e

AGENT = (
    "Mozilla/5.0 (iPhone; U; CPU iPhone OS 2_1 like Mac OS X; en-us) AppleWebKit/525.18.1 "
    "(KHTML, like Gecko) Version/3.1.1 Mobile/5F136"
)
GREEN, RED = (0, 192, 0), (192, 0, 0)

# Window-relative places, with the panels up.
PLUS = (191, 590)
BOOK = (255, 592)
ADD_BOOKMARK = (182, 405)
HOME_SCREEN = (182, 460)
SHEET_CANCEL = (182, 525)
SAVE = (192, 546)
ROW_TOPS = (42, 94, 142, 188)
CHOOSER_CANCEL = (192, 537)

DEFAULTS = [
    ("pelmora", "http://www.pelmora.example/"),
    ("pelmora Help", "http://www.pelmora.example/help/"),
    ("Apple Developer", "http://developer.apple.com/safari/"),
    ("FC Barcelona", "http://www.fcbarcelona.com/"),
]


def row(k):
    return (132, 282 + ROW_TOPS[k] + 14)


SHEET = e2e.PanelPicture("actionsheet.jpg", (32, 360), 210)
# The editor's and the chooser's boxes and labels carry text over their fields.
EDITOR = e2e.PanelPicture("favseditor.jpg", (32, 214), 356)
CHOOSER = e2e.PanelPicture("favschooser.jpg", (32, 282), 286)


def session(binary):
    s = e2e.Session(binary)
    s.origin.add(e2e.START_PAGE, colour="#00c000")
    return s


def started(s):
    lines = len(s.log())
    s.start()
    s.wait_log("^pointer default$", count=len([l for l in s.log()[:lines] if l == "pointer default"]) + 1)
    s.wait_colour(e2e.SCREEN_SPOT, GREEN)
    return s


def settings_path(s):
    return os.path.join(s.tmp, "config", "pelmora", "settings.ini")


def stored(s):
    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str
    ini.read(settings_path(s))
    return dict(ini["Favs"]) if ini.has_section("Favs") else {}


def sweep_pointer(s, points):
    """Moves the pointer over the phone as a person does while a panel slides."""
    for p in points:
        sx, sy = s.to_screen(p)
        s.x("xdotool", "mousemove", str(sx), str(sy))


def dismiss(s):
    """Closes the message box showing: OK with the pointer over it, as a person does."""
    x, y, w, h = s.geometry(s.wait_window_named("^pelmora$")[0])
    s.x("xdotool", "mousemove", str(x + w // 2), str(y + h // 2))
    s.x("xdotool", "key", "Return")


def new_lines(s, since):
    return s.log()[since:]


def wait_new(s, pattern, since, timeout=20):
    e2e.wait_for(lambda: pattern in new_lines(s, since),
                 lambda: "no %r in the log since line %d: %r" % (pattern, since, new_lines(s, since)), timeout)


def test_the_sheet_rises_in_place_answers_and_goes_down(binary):
    with session(binary) as s:
        started(s)
        since = len(s.log())
        s.click(PLUS)
        # A click at once where the second button comes to stand: it lands on the
        # page, on the rising sheet, or on the button, which answers while the
        # sheet waits; the pointer moves on meanwhile.
        s.click(HOME_SCREEN)
        sweep_pointer(s, [(100, 450), (250, 480), (300, 520), (182, 470)])
        end = time.monotonic() + 10
        while SHEET.match(s) <= 0.95:
            if "msgbox open icon=info title=pelmora text=Not implemented." in new_lines(s, since):
                dismiss(s)
                wait_new(s, "msgbox closed", since)
                since = len(s.log())
            assert time.monotonic() < end, "the sheet did not rise: %r" % new_lines(s, since)
            time.sleep(0.1)
        s.save_screenshot(os.path.join(s.tmp, "sheet-up.png"))
        time.sleep(0.3)  # nothing to wait for: the sheet must stay
        assert SHEET.match(s) > 0.95, "the sheet went down again"

        for _ in range(2):  # on every click, and the sheet stays up
            since = len(s.log())
            s.click(HOME_SCREEN)
            wait_new(s, "msgbox open icon=info title=pelmora text=Not implemented.", since)
            dismiss(s)
            wait_new(s, "msgbox closed", since)
            assert SHEET.match(s) > 0.95, "the sheet went down"

        s.click(SHEET_CANCEL)
        SHEET.wait(s, up=False)
        s.wait_colour((190, 500), GREEN)
        assert [r[3] for r in s.origin.requests] == [e2e.START_PAGE], s.origin.requests
        assert not os.path.exists(settings_path(s))


def test_save_then_choose_and_after_a_restart(binary):
    with session(binary) as s:
        saved = "http://saved.example/fav"
        s.origin.add(saved, colour="#c00000")
        started(s)
        since = len(s.log())
        s.click(PLUS)
        SHEET.wait(s, up=True)
        s.click(ADD_BOOKMARK)
        sweep_pointer(s, [(120, 300), (260, 420), (192, 480)])
        SHEET.wait(s, up=False)
        EDITOR.wait(s, up=True, share_up=0.85)
        # Filled with the defaults; the first address selected whole.
        lines = new_lines(s, since)
        for k, (name, url) in enumerate(DEFAULTS):
            assert "text txtFavURL(%d)=%s sel=0+0" % (k, url) in lines, lines
            assert "text txtFavName(%d)=%s sel=0+0" % (k, name) in lines, lines
        wait_new(s, "text txtFavURL(0)=%s sel=0+%d" % (DEFAULTS[0][1], len(DEFAULTS[0][1])), since)

        # Typed text replaces the selection; Tab selects the title next.
        s.x("xdotool", "type", "--delay", "20", "saved.example/fav")
        s.x("xdotool", "key", "Tab")
        wait_new(s, "text txtFavName(0)=%s sel=0+%d" % (DEFAULTS[0][0], len(DEFAULTS[0][0])), since)
        s.x("xdotool", "type", "--delay", "20", "Saved Title")
        since = len(s.log())
        s.click(SAVE)
        sweep_pointer(s, [(190, 300), (190, 450)])
        wait_new(s, "visible picAddFavs=0", since)  # the slide has ended
        EDITOR.wait(s, up=False)
        want = {"Fav_URL_0": saved, "Fav_Name_0": "Saved Title"}
        for k in range(1, 4):
            want["Fav_URL_%d" % k] = DEFAULTS[k][1]
            want["Fav_Name_%d" % k] = DEFAULTS[k][0]
        assert stored(s) == want, stored(s)

        # The chooser lists the saved title; its row loads the address.
        since = len(s.log())
        s.click(BOOK)
        wait_new(s, "caption Label1(0)=Saved Title", since)
        CHOOSER.wait(s, up=True, share_up=0.85)
        s.save_screenshot(os.path.join(s.tmp, "chooser-up.png"))
        s.click(row(0))
        wait_new(s, "visible picChooseFavs=0", since)
        s.origin.wait_requests(saved, 1)
        line, host, agent, _ = s.origin.requests_for(saved)[0]
        assert line == "GET %s HTTP/1.1" % saved, line
        assert host == "saved.example", host
        assert agent == AGENT, agent
        assert "text Text1=%s sel=0+0" % saved in new_lines(s, since), new_lines(s, since)
        CHOOSER.wait(s, up=False)
        s.wait_colour(e2e.SCREEN_SPOT, RED)
        time.sleep(0.5)  # nothing to wait for: no second request may follow
        assert len(s.origin.requests_for(saved)) == 1, s.origin.requests

        # The home button ends the program; the next run lists the same.
        s.click(e2e.HOME_BUTTON)
        assert s.wait_exit(10) == 0
        started(s)
        since = len(s.log())
        s.click(BOOK)
        wait_new(s, "caption Label1(0)=Saved Title", since)
        for k in range(1, 4):
            wait_new(s, "caption Label1(%d)=%s" % (k, DEFAULTS[k][0]), since)
        CHOOSER.wait(s, up=True, share_up=0.85)
        s.click(CHOOSER_CANCEL)
        CHOOSER.wait(s, up=False)


def test_typed_at_once_while_the_editor_rises(binary):
    """Keys typed as soon as the editor starts to rise go into its boxes: the
    address replaces the first one, Tab moves to the first title."""
    with session(binary) as s:
        started(s)
        s.click(PLUS)
        SHEET.wait(s, up=True)
        since = len(s.log())
        s.click(ADD_BOOKMARK)
        sweep_pointer(s, [(120, 300), (260, 420)])
        wait_new(s, "visible picAddFavs=1", since)
        s.x("xdotool", "type", "--delay", "20", "my.example/page\tMy page")
        sweep_pointer(s, [(192, 480)])
        EDITOR.wait(s, up=True, share_up=0.85)
        since = len(s.log())
        s.click(SAVE)
        wait_new(s, "visible picAddFavs=0", since)
        got = stored(s)
        assert (got.get("Fav_URL_0"), got.get("Fav_Name_0")) == ("http://my.example/page", "My page"), got
        for k in range(1, 4):
            assert (got.get("Fav_URL_%d" % k), got.get("Fav_Name_%d" % k)) == (DEFAULTS[k][1], DEFAULTS[k][0]), got


def test_a_save_the_store_refuses_keeps_the_editor(binary):
    with session(binary) as s:
        started(s)
        # settings.ini as a directory: the store cannot replace it.
        os.makedirs(settings_path(s))
        s.click(PLUS)
        SHEET.wait(s, up=True)
        since = len(s.log())
        s.click(ADD_BOOKMARK)
        EDITOR.wait(s, up=True, share_up=0.85)
        # The first address box has the focus once the editor is up.
        wait_new(s, "text txtFavURL(0)=%s sel=0+%d" % (DEFAULTS[0][1], len(DEFAULTS[0][1])), since)
        s.x("xdotool", "type", "--delay", "20", "kept.example/")
        s.click(SAVE)
        message = e2e.wait_for(lambda: [l for l in new_lines(s, since) if l.startswith("msgbox open")],
                               lambda: new_lines(s, since))[0]
        assert message.startswith("msgbox open icon=warning title=pelmora text=Favourites 1 to 4 were not saved: "), message
        assert settings_path(s) in message, message
        dismiss(s)
        wait_new(s, "msgbox closed", since)
        time.sleep(0.3)  # nothing to wait for: the editor must stay
        assert EDITOR.match(s) > 0.85, "the editor went down"

        # Once the store can be written, the same boxes save.
        shutil.rmtree(settings_path(s))
        s.click(SAVE)
        EDITOR.wait(s, up=False)
        assert stored(s).get("Fav_URL_0") == "http://kept.example/", stored(s)
        assert stored(s).get("Fav_Name_0") == DEFAULTS[0][0], stored(s)


if __name__ == "__main__":
    e2e.run([
        ("the sheet rises in place, answers and goes down", test_the_sheet_rises_in_place_answers_and_goes_down),
        ("save, then choose, and after a restart", test_save_then_choose_and_after_a_restart),
        ("typed at once while the editor rises", test_typed_at_once_while_the_editor_rises),
        ("a save the store refuses keeps the editor", test_a_save_the_store_refuses_keeps_the_editor),
    ])

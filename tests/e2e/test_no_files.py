"""The engine writes no files: after runs that use localStorage, cookies, HSTS
and a cacheable resource, the data and cache directories hold nothing, and
localStorage does not survive a restart."""

import os

import e2e

PAGE = b"""<!DOCTYPE html><html><head><link rel=stylesheet href="/style.css"></head>
<body onload="var n = localStorage.getItem('runs'); localStorage.setItem('runs', (+n || 0) + 1);
document.cookie = 'page=1; max-age=999999'; new Image().src = '/seen?' + n;">p</body></html>"""


def contents(root):
    found = []
    for parent, dirs, files in os.walk(root):
        found += [os.path.relpath(os.path.join(parent, n), root) for n in dirs + files]
    return sorted(found)


def test_nothing_stays_behind(binary):
    s = e2e.Session(binary)
    s.origin.add(e2e.START_PAGE, body=PAGE,
                 headers={"Set-Cookie": "server=1; Max-Age=999999", "Strict-Transport-Security": "max-age=999999"})
    s.origin.add(e2e.START_PAGE + "style.css", body=b"body{background:#0c0}",
                 headers={"Cache-Control": "max-age=999999"})
    try:
        for run in range(2):
            s.start()
            s.origin.wait_requests(e2e.START_PAGE + "seen?null", run + 1)
            s.click(e2e.HOME_BUTTON)
            assert s.wait_exit(5) == 0
        seen = [r[3] for r in s.origin.requests if "/seen?" in r[3]]
        assert seen == [e2e.START_PAGE + "seen?null"] * 2, "localStorage survived: %r" % seen
        for d in ("data", "cache"):
            left = contents(os.path.join(s.tmp, d))
            assert not left, "$XDG_%s_HOME holds %r" % (d.upper(), left)
    finally:
        s.close()


if __name__ == "__main__":
    e2e.run([("nothing stays behind", test_nothing_stays_behind)])

"""End-to-end harness: a local origin server, an X server of the test's own, and
the program under test (pelmora_e2e: the program with the test harness) driven
through X input and the harness's control channel, and watched through its log.

The server is the origin for every http:// address: the program reaches it
through http_proxy, so it sees absolute-form request lines and the real Host.
"""

import http.server
import os
import re
import shutil
import signal
import socketserver
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

# Window-relative places on the phone's face.
HOME_BUTTON = (192, 661)
BACK_BUTTON = (66, 592)
FORWARD_BUTTON = (134, 594)
SCREEN_SPOT = (190, 420)  # inside the page area whether the view is slid up or down
START_PAGE = "http://en.m.wikipedia.org/"
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def wait_for(condition, what, timeout=20, interval=0.05):
    """Polls condition until it answers something true, and answers that. After
    timeout seconds: AssertionError with what (called, if it is a function)."""
    end = time.monotonic() + timeout
    while True:
        got = condition()
        if got:
            return got
        if time.monotonic() > end:
            raise AssertionError(what() if callable(what) else what)
        time.sleep(interval)


def near(seen, colour, tolerance=8):
    return all(abs(a - b) <= tolerance for a, b in zip(seen, colour))


def page_html(colour, title="page"):
    return (
        "<!DOCTYPE html><html><head><title>%s</title>"
        "<style>html,body{margin:0;height:100%%;background:%s}</style></head>"
        "<body></body></html>" % (title, colour)
    ).encode()


class Page:
    def __init__(self, body, status=200, headers=None, delay=0.0, drop=False):
        self.body = body
        self.drop = drop  # close the connection without an answer
        self.status = status
        self.headers = headers or {}
        self.delay = delay


class Origin:
    """The origin server. Pages are keyed by absolute address; anything else gets 404."""

    def __init__(self, log_path=None):
        self.log_path = log_path  # one line a request, kept with PELMORA_E2E_KEEP
        self.pages = {}
        self.requests = []  # (request line, Host, User-Agent, absolute address)
        self.times = []  # when each request arrived (time.monotonic())
        self.lock = threading.Condition()
        origin = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def do_GET(self):
                address = self.path
                if not address.startswith("http://"):
                    address = "http://%s%s" % (self.headers.get("Host", ""), self.path)
                with origin.lock:
                    origin.times.append(time.monotonic())
                    origin.requests.append(
                        (self.requestline, self.headers.get("Host"), self.headers.get("User-Agent"), address)
                    )
                    origin.lock.notify_all()
                    page = origin.pages.get(address)
                    if origin.log_path:
                        with open(origin.log_path, "a") as log:
                            log.write("%s | Host: %s | User-Agent: %s\n" % origin.requests[-1][:3])
                if page and page.delay:
                    end = time.monotonic() + page.delay
                    while time.monotonic() < end and not origin.stopping:
                        time.sleep(0.05)
                if page is None:
                    page = Page(b"not here", status=404)
                if page.drop:
                    self.close_connection = True
                    return
                try:
                    self.send_response(page.status)
                    self.send_header("Content-Type", "text/html; charset=utf-8")
                    self.send_header("Content-Length", str(len(page.body)))
                    for k, v in page.headers.items():
                        self.send_header(k, v)
                    self.end_headers()
                    self.wfile.write(page.body)
                except (BrokenPipeError, ConnectionResetError):
                    pass

        class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
            daemon_threads = True
            allow_reuse_address = True

        self.stopping = False
        self.httpd = Server(("127.0.0.1", 0), Handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def add(self, address, colour=None, body=None, **kw):
        self.pages[address] = Page(body if body is not None else page_html(colour or "#ffffff"), **kw)

    def requests_for(self, address):
        with self.lock:
            return [r for r in self.requests if r[3] == address]

    def wait_requests(self, address, count, timeout=20):
        end = time.monotonic() + timeout
        with self.lock:
            while len([r for r in self.requests if r[3] == address]) < count:
                left = end - time.monotonic()
                if left <= 0:
                    raise AssertionError(
                        "%s requested %d times, wanted %d; requests: %r"
                        % (address, len([r for r in self.requests if r[3] == address]), count, self.requests)
                    )
                self.lock.wait(left)

    def stop(self):
        self.stopping = True
        self.httpd.shutdown()
        self.httpd.server_close()


class Display:
    """An Xvfb server of the test's own: parallel tests never share a screen."""

    def __init__(self, width=1280, height=1024):
        r, w = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", "%dx%dx24" % (width, height), "-nolisten", "tcp"],
            pass_fds=(w,),
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(w)
        data = b""
        with os.fdopen(r, "rb") as f:
            while not data.endswith(b"\n"):
                chunk = f.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb did not start")
                data += chunk
        self.name = ":" + data.decode().strip()

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()


class PanelPicture:
    """Sample points of a panel's picture, and where the panel stands when up."""

    def __init__(self, name, top_left, rows):
        self.name = name
        self.top_left = top_left
        self.rows = rows  # the picture's rows that show when up
        self._samples = None

    def samples(self):
        """(x, y, colour) on a grid over the picture, in the picture's pixels."""
        if self._samples is None:
            shot = Screenshot(subprocess.run(["convert", os.path.join(ASSETS, self.name), "-depth", "8", "ppm:-"],
                                             capture_output=True, check=True).stdout)
            self._samples = [(x, y, shot.pixel(x, y)) for y in range(3, self.rows, 7) for x in range(3, shot.width, 7)]
        return self._samples

    def match(self, s):
        """The share of the sample points that the screen shows in place."""
        shot = s.screenshot()
        wx, wy = s.to_screen(self.top_left)
        samples = self.samples()
        return sum(near(shot.pixel(wx + x, wy + y), colour, 16) for x, y, colour in samples) / len(samples)

    def wait(self, s, up, timeout=10, share_up=0.95):
        share = [0.0]

        def there():
            share[0] = self.match(s)
            return share[0] > share_up if up else share[0] < 0.2

        wait_for(there, lambda: "%s is not %s: %.2f of it in place" % (self.name, "up" if up else "down", share[0]),
                 timeout, interval=0.1)
        return share[0]


KEYBOARD = PanelPicture("keyboard.jpg", (32, 355), 215)  # 215 of its 216 rows show


class Screenshot:
    def __init__(self, ppm):
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        self.width, self.height = int(m.group(1)), int(m.group(2))
        self.data = ppm[m.end():]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


class Session:
    """One run of the program on its own display, against its own origin server.
    As a context manager it ends the program and cleans up on the way out:

        with e2e.Session(binary) as s:
            s.origin.add(...)
            s.start()
    """

    def __init__(self, binary, fail=None, env=None):
        self.binary = binary
        self.fail = fail  # engine operations that answer E_FAIL, comma-separated
        self.extra_env = env or {}  # a value None: the variable is not set
        self.tmp = tempfile.mkdtemp(prefix="pelmora-e2e-")
        self.origin = Origin(os.path.join(self.tmp, "requests.log"))
        self.display = Display()
        self.proc = None
        self.log_path = os.path.join(self.tmp, "test.log")
        self.fifo = os.path.join(self.tmp, "control")
        os.mkfifo(self.fifo)

    # -- environment --
    def env(self):
        env = {k: v for k, v in os.environ.items() if k not in ("XDG_CURRENT_DESKTOP", "WAYLAND_DISPLAY")}
        env.update(
            DISPLAY=self.display.name,
            http_proxy="http://127.0.0.1:%d" % self.origin.port,
            no_proxy="localhost,127.0.0.1,::1",
            XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
            XDG_CACHE_HOME=os.path.join(self.tmp, "cache"),
            XDG_DATA_HOME=os.path.join(self.tmp, "data"),
            XDG_RUNTIME_DIR=os.path.join(self.tmp, "run"),
            NO_AT_BRIDGE="1",
        )
        env.pop("https_proxy", None)
        env.update(self.extra_env)
        # None in the extra environment: the variable is not set at all.
        env = {k: v for k, v in env.items() if v is not None}
        for d in ("config", "cache", "data", "run"):
            os.makedirs(os.path.join(self.tmp, d), mode=0o700, exist_ok=True)
        return env

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def start(self, settled=False):
        """Starts the program and waits for its window; settled: and for the start
        page's load to end."""
        self.stderr = open(os.path.join(self.tmp, "stderr.txt"), "wb")
        args = [self.binary, "--log", self.log_path, "--control", self.fifo]
        if self.fail:
            args += ["--fail", self.fail]
        self.proc = subprocess.Popen(args, env=self.env(), stdout=self.stderr, stderr=self.stderr)
        self.window = self.find_window()
        if settled:
            self.wait_log("^pointer default$")
        return self

    def start_held(self, delay):
        """Starts with the start page held back by the server for delay seconds;
        answers the busy pointer's log line once the page is asked for and the pointer shows."""
        self.origin.add(START_PAGE, colour="#00c000", delay=delay)
        self.start()
        self.origin.wait_requests(START_PAGE, 1)
        return self.wait_log("^pointer wait over")[0]

    # -- the program's side --
    def log(self):
        try:
            with open(self.log_path) as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def wait_log(self, pattern, timeout=20, count=1):
        def hits():
            found = [l for l in self.log() if re.search(pattern, l)]
            if len(found) >= count:
                return found
            if self.proc.poll() is not None:
                raise AssertionError("the program ended (%s) before %r: %r" % (self.proc.returncode, pattern, self.log()))
            return None

        return wait_for(hits, lambda: "no %r %d times in the log: %r" % (pattern, count, self.log()), timeout)

    def command(self, line):
        with open(self.fifo, "w") as f:
            f.write(line + "\n")

    def load(self, address):
        """Loads through the control channel; returns once the load has given the pointer back."""
        done = len([l for l in self.log() if l == "pointer default"])
        self.command("load " + address)
        self.wait_log("^pointer default$", count=done + 1)

    def processes(self):
        """(pid, name, parent's name) of every process below the program's."""
        parent, name = {}, {}
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/stat" % entry) as f:
                    stat = f.read()
            except OSError:
                continue
            pid = int(entry)
            name[pid] = stat[stat.index("(") + 1 : stat.rindex(")")]
            parent[pid] = int(stat.rsplit(")", 1)[1].split()[1])
        below, todo = [], [self.proc.pid]
        while todo:
            p = todo.pop()
            for c in [c for c, pp in parent.items() if pp == p]:
                below.append((c, name[c], name.get(p)))
                todo.append(c)
        return below

    def wait_exit(self, timeout):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program is still running after %ss" % timeout)

    # -- X --
    def x(self, *args, check=True):
        env = dict(os.environ, DISPLAY=self.display.name)
        r = subprocess.run(list(args), env=env, capture_output=True, timeout=30)
        if check and r.returncode != 0:
            raise AssertionError("%s failed: %s" % (args, r.stderr.decode()))
        return r.stdout.decode()

    def windows_named(self, name):
        out = self.x("xdotool", "search", "--onlyvisible", "--name", name, check=False)
        return [int(w) for w in out.split()]

    def find_window(self, timeout=20):
        def window():
            if self.proc.poll() is not None:
                raise AssertionError("the program ended early: %s" % self.proc.returncode)
            out = self.x("xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid), check=False)
            for wid in out.split():
                g = self.geometry(int(wid))
                if g and g[2] == 397 and g[3] == 728:
                    return int(wid)
            return None

        return wait_for(window, "no 397 x 728 window of the program appeared", timeout, interval=0.1)

    def geometry(self, wid=None):
        out = self.x("xdotool", "getwindowgeometry", "--shell", str(wid or self.window), check=False)
        vals = dict(l.split("=", 1) for l in out.split() if "=" in l)
        try:
            return int(vals["X"]), int(vals["Y"]), int(vals["WIDTH"]), int(vals["HEIGHT"])
        except KeyError:
            return None

    def to_screen(self, point):
        x, y, _, _ = self.geometry()
        return x + point[0], y + point[1]

    def pointer(self, point):
        sx, sy = self.to_screen(point)
        self.x("xdotool", "mousemove", "--sync", str(sx), str(sy))

    def pointer_away(self):
        self.x("xdotool", "mousemove", "--sync", "2", "2")

    def click(self, point):
        sx, sy = self.to_screen(point)
        # XTEST input is processed in order: the move lands before the press.
        self.x("xdotool", "mousemove", str(sx), str(sy), "click", "1")

    def screenshot(self):
        env = dict(os.environ, DISPLAY=self.display.name)
        r = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=env, capture_output=True, timeout=30)
        if r.returncode != 0:
            raise AssertionError("import failed: %s" % r.stderr.decode())
        return Screenshot(r.stdout)

    def save_screenshot(self, path):
        self.x("import", "-window", "root", path)

    def window_pixel(self, point):
        sx, sy = self.to_screen(point)
        return self.screenshot().pixel(sx, sy)

    def wait_colour(self, point, colour, timeout=20, tolerance=8):
        seen = [None]

        def shows():
            seen[0] = self.window_pixel(point)
            return near(seen[0], colour, tolerance)

        wait_for(shows, lambda: "pixel at %s is %s, not %s" % (point, seen[0], colour), timeout, interval=0.1)

    def wait_not_colour(self, point, colour, timeout=20):
        wait_for(lambda: self.window_pixel(point) != colour, "still %s at %s" % (colour, point), timeout)

    def wait_keyboard(self, up, timeout=10):
        KEYBOARD.wait(self, up, timeout)

    def wait_window_named(self, name, timeout=20):
        """The ids of the visible windows titled name, once there is one."""
        return wait_for(lambda: self.windows_named(name), "no window titled %r" % name, timeout, interval=0.1)

    def close(self):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.origin.stop()
        self.display.stop()
        if os.environ.get("PELMORA_E2E_KEEP"):
            print("kept", self.tmp)
        else:
            shutil.rmtree(self.tmp, ignore_errors=True)


def run(tests):
    """Runs each (name, function(binary)) and prints the tally; exit status 1 on a failure."""
    binary = sys.argv[1]
    passed = failed = 0
    for name, test in tests:
        try:
            test(binary)
            print("ok", name)
            passed += 1
        except Exception as e:  # noqa: BLE001 - every failure is reported the same way
            print("FAIL", name, "-", e)
            failed += 1
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)

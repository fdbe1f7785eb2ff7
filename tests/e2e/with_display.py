"""Runs a command on an X server of its own, in a private XDG environment:
with_display.py COMMAND [ARGS...]"""

import os
import shutil
import subprocess
import sys
import tempfile

import e2e

display = e2e.Display()
home = tempfile.mkdtemp(prefix="pelmora-display-")
try:
    env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP")}
    env.update(DISPLAY=display.name, NO_AT_BRIDGE="1")
    for name in ("config", "cache", "data", "run"):
        path = os.path.join(home, name)
        os.makedirs(path, mode=0o700)
        env["XDG_%s_HOME" % name.upper() if name != "run" else "XDG_RUNTIME_DIR"] = path
    status = subprocess.call(sys.argv[1:], env=env)
finally:
    display.stop()
    shutil.rmtree(home, ignore_errors=True)
sys.exit(status)

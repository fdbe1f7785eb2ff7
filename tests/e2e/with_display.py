"""Runs a command on an X server of its own: with_display.py COMMAND [ARGS...]"""

import os
import subprocess
import sys

import e2e

display = e2e.Display()
try:
    env = {k: v for k, v in os.environ.items() if k != "WAYLAND_DISPLAY"}
    env.update(DISPLAY=display.name, NO_AT_BRIDGE="1")
    status = subprocess.call(sys.argv[1:], env=env)
finally:
    display.stop()
sys.exit(status)

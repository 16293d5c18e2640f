"""Time from process start to the frame and to the ready workbench in the desktop window.

Run under Xvfb with a true-colour screen: starts the host executable with a fresh home folder
each time, reads the window's pixels until the window shows anything (the black screen turns
light), until the frame is painted (the activity bar's edge and the menu titles) and until the
workbench is ready (results badge, chart and diagram drawn as they stay), then closes it.
Prints {"window": [...], "workbench": [...], "ready": [...]} in milliseconds as JSON.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from window_pixels import Screen, watch_start

# How long the result regions must stay unchanged after the frame to count as drawn for good.
SETTLE_SECONDS = 2


def one_run(executable, screen):
    home = tempfile.mkdtemp(prefix='quorvel-bench-')
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=f'{home}/data', XDG_CACHE_HOME=f'{home}/cache',
               XDG_CONFIG_HOME=f'{home}/config')
    start = time.monotonic()
    process = subprocess.Popen([executable], env=env)
    try:
        return watch_start(screen, process, SETTLE_SECONDS, start)
    finally:
        process.terminate()
        process.wait()
        shutil.rmtree(home, ignore_errors=True)


def main():
    executable, loads = sys.argv[1], int(sys.argv[2])
    screen = Screen()
    runs = [one_run(executable, screen) for _ in range(loads)]
    print(json.dumps({event: [run[event] for run in runs]
                      for event in ('window', 'workbench', 'ready')}))


main()

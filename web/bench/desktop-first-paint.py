"""Time from process start to the first paint of the workbench in the desktop window.

Run under Xvfb with a true-colour screen: starts the host executable with a fresh home folder
each time, reads the window's pixels until the window shows anything (the black screen turns
light) and until the workbench shows (the activity bar's edge and the menu titles), then closes
it. Prints {"window": [...], "workbench": [...]} in milliseconds as JSON.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from window_pixels import Screen, shows_window, shows_workbench


def one_run(executable, screen):
    """(ms until the window shows, ms until the workbench shows)"""
    home = tempfile.mkdtemp(prefix='quorvel-bench-')
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=f'{home}/data', XDG_CACHE_HOME=f'{home}/cache',
               XDG_CONFIG_HOME=f'{home}/config')
    start = time.monotonic()
    process = subprocess.Popen([executable], env=env)
    shown = None
    try:
        while time.monotonic() - start < 60:
            rows = screen.rows()
            elapsed = (time.monotonic() - start) * 1000
            if shown is None and shows_window(rows):
                shown = elapsed
            if shows_workbench(rows):
                return shown if shown is not None else elapsed, elapsed
            time.sleep(0.005)
        raise RuntimeError('the workbench did not show within 60 s')
    finally:
        process.terminate()
        process.wait()
        shutil.rmtree(home, ignore_errors=True)


def main():
    executable, loads = sys.argv[1], int(sys.argv[2])
    screen = Screen()
    runs = [one_run(executable, screen) for _ in range(loads)]
    print(json.dumps({'window': [w for w, _ in runs], 'workbench': [p for _, p in runs]}))


main()

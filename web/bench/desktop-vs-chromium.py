"""The desktop window against Chromium in app mode on the same built page, run after run.

Run under Xvfb with a true-colour screen and no window manager:

    python3 desktop-vs-chromium.py RUNS URL NAME=EXECUTABLE [NAME=EXECUTABLE ...]

Each round starts every desktop executable and Chromium (`--app=URL`) once, in an order that
turns each round, each with a fresh home folder and profile. For each start it records the time
from process start until the window shows anything, until the frame is painted (the activity
bar's edge and the menu titles) and until the workbench is ready (results badge, chart and
diagram drawn as they stay; see window_pixels.watch_start), then, 5 s after the frame, the
proportional set size (PSS) of the whole process tree: the process started and its
descendants, and helpers that left the tree but name the fresh home in their command line
(Chromium's crash handlers). PSS splits each shared page among every process that maps it, also
those outside the tree (another browser on the same machine lowers Chromium's figure), so the
tree's resident pages are also counted once each on their own ("alone": the memory the tree
holds if nothing else ran). Prints
{name: [{"window", "workbench", "ready", "pss", "alone", "processes": {kind: pss}}]} as JSON;
times in ms, sizes in KiB.
"""
import array
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from window_pixels import Screen, shows_window, watch_start

SETTLE_SECONDS = 5
CHROMIUM = '/usr/bin/chromium'
# A first start of a browser on a new profile, as a user would get it, less the background
# work that this network-less machine cannot do. `--no-sandbox` because the benchmark runs as
# root; `--test-type` drops the bar that warns about it, which would move the page down.
CHROMIUM_FLAGS = [
    '--no-sandbox', '--test-type', '--no-first-run', '--no-default-browser-check',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--window-position=0,0', '--window-size=800,600',
]


def read(path):
    try:
        with open(path, 'rb') as file:
            return file.read()
    except OSError:
        return b''


def all_processes():
    """{pid: (parent pid, command line)} of every process."""
    found = {}
    for name in os.listdir('/proc'):
        if not name.isdigit():
            continue
        stat = read(f'/proc/{name}/stat')
        # The command name may hold blanks and brackets: the fields follow the last ')'.
        fields = stat[stat.rfind(b')') + 2:].split()
        if len(fields) > 1:
            found[int(name)] = (int(fields[1]), read(f'/proc/{name}/cmdline'))
    return found


def process_tree(root, home):
    """{pid: command line} of the started process, its helpers and all their descendants."""
    processes = all_processes()
    tree = {root}
    marker = home.encode()
    tree.update(pid for pid, (_, command) in processes.items() if marker in command)
    grown = True
    while grown:
        children = {pid for pid, (parent, _) in processes.items() if parent in tree} - tree
        tree |= children
        grown = bool(children)
    return {pid: processes[pid][1] for pid in tree if pid in processes}


def kind_of(command):
    """A short name for a process: Chromium's process type, else the program's file name."""
    # Chromium rewrites its command lines into one blank-separated text.
    text = command.replace(b'\0', b' ').decode(errors='replace')
    for option in ('--utility-sub-type=', '--type='):
        found = re.search(re.escape(option) + r'(\S+)', text)
        if found:
            return found.group(1).split('.')[0]
    name = os.path.basename(text.split(' ', 1)[0])
    return 'browser' if name == 'chromium' else name


PAGE_BYTES = os.sysconf('SC_PAGE_SIZE')
PAGE_KIB = PAGE_BYTES // 1024
PRESENT, FRAME_MASK = 1 << 63, (1 << 55) - 1


def resident_frames(pid):
    """The physical page frames that the process has in memory (needs root to see them)."""
    frames = set()
    region = None
    try:
        with open(f'/proc/{pid}/smaps') as smaps, open(f'/proc/{pid}/pagemap', 'rb') as pagemap:
            for line in smaps:
                if '-' in line.split(' ', 1)[0]:
                    start, stop = (int(bound, 16) for bound in line.split(' ', 1)[0].split('-'))
                    region = (start, stop)
                elif line.startswith('Rss:') and int(line.split()[1]) > 0 and region:
                    # Only regions with resident pages: reservations of many GiB have none.
                    first, count = region[0] // PAGE_BYTES, (region[1] - region[0]) // PAGE_BYTES
                    pagemap.seek(first * 8)
                    entries = array.array('Q', pagemap.read(count * 8))
                    frames.update(e & FRAME_MASK for e in entries if e & PRESENT)
    except OSError:
        pass
    frames.discard(0)  # frame numbers read as 0 without the right to see them
    return frames


def pss_kib(pid):
    for line in read(f'/proc/{pid}/smaps_rollup').decode().splitlines():
        if line.startswith('Pss:'):
            return int(line.split()[1])
    return 0


def start_time(pid):
    """The process's start time, which tells it from a later process given the same id."""
    stat = read(f'/proc/{pid}/stat')
    fields = stat[stat.rfind(b')') + 2:].split()
    return fields[19] if len(fields) > 19 and fields[0] != b'Z' else None


def end(process, tree):
    """Ends the processes this start made: the one started first, then whatever outlives it."""
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    deadline = time.monotonic() + 5
    others = {pid: started for pid, started in tree.items() if pid != process.pid}
    while time.monotonic() < deadline and any(start_time(p) == s for p, s in others.items()):
        time.sleep(0.05)
    for pid, started in others.items():
        if start_time(pid) == started:
            os.kill(pid, signal.SIGKILL)


def one_start(command, home, screen):
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=f'{home}/data', XDG_CACHE_HOME=f'{home}/cache',
               XDG_CONFIG_HOME=f'{home}/config')
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    tree = {}
    try:
        try:
            times = watch_start(screen, process, SETTLE_SECONDS, start)
        except RuntimeError as error:
            raise RuntimeError(f'{command[0]}: {error}') from None
        members = process_tree(process.pid, home)
        tree = {pid: start_time(pid) for pid in members}
        by_kind, frames = {}, set()
        for pid, line in members.items():
            kind = kind_of(line)
            by_kind[kind] = by_kind.get(kind, 0) + pss_kib(pid)
            frames |= resident_frames(pid)
        return {**times, 'pss': sum(by_kind.values()), 'alone': len(frames) * PAGE_KIB,
                'processes': by_kind}
    finally:
        end(process, tree or {pid: start_time(pid) for pid in process_tree(process.pid, home)})


def wait_for_black_screen(screen):
    deadline = time.monotonic() + 10
    while shows_window(screen.rows()) and time.monotonic() < deadline:
        time.sleep(0.02)


def main():
    runs, url = int(sys.argv[1]), sys.argv[2]
    contestants = [tuple(argument.split('=', 1)) for argument in sys.argv[3:]]
    screen = Screen()
    results = {name: [] for name, _ in contestants}
    results['chromium'] = []
    for round_number in range(runs):
        order = [(name, lambda home, exe=exe: [exe]) for name, exe in contestants]
        order.append(('chromium', lambda home: [CHROMIUM, *CHROMIUM_FLAGS,
                                                f'--user-data-dir={home}/profile', f'--app={url}']))
        # Turn the order each round, so that no contestant always follows the same one.
        shift = round_number % len(order)
        for name, command in order[shift:] + order[:shift]:
            home = tempfile.mkdtemp(prefix='quorvel-bench-')
            try:
                results[name].append(one_start(command(home), home, screen))
            finally:
                shutil.rmtree(home, ignore_errors=True)
            wait_for_black_screen(screen)
        print(f'round {round_number + 1} of {runs}', file=sys.stderr, flush=True)
    print(json.dumps(results))


main()

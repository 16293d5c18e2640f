"""Time from process start to the first paint of the workbench in the desktop window.

Run under Xvfb with a true-colour screen: starts the host executable with a fresh home folder
each time, reads the window's pixels through Xlib until the window shows anything (the black
screen turns light) and until the workbench shows (the activity bar's edge and the menu titles),
then closes it. Prints {"window": [...], "workbench": [...]} in milliseconds as JSON.
"""
import ctypes
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

x11 = ctypes.cdll.LoadLibrary('libX11.so.6')


class XImage(ctypes.Structure):
    _fields_ = [
        ('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
        ('format', ctypes.c_int), ('data', ctypes.POINTER(ctypes.c_ubyte)),
        ('byte_order', ctypes.c_int), ('bitmap_unit', ctypes.c_int),
        ('bitmap_bit_order', ctypes.c_int), ('bitmap_pad', ctypes.c_int), ('depth', ctypes.c_int),
        ('bytes_per_line', ctypes.c_int), ('bits_per_pixel', ctypes.c_int),
    ]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]

WIDTH, HEIGHT, ZPIXMAP, ALL_PLANES = 800, 600, 2, 0xFFFFFFFF


def grey_rows(display, root):
    """The top-left 800 × 600 of the screen as rows of grey levels, or None."""
    image = x11.XGetImage(display, root, 0, 0, WIDTH, HEIGHT, ALL_PLANES, ZPIXMAP)
    if not image:
        return None
    info = image.contents
    raw = ctypes.string_at(info.data, info.bytes_per_line * info.height)
    x11.XFree(info.data)
    x11.XFree(image)
    step = info.bits_per_pixel // 8
    return [[raw[y * info.bytes_per_line + x * step + 1] for x in range(0, WIDTH)] for y in (17, 300)]


def shows_workbench(rows):
    title_row, middle_row = rows
    # The activity bar's 1 px edge at x 47 with lighter pixels beside it, and dark menu titles.
    edge = middle_row[47] <= 240 and middle_row[46] >= 244 and middle_row[48] >= 244
    return edge and min(title_row[8:120]) < 128


def one_run(executable, display, root):
    """(ms until the window shows, ms until the workbench shows)"""
    home = tempfile.mkdtemp(prefix='quorvel-bench-')
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=f'{home}/data', XDG_CACHE_HOME=f'{home}/cache',
               XDG_CONFIG_HOME=f'{home}/config')
    start = time.monotonic()
    process = subprocess.Popen([executable], env=env)
    shown = None
    try:
        while time.monotonic() - start < 60:
            rows = grey_rows(display, root)
            elapsed = (time.monotonic() - start) * 1000
            if rows and shown is None and rows[1][400] > 0:
                shown = elapsed
            if rows and shows_workbench(rows):
                return shown if shown is not None else elapsed, elapsed
            time.sleep(0.005)
        raise RuntimeError('the workbench did not show within 60 s')
    finally:
        process.terminate()
        process.wait()
        shutil.rmtree(home, ignore_errors=True)


def main():
    executable, loads = sys.argv[1], int(sys.argv[2])
    display = x11.XOpenDisplay(None)
    if not display:
        raise SystemExit('no X display')
    root = x11.XDefaultRootWindow(display)
    runs = [one_run(executable, display, root) for _ in range(loads)]
    print(json.dumps({'window': [w for w, _ in runs], 'workbench': [p for _, p in runs]}))


main()

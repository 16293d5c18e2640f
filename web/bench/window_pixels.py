"""Reading the screen of an X server through Xlib, and telling when the workbench shows.

Shared by the start-up benchmarks. The window under test sits at the top left of a true-colour
screen with no window manager, so its pixels are the screen's. Two events of a start are told
apart: the frame (activity bar and menu titles painted) and the workbench ready (the results
badge, the chart and the chain diagram drawn as they stay, the diagram fitted to its pane).
"""
import ctypes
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
TITLE_ROW, MIDDLE_ROW = 17, 300


class Screen:
    """The default screen of $DISPLAY."""

    def __init__(self):
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            raise SystemExit('no X display')
        self.root = x11.XDefaultRootWindow(self.display)

    def grey_row(self, y):
        """Row y of the window's 800 pixels as grey levels (the green channel), or None."""
        image = x11.XGetImage(self.display, self.root, 0, y, WIDTH, 1, ALL_PLANES, ZPIXMAP)
        if not image:
            return None
        info = image.contents
        raw = ctypes.string_at(info.data, info.bytes_per_line)
        x11.XFree(info.data)
        x11.XFree(image)
        step = info.bits_per_pixel // 8
        return [raw[x * step + 1] for x in range(WIDTH)]

    def region(self, box):
        """The pixels of (x, y, width, height) as bytes, 4 a pixel (blue, green, red, unused)."""
        x, y, width, height = box
        image = x11.XGetImage(self.display, self.root, x, y, width, height, ALL_PLANES, ZPIXMAP)
        if not image:
            return b''
        info = image.contents
        raw = ctypes.string_at(info.data, info.bytes_per_line * height)
        x11.XFree(info.data)
        x11.XFree(image)
        return raw

    def rows(self):
        """(title row, middle row), or None while the screen cannot be read."""
        title, middle = self.grey_row(TITLE_ROW), self.grey_row(MIDDLE_ROW)
        return (title, middle) if title and middle else None


def shows_window(rows):
    """Anything but the black screen in the middle of the window."""
    return rows is not None and rows[1][WIDTH // 2] > 0


def shows_workbench(rows):
    """The activity bar's 1 px edge at x 47 with lighter pixels beside it, and dark menu titles."""
    if rows is None:
        return False
    title_row, middle_row = rows
    edge = middle_row[47] <= 240 and middle_row[46] >= 244 and middle_row[48] >= 244
    return edge and min(title_row[8:120]) < 128


# What the first analysis draws in the 800 × 600 window, as (x, y, width, height): the outcome
# badge of the results panel, the distribution chart, and the chain diagram inside its pane's
# scroll bars (which fade on their own in some engines).
RESULT_REGIONS = {
    'badge': (593, 114, 48, 29),
    'chart': (600, 340, 180, 90),
    'diagram': (268, 468, 280, 102),
}


def _count(raw, test):
    return sum(1 for i in range(0, len(raw) - 3, 4) if test(raw[i + 2], raw[i + 1], raw[i]))


def _greens(raw):
    return _count(raw, lambda r, g, b: g > r + 40 and g > b + 20)


def _reds(raw):
    return _count(raw, lambda r, g, b: r > g + 40 and r > b + 40)


def _blues(raw):
    return _count(raw, lambda r, g, b: b > r + 30)


def shows_results(regions):
    """The seed chain's results: a green OK badge, a green curve, red and blue diagram bars."""
    return (_greens(regions['badge']) > 20 and _greens(regions['chart']) > 100
            and _reds(regions['diagram']) > 100 and _blues(regions['diagram']) > 100)


def watch_start(screen, process, settle_seconds, started):
    """Times one start from `started` (time.monotonic()) by reading the screen every 5 ms.

    Returns {'window', 'workbench', 'ready'} in ms: the window shows anything, the frame is
    painted, and the result regions took the pixels they still have `settle_seconds` after the
    frame (so a diagram drawn first at its natural size counts only once it is fitted). Raises
    when the frame is not painted within 60 s, the process ends, or the results never show.
    """
    shown = painted = None
    last = {}
    changed = {name: 0.0 for name in RESULT_REGIONS}
    while True:
        elapsed = (time.monotonic() - started) * 1000
        rows = screen.rows()
        regions = {name: screen.region(box) for name, box in RESULT_REGIONS.items()}
        for name, raw in regions.items():
            if raw != last.get(name):
                changed[name], last[name] = elapsed, raw
        if shown is None and shows_window(rows):
            shown = elapsed
        if painted is None and shows_workbench(rows):
            painted = elapsed
        if painted is not None and elapsed - painted > settle_seconds * 1000:
            break
        if painted is None and (elapsed > 60_000 or process.poll() is not None):
            raise RuntimeError(f'no workbench after {elapsed:.0f} ms'
                               f' (exit status {process.poll()})')
        time.sleep(0.005)
    if not shows_results(last):
        raise RuntimeError('the workbench shows no results')
    return {'window': shown if shown is not None else painted, 'workbench': painted,
            'ready': max(painted, *changed.values())}

"""Reading the screen of an X server through Xlib, and telling when the workbench shows.

Shared by the start-up benchmarks. The window under test sits at the top left of a true-colour
screen with no window manager, so its pixels are the screen's.
"""
import ctypes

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

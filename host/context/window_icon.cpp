/*
 * Paints the default icon pixel by pixel into a zeroed RGBA buffer of kSize by kSize. Pixels
 * outside the rounded square stay fully transparent, and pixels inside are opaque blue, or white
 * where a bar lies.
 */
#include "context/window_icon.hpp"

namespace quorvel::host {
namespace {

constexpr int kCornerRadius = 6;

bool insideRoundedSquare(int x, int y) {
  const int n = WindowIcon::kSize;
  // Clamps the point into the square inset by the radius; only corner points move. The point (0,0)
  // clamps to (6,6), giving a squared distance of 72, which exceeds 36, so it is outside.
  const int cx =
      x < kCornerRadius ? kCornerRadius : (x >= n - kCornerRadius ? n - 1 - kCornerRadius : x);
  const int cy =
      y < kCornerRadius ? kCornerRadius : (y >= n - kCornerRadius ? n - 1 - kCornerRadius : y);
  const int dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= kCornerRadius * kCornerRadius;
}

// Three bars of different lengths, like the rows of a tolerance chain.
bool onBar(int x, int y) {
  struct Bar {
    int top, left, right;
  };
  // Each bar is four rows tall and spans the columns from left up to right, with right excluded.
  for (const Bar bar : {Bar{8, 7, 20}, Bar{14, 11, 25}, Bar{20, 7, 17}}) {
    if (y >= bar.top && y < bar.top + 4 && x >= bar.left && x < bar.right) return true;
  }
  return false;
}

}  // namespace

WindowIcon makeWindowIcon() {
  WindowIcon icon{};
  for (int y = 0; y < WindowIcon::kSize; ++y) {
    for (int x = 0; x < WindowIcon::kSize; ++x) {
      // Row-major layout at four bytes per pixel.
      std::uint8_t* pixel = &icon.rgba[static_cast<std::size_t>((y * WindowIcon::kSize + x) * 4)];
      if (!insideRoundedSquare(x, y)) continue;  // stays transparent
      const bool bar = onBar(x, y);
      pixel[0] = bar ? 255 : 37;
      pixel[1] = bar ? 255 : 99;
      pixel[2] = bar ? 255 : 235;
      pixel[3] = 255;
    }
  }
  return icon;
}

}  // namespace quorvel::host

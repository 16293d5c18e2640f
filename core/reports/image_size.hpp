#pragma once

// Sizes of the images the reports make from SVG text: the drawing's own size in SVG units and
// the size at which a rasterised image is placed on the page.

#include <string_view>

namespace quorvel {

struct PixelSize {
  double width;
  double height;
  bool operator==(const PixelSize&) const = default;
};

// Used when the text gives no usable viewBox, width or height.
inline constexpr PixelSize fallbackSvgSize{800, 200};

// The size from the first viewBox (four finite numbers, the last two above zero), else from the
// first width="…" and height="…" made of digits and points (both above zero), else 800 × 200.
PixelSize svgPixelSize(std::string_view svg);

struct ImageBox {
  double maxWidthMm;
  double maxHeightMm;
  bool centered = false;
};

struct ImageSizeMm {
  double width;
  double height;
  bool operator==(const ImageSizeMm&) const = default;
};

// As wide as the box allows, unless that makes the image taller than the box; the aspect ratio
// of the pixels is kept.
ImageSizeMm fitImageSize(PixelSize pixels, const ImageBox& box);

}  // namespace quorvel

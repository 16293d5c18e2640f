#include <gtest/gtest.h>

#include "reports/image_size.hpp"

namespace quorvel {
namespace {

TEST(SvgPixelSize, ViewBoxThenWidthAndHeightThenFallback) {
  struct Case {
    const char* svg;
    PixelSize size;
  };
  const Case cases[] = {
      {R"(<svg viewBox="0 0 320 168" width="10" height="10"></svg>)", {320, 168}},
      {"<svg viewBox='0,0, 640.5 ,200'/>", {640.5, 200}},
      {R"(<svg viewBox = " -5 -5  1e2  50 "/>)", {100, 50}},
      // A viewBox that is not four usable numbers gives way to width and height.
      {R"(<svg viewBox="0 0 320" width="120" height="80"/>)", {120, 80}},
      {R"(<svg viewBox="0 0 -320 168" width="120.5" height="80"/>)", {120.5, 80}},
      {R"(<svg viewBox="0 0 0 168" width="120" height="80"/>)", {120, 80}},
      {R"(<svg viewBox="0 0 a b" width="120" height="80"/>)", {120, 80}},
      // Lengths with units or percentages are not plain numbers; stroke-width is not width.
      {R"(<svg width="100%" height="80"/>)", {800, 200}},
      {R"(<svg><path stroke-width="2" height="3"/></svg>)", {800, 200}},
      {R"(<svg width="0" height="80"/>)", {800, 200}},
      {"<svg width='120' height='80'/>", {800, 200}},
      {"<svg/>", {800, 200}},
      {"", {800, 200}},
  };
  for (const Case& c : cases) EXPECT_EQ(svgPixelSize(c.svg), c.size) << c.svg;
}

TEST(FitImageSize, AsWideAsTheBoxUnlessTooTall) {
  const ImageBox box{174, 90, true};
  const ImageSizeMm tall = fitImageSize({1280, 672}, box);  // 174 wide would be 91.35 high
  EXPECT_EQ(tall.height, 90);
  EXPECT_NEAR(tall.width, 171.43, 0.005);
  EXPECT_EQ(fitImageSize({174, 90}, box), (ImageSizeMm{174, 90}));
  EXPECT_EQ(fitImageSize({3200, 800}, box), (ImageSizeMm{174, 43.5}));
  EXPECT_EQ(fitImageSize({100, 400}, box), (ImageSizeMm{22.5, 90}));
}

}  // namespace
}  // namespace quorvel

/*
 * Pins the markup SvgElement writes. writeMarkup gives compact markup with explicit end tags, and
 * writeSvgText gives indented, one-per-line markup that self-closes empty elements. The tests also
 * fix that escaping touches exactly five characters and that attributes read back as set. sample
 * builds one tree for both writers, so their expected outputs differ only in layout.
 */
#include <gtest/gtest.h>

#include "visuals/svg_element.hpp"

namespace quorvel {
namespace {

SvgElement sample() {
  SvgElement svg("svg");
  // 0.1 + 0.2 is written as 0.30000000000000004, so numbers keep every digit the double needs.
  svg.set("viewBox", "0 0 10 5").set("width", 10).set("data-x", 0.1 + 0.2);
  svg.add(svgLine(0, 0.5, 10, 0.5, "#000"));
  // The first line takes the default stroke width of 1 and no dash array, while this one sets
  // both.
  svg.add(svgLine(0, 1, 10, 1, "#000", 0.75, "2 2"));
  svg.add(SvgElement("text").set("title", "a\"b").setText("<a> & 'b'"));
  return svg;
}

TEST(SvgMarkup, CompactWithEndTagsAndEscapedText) {
  EXPECT_EQ(writeMarkup(sample()),
            "<svg viewBox=\"0 0 10 5\" width=\"10\" data-x=\"0.30000000000000004\">"
            "<line x1=\"0\" y1=\"0.5\" x2=\"10\" y2=\"0.5\" stroke=\"#000\" stroke-width=\"1\">"
            "</line><line x1=\"0\" y1=\"1\" x2=\"10\" y2=\"1\" stroke=\"#000\" "
            "stroke-width=\"0.75\" stroke-dasharray=\"2 2\"></line>"
            "<text title=\"a&quot;b\">&lt;a&gt; &amp; &#x27;b&#x27;</text></svg>");
}

TEST(SvgMarkup, StandaloneTextPutsEachPieceOnALine) {
  EXPECT_EQ(
      writeSvgText(sample()),
      "<svg viewBox=\"0 0 10 5\" width=\"10\" data-x=\"0.30000000000000004\">\n"
      "  <line x1=\"0\" y1=\"0.5\" x2=\"10\" y2=\"0.5\" stroke=\"#000\" stroke-width=\"1\"/>\n"
      "  <line x1=\"0\" y1=\"1\" x2=\"10\" y2=\"1\" stroke=\"#000\" stroke-width=\"0.75\" "
      "stroke-dasharray=\"2 2\"/>\n"
      "  <text title=\"a&quot;b\">&lt;a&gt; &amp; &#x27;b&#x27;</text>\n"
      "</svg>");
}

TEST(SvgMarkup, EscapesOnlyTheFiveCharacters) {
  EXPECT_EQ(escapeXml("&<>\"'\u00d8\u5c3a/="), "&amp;&lt;&gt;&quot;&#x27;\u00d8\u5c3a/=");
  // Already-escaped text is escaped again, so escapeXml must be given raw text.
  EXPECT_EQ(escapeXml("&amp;"), "&amp;amp;");
}

TEST(SvgMarkup, AttributesReadBackAsSet) {
  for (const char* value :
       {"", "plain", "&", "a&b", "&amp;", "x&lt", "'\"<>&", "&#x27;;&&quot", "\u00d8 & \u5c3a"}) {
    SvgElement element("text");
    // A second attribute after the tested one checks that the odd values neither merge with it nor
    // change the attribute count.
    element.set("title", value).set("data-after", 1);
    EXPECT_EQ(element.attribute("title"), value) << value;
    ASSERT_EQ(element.attributes().size(), 2u) << value;
    EXPECT_EQ(element.attributes()[0].second, value) << value;
  }
}

}  // namespace
}  // namespace quorvel

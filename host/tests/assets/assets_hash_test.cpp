#include <gtest/gtest.h>

#include <string>

#include "assets/asset_siphash.hpp"
#include "assets/asset_table.hpp"

namespace quorvel::host {
namespace {

std::string firstBytes(int n) {
  std::string bytes;
  for (int i = 0; i < n; ++i) bytes.push_back(static_cast<char>(i));
  return bytes;
}

// Reference vectors of the SipHash authors: key 00..0f, message 00..(n-1). They pin the round
// function, the message padding and the 128-bit finalisation shared with the 1-3 variant.
TEST(SipHash, MatchesReferenceVectors) {
  constexpr std::uint64_t k0 = 0x0706050403020100ULL, k1 = 0x0f0e0d0c0b0a0908ULL;
  struct Case {
    int length;
    std::uint64_t expected;
  };
  for (const Case& c : {Case{0, 0x726fdb47dd0e0e31ULL}, Case{1, 0x74f839c593dc67fdULL},
                        Case{15, 0xa129ca6149be45e5ULL}}) {
    EXPECT_EQ((sipHash<2, 4>(k0, k1, firstBytes(c.length), false).h1), c.expected) << c.length;
  }
  const SipHash128 wide = sipHash<2, 4>(k0, k1, "", true);
  EXPECT_EQ(wide.h1, 0xe6a825ba047f81a3ULL);
  EXPECT_EQ(wide.h2, 0x930255c71472f66dULL);
}

TEST(SipHash, OneThreeWideHashOfThePageDocument) {
  const SipHash128 h = sipHash13x128(0, 0x3a55cde48e4e284eULL, "/index.html");
  EXPECT_EQ(h.h1, 0x0f5e7af415b0823cULL);
  EXPECT_EQ(h.h2, 0x8b6ac8ccca8b37b1ULL);
}

// A published table of 92 keys and 19 pairs: the bucket, the wrapping slot arithmetic and the
// final reduction, independent of our own key set.
TEST(AssetKeyHash, PublishedTableSendsThePageDocumentToItsSlot) {
  const std::uint64_t hashKey = 0x3a55cde48e4e284eULL;
  const AssetDisplacement pairs[19] = {
      {6, 43}, {2, 49}, {2, 48}, {0, 8},  {0, 17}, {1, 59}, {1, 16},  {0, 9},  {2, 56}, {1, 0},
      {0, 15}, {1, 46}, {0, 61}, {1, 25}, {0, 64}, {3, 51}, {10, 50}, {1, 66}, {0, 4}};
  const AssetKeyHash h = hashAssetKey(hashKey, "/index.html");
  EXPECT_EQ(h.g, 257'850'100u);
  EXPECT_EQ(h.f1, 363'889'212u);
  EXPECT_EQ(h.f2, 3'398'121'393u);
  EXPECT_EQ(h.g % 19, 17u);
  EXPECT_EQ(assetSlot(h, pairs[17], 92), 31u);
  // A pair with a large d1 makes d1 * f1 wrap; the result must still be the 32-bit one.
  const std::uint64_t wide = 7ULL * h.f1 + 5 + h.f2;
  ASSERT_NE(wide % 92, (wide & 0xffffffffULL) % 92);
  EXPECT_EQ(assetSlot(h, {7, 5}, 92), (wide & 0xffffffffULL) % 92);
}

}  // namespace
}  // namespace quorvel::host

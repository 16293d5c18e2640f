/*
 * Checks that translate looks a key up in the dictionary of the exact locale, then in the English
 * one, and otherwise returns the key itself. It also checks that {name} placeholders are filled
 * from the given parameters in a single pass. The dictionary tests require both dictionaries to
 * hold the same keys in the same order, with no repeats and no empty texts. They also require the
 * locale table to list Chinese first and English second, with English as the default.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "i18n/dictionaries.hpp"
#include "i18n/translate.hpp"

namespace quorvel {
namespace {

// One lookup expectation: translate(locale, key) called with no parameters must give expected.
struct LookupCase {
  const char* locale;
  const char* key;
  const char* expected;
};

// Locale matching is exact, so "zh" and "zh-cn" fall through to English. An unknown key comes back
// unchanged and an empty key gives an empty text. With no parameters passed, a placeholder such as
// {version} stays literal.
TEST(Translate, LooksUpTheLocaleThenEnglishThenTheKey) {
  const LookupCase cases[] = {
      {"zh-CN", "menu.file", "文件"},
      {"en-US", "menu.file", "File"},
      {"fr-FR", "menu.file", "File"},
      {"", "menu.file", "File"},
      {"zh", "menu.file", "File"},     // only the report vocabulary reads "zh" as Chinese
      {"zh-cn", "menu.file", "File"},  // exact, case-sensitive
      {"zh-CN", "menu.nothing", "menu.nothing"},
      {"en-US", "", ""},
      {"zh-CN", "chain.directionNegative", "负向 (−1)"},
      {"en-US", "chain.directionNegative", "Negative (−1)"},
      {"zh-CN", "locale.enUS", "English"},
      {"en-US", "preview.unpaired", " · Unpaired, excluded from calculation"},
      {"zh-CN", "update.upToDate", "当前已是最新版本（{version}）。"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(translate(c.locale, c.key), c.expected) << c.locale << " " << c.key;
  }
}

// Same as LookupCase, with the parameter map passed as the third argument.
struct FillCase {
  const char* locale;
  const char* key;
  TranslateParams params;
  const char* expected;
};

// Unmatched names keep their braces and unused parameters are ignored. An inserted value is never
// scanned again, so "{latest}" given as current survives while the template's own {latest} becomes
// 0.3.0. In the last case the key is in no dictionary and comes back whole, even though {a} and
// {b} have values.
TEST(Translate, FillsPlaceholdersOnceAndLeavesTheRest) {
  const FillCase cases[] = {
      {"en-US", "update.upToDate", {{"version", "0.2.0"}}, "You are up to date (0.2.0)."},
      {"zh-CN", "update.upToDate", {{"version", "0.2.0"}}, "当前已是最新版本（0.2.0）。"},
      {"en-US",
       "update.description",
       {{"current", "0.1.0"}},
       "You are on 0.1.0. The latest version is {latest}."},
      // A value that looks like a placeholder is inserted as it is, never filled again.
      {"en-US",
       "update.description",
       {{"current", "{latest}"}, {"latest", "0.3.0"}},
       "You are on {latest}. The latest version is 0.3.0."},
      {"en-US",
       "projectSummary.counts",
       {{"total", "3"}, {"ok", "2"}, {"nok", "1"}, {"na", "0"}},
       "Total 3 chains · OK 2 · NOK 1 · NA 0"},
      {"zh-CN",
       "projectSummary.counts",
       {{"total", "3"}, {"ok", "2"}, {"nok", "1"}, {"na", "0"}},
       "共 3 条公差链 · OK 2 · NOK 1 · NA 0"},
      {"en-US", "chart.cpk", {{"unused", "x"}}, "Cpk {value}"},
      // Keys that no dictionary holds are placeholders' text too.
      {"en-US",
       "{a} { a} {a-b} {} {{a}} {a}{b}",
       {{"a", "1"}, {"b", "2"}},
       "{a} { a} {a-b} {} {{a}} {a}{b}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(translate(c.locale, c.key, c.params), c.expected) << c.key;
  }
}

// Both dictionaries must have 219 entries whose keys match pair by pair, so index i names the same
// key in each. The set catches a key repeated within English, and every translation must be
// non-empty. Indices 0 and 209 pin the order at two fixed places, so adding or moving a key means
// updating these numbers and the sizes.
TEST(Dictionaries, BothHoldTheSameKeysInTheSameOrder) {
  const Dictionary english = englishDictionary();
  const Dictionary chinese = chineseDictionary();
  ASSERT_EQ(english.size, 219u);
  ASSERT_EQ(chinese.size, 219u);
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < english.size; ++i) {
    EXPECT_EQ(english.entries[i].first, chinese.entries[i].first) << i;
    EXPECT_TRUE(seen.insert(english.entries[i].first).second) << english.entries[i].first;
    EXPECT_FALSE(english.entries[i].second.empty()) << english.entries[i].first;
    EXPECT_FALSE(chinese.entries[i].second.empty()) << chinese.entries[i].first;
  }
  EXPECT_EQ(english.entries[0].first, "common.ok");
  EXPECT_EQ(english.entries[209].first, "preview.variance");
}

// The table must hold Chinese at index 0 and English at index 1. Each entry's entries must compare
// equal to what the matching accessor returns.
TEST(Dictionaries, TableHasChineseAndEnglishOnly) {
  const auto tables = dictionaries();
  EXPECT_EQ(tables[0].locale, "zh-CN");
  EXPECT_EQ(tables[0].dictionary.entries, chineseDictionary().entries);
  EXPECT_EQ(tables[1].locale, "en-US");
  EXPECT_EQ(tables[1].dictionary.entries, englishDictionary().entries);
  EXPECT_EQ(defaultLocale, "en-US");
}

}  // namespace
}  // namespace quorvel

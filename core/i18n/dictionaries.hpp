#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace quorvel {

// "en-US" or "zh-CN".
using LocaleId = std::string_view;

using DictionaryEntry = std::pair<std::string_view, std::string_view>;

struct Dictionary {
  const DictionaryEntry* entries;
  std::size_t size;
};

// Both dictionaries hold the same keys in the same order.
Dictionary englishDictionary();
Dictionary chineseDictionary();

struct LocaleDictionary {
  LocaleId locale;
  Dictionary dictionary;
};

// The interface languages: "zh-CN" and "en-US", nothing else.
std::array<LocaleDictionary, 2> dictionaries();

}  // namespace quorvel

#pragma once

#include <string_view>
#include <utility>

namespace quorvel {

using DictionaryEntry = std::pair<std::string_view, std::string_view>;

struct Dictionary {
  const DictionaryEntry* entries;
  std::size_t size;
};

// Both dictionaries hold the same keys in the same order.
Dictionary englishDictionary();
Dictionary chineseDictionary();

}  // namespace quorvel

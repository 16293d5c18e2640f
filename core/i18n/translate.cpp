/*
 * Serves dictionary texts by key through hash indexes built once from the two constant tables. A
 * lookup falls back from the requested locale to the default locale and then to the key itself,
 * and {name} placeholders are filled in a single left-to-right pass.
 */
#include "i18n/translate.hpp"

#include <optional>
#include <string_view>
#include <unordered_map>

#include "i18n/dictionaries.hpp"

namespace quorvel {
namespace {

using KeyIndex = std::unordered_map<std::string_view, std::string_view>;

KeyIndex indexOf(const Dictionary& dictionary) {
  KeyIndex index;
  index.reserve(dictionary.size);
  // emplace keeps the first entry of a repeated key; later duplicates are ignored.
  for (std::size_t i = 0; i < dictionary.size; ++i) index.emplace(dictionary.entries[i]);
  return index;
}

struct IndexedLocale {
  LocaleId locale;
  KeyIndex index;
};

// Built once from the constant tables; read-only afterwards.
const std::array<IndexedLocale, 2>& indexedDictionaries() {
  // A function-local static is initialized once, on first use; tables[0] and tables[1] must exist.
  static const std::array<IndexedLocale, 2> indexed = [] {
    const auto tables = dictionaries();
    return std::array<IndexedLocale, 2>{
        IndexedLocale{tables[0].locale, indexOf(tables[0].dictionary)},
        IndexedLocale{tables[1].locale, indexOf(tables[1].dictionary)}};
  }();
  return indexed;
}

const KeyIndex* indexFor(std::string_view locale) {
  for (const IndexedLocale& entry : indexedDictionaries()) {
    if (entry.locale == locale) return &entry.index;
  }
  // An unknown locale gives nullptr, which lookUp treats as a miss so translate falls back.
  return nullptr;
}

std::optional<std::string_view> lookUp(const KeyIndex* index, std::string_view key) {
  if (index == nullptr) return std::nullopt;
  const auto it = index->find(key);
  if (it == index->end()) return std::nullopt;
  return it->second;
}

bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

const std::string* valueOf(const TranslateParams& params, std::string_view name) {
  const std::string* value = nullptr;
  for (const auto& [paramName, paramValue] : params) {
    if (paramName == name) value = &paramValue;  // the last one wins, as in an object literal
  }
  return value;
}

// Fills "{name}" placeholders in one pass, so filled values are never scanned again.
std::string fillPlaceholders(std::string_view text, const TranslateParams& params) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      std::size_t end = i + 1;
      while (end < text.size() && isWordChar(text[end])) ++end;
      // Needs at least one word character before the closing brace: "{}", "{a-b}" and an unclosed
      // "{abc" are copied literally, as is a name absent from params.
      if (end < text.size() && text[end] == '}' && end > i + 1) {
        if (const std::string* value = valueOf(params, text.substr(i + 1, end - i - 1))) {
          out += *value;
          i = end + 1;
          continue;
        }
      }
    }
    // Only the brace is copied before rescanning, so in "{{n}" the second brace still starts a
    // placeholder.
    out += text[i++];
  }
  return out;
}

}  // namespace

std::string translate(std::string_view locale, std::string_view key,
                      const TranslateParams& params) {
  std::optional<std::string_view> text = lookUp(indexFor(locale), key);
  if (!text) text = lookUp(indexFor(defaultLocale), key);
  if (!text) return std::string(key);
  // Without params the text is returned as is, placeholders included.
  return params.empty() ? std::string(*text) : fillPlaceholders(*text, params);
}

}  // namespace quorvel

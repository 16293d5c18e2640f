#include "i18n/translate.hpp"

#include <optional>

#include "i18n/dictionaries.hpp"

namespace quorvel {
namespace {

std::optional<std::string_view> lookUp(const Dictionary& dictionary, std::string_view key) {
  for (std::size_t i = 0; i < dictionary.size; ++i) {
    if (dictionary.entries[i].first == key) return dictionary.entries[i].second;
  }
  return std::nullopt;
}

bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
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
      if (end < text.size() && text[end] == '}' && end > i + 1) {
        std::string_view name = text.substr(i + 1, end - i - 1);
        const std::string* value = nullptr;
        for (const auto& [paramName, paramValue] : params) {
          if (paramName == name) value = &paramValue;
        }
        if (value != nullptr) {
          out += *value;
          i = end + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace

std::string translate(std::string_view locale, std::string_view key,
                      const TranslateParams& params) {
  const Dictionary english = englishDictionary();
  const Dictionary chosen = locale == "zh-CN" ? chineseDictionary() : english;
  std::optional<std::string_view> text = lookUp(chosen, key);
  if (!text) text = lookUp(english, key);
  if (!text) return std::string(key);
  return params.empty() ? std::string(*text) : fillPlaceholders(*text, params);
}

}  // namespace quorvel

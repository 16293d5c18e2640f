// The field tables of the chain records against everything else that names their fields: the
// records' members, the readers and the writer, the defaults, the normaliser and the page's type
// declarations (core/wasm/engine.d.ts). The module's crossings take their names from the tables
// and are checked against the document road by the page's differential test.

#include "engine/record_fields.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/defaults.hpp"
#include "model/engine_records.hpp"
#include "model/normalize.hpp"
#include "model_fixtures.hpp"

namespace quorvel {
namespace {

using testing::CountingRandomSource;
using testing::kNow;

template <typename Record>
bool isOptionalText(const RecordField<Record>& field) {
  return std::holds_alternative<std::optional<std::string> Record::*>(field.member);
}

template <typename Record>
std::vector<std::string> fieldNames(bool withOptionalTexts = true) {
  std::vector<std::string> names;
  for (const RecordField<Record>& field : recordFields<Record>) {
    if (withOptionalTexts || !isOptionalText(field)) names.emplace_back(field.name);
  }
  return names;
}

std::vector<std::string> memberNames(const Json& document) {
  std::vector<std::string> names;
  for (const auto& [key, value] : document.items()) names.push_back(key);
  return names;
}

// A document that holds a value of its own in every field: no reader, writer or normaliser can
// take one field's value for another's, or leave one out, without it showing.
template <typename Record>
Json distinctDocument() {
  Json document = Json::object();
  double number = 0.5;
  for (const RecordField<Record>& field : recordFields<Record>) {
    const std::string name(field.name);
    if (!field.codes.empty()) {
      document[name] = std::string(field.codes.back());  // not the default
    } else if (std::holds_alternative<std::string Record::*>(field.member)) {
      document[name] = name + " text";
    } else {
      document[name] = number++;
    }
  }
  return document;
}

template <typename Record>
Record read(const Json& document);
template <>
ChainHeader read(const Json& document) {
  return readChainHeader(document);
}
template <>
Specification read(const Json& document) {
  return readSpecification(document);
}
template <>
ChainRow read(const Json& document) {
  return readChainRow(document);
}

template <typename Record>
class RecordFieldsTest : public ::testing::Test {};
using Records = ::testing::Types<ChainHeader, Specification, ChainRow>;
TYPED_TEST_SUITE(RecordFieldsTest, Records);

TYPED_TEST(RecordFieldsTest, NameEveryMemberOnceInDeclarationOrder) {
  // The count is checked where the tables are; here each entry is the next member.
  const TypeParam record{};
  std::uintptr_t previous = 0;
  for (const RecordField<TypeParam>& field : recordFields<TypeParam>) {
    const std::uintptr_t address =
        std::visit([&](auto member) { return reinterpret_cast<std::uintptr_t>(&(record.*member)); },
                   field.member);
    EXPECT_LT(previous, address) << field.name;
    previous = address;
  }
}

TYPED_TEST(RecordFieldsTest, EveryFieldIsReadAndWrittenBackUnderItsName) {
  const Json document = distinctDocument<TypeParam>();
  EXPECT_EQ(toJson(read<TypeParam>(document)), document);
}

TYPED_TEST(RecordFieldsTest, CodeFieldsDefaultToTheirFirstCodeOrToNone) {
  const Json defaults = toJson(TypeParam{});
  for (const RecordField<TypeParam>& field : recordFields<TypeParam>) {
    if (field.codes.empty() || isOptionalText(field)) continue;
    EXPECT_EQ(defaults[std::string(field.name)], field.codes.front()) << field.name;
  }
}

TEST(RecordFields, DefaultsHoldEveryFieldInOrder) {
  CountingRandomSource random;
  EXPECT_EQ(memberNames(defaultChainHeader("1", kNow)), fieldNames<ChainHeader>());
  EXPECT_EQ(memberNames(defaultSpecification()), fieldNames<Specification>());
  // A new row is a linear one, without the pair's alignment and order.
  EXPECT_EQ(memberNames(newChainRow(random)), fieldNames<ChainRow>(false));
}

TEST(RecordFields, TheNormaliserKeepsEveryFieldThatIsGiven) {
  CountingRandomSource random;
  const Json header = distinctDocument<ChainHeader>();
  EXPECT_EQ(normalizeChainHeader(header, kNow), header);
  Json row = distinctDocument<ChainRow>();  // a pair row, holding every field
  row["direction"] = -1;                    // a sign, and not the default one
  EXPECT_EQ(normalizeChainRow(row, random), row);

  Json specification = distinctDocument<Specification>();
  specification["objectiveType"] = "limits";  // the gasket objective derives the limits anew
  const Json normalized = normalizeSpecification(specification);
  for (const RecordField<Specification>& field : kSpecificationFields) {
    const std::string name(field.name);
    EXPECT_EQ(normalized[name], specification[name]) << name;
  }
  EXPECT_EQ(normalized.size(), specification.size());
}

// --- the page's declarations ---

std::string declarations() {
  std::ifstream file(QUORVEL_WASM_SOURCE_DIR "/engine.d.ts");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Property {
  std::string name;
  bool optional;
  std::string type;
};

// The properties of `export interface <name> { … }`, one a line as the file writes them.
std::vector<Property> interfaceProperties(const std::string& text, const std::string& name) {
  const std::regex block("export interface " + name + " \\{([^}]*)\\}");
  std::smatch found;
  if (!std::regex_search(text, found, block)) return {};
  const std::string body = found[1];
  const std::regex property(R"(\n\s*(\w+)(\??): ([^;]+);)");
  std::vector<Property> properties;
  for (auto it = std::sregex_iterator(body.begin(), body.end(), property);
       it != std::sregex_iterator(); ++it) {
    properties.push_back({(*it)[1], (*it)[2] == "?", (*it)[3]});
  }
  return properties;
}

// The texts of a union of string literals, through one type alias of the file if need be.
std::set<std::string> literalTexts(const std::string& text, std::string type) {
  std::smatch alias;
  if (std::regex_search(text, alias, std::regex("export type " + type + " = ([^;]+);"))) {
    type = alias[1];
  }
  std::set<std::string> texts;
  const std::regex literal("'([^']*)'");
  for (auto it = std::sregex_iterator(type.begin(), type.end(), literal);
       it != std::sregex_iterator(); ++it) {
    texts.insert((*it)[1]);
  }
  return texts;
}

template <typename Record>
void expectDeclared(const std::string& text, const std::string& interface) {
  const std::vector<Property> properties = interfaceProperties(text, interface);
  ASSERT_EQ(properties.size(), std::size(recordFields<Record>)) << interface;
  for (std::size_t i = 0; i < properties.size(); ++i) {
    const RecordField<Record>& field = recordFields<Record>[i];
    const Property& property = properties[i];
    ASSERT_EQ(property.name, field.name) << interface;
    EXPECT_EQ(property.optional, isOptionalText(field)) << interface << "." << field.name;
    std::visit(
        [&](auto member) {
          using Value = std::remove_cvref_t<decltype(Record{}.*member)>;
          if (!field.codes.empty()) {
            const std::set<std::string> codes(field.codes.begin(), field.codes.end());
            EXPECT_EQ(literalTexts(text, property.type), codes) << interface << "." << field.name;
          } else if constexpr (std::is_same_v<Value, std::string>) {
            EXPECT_EQ(property.type, "string") << interface << "." << field.name;
          } else if constexpr (std::is_same_v<Value, NumberOrNA>) {
            EXPECT_EQ(property.type, "NumberOrNA") << interface << "." << field.name;
          } else {
            // A number that may be missing; direction is always one on a normalised row.
            EXPECT_TRUE(property.type == "number | null" || property.type == "number")
                << interface << "." << field.name << ": " << property.type;
          }
        },
        field.member);
  }
}

TEST(RecordFields, ThePageDeclaresEveryFieldWithItsKind) {
  const std::string text = declarations();
  ASSERT_FALSE(text.empty()) << QUORVEL_WASM_SOURCE_DIR "/engine.d.ts";
  expectDeclared<ChainHeader>(text, "ChainHeader");
  expectDeclared<Specification>(text, "Specification");
  expectDeclared<ChainRow>(text, "ChainRow");
}

}  // namespace
}  // namespace quorvel

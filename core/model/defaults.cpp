/*
 * Builds new records as documents. The header and specification are default records converted by
 * toJson, and rows start from a default row with seed fields set on top. createChain and
 * createProject assemble these with fresh ids drawn from the caller's RandomSource.
 */
#include "model/defaults.hpp"

#include <string>

#include "i18n/js_whitespace.hpp"
#include "i18n/translate.hpp"
#include "model/document.hpp"
#include "model/engine_records.hpp"

namespace quorvel {

// The defaults are the records' own: a document of a fresh record has every field in order.
Json defaultChainHeader(std::string_view interfaceId, std::string_view now) {
  ChainHeader header;
  header.date = dateOf(now);
  header.interfaceId = interfaceId;
  return toJson(header);
}

Json defaultSpecification() {
  return toJson(Specification{});
}

// Each call draws one id from random, so the order of calls fixes which values each record
// receives from a given source.
Json newChainRow(RandomSource& random) {
  ChainRow row;
  row.id = newId(random);
  return toJson(row);  // a linear row: without the pair's alignment and order
}

Json seedChainRows(std::string_view locale, RandomSource& random) {
  Json first = newChainRow(random);
  // newChainRow leaves no missing, so each seed row sets it explicitly.
  first["no"] = 1;
  first["partCode"] = "A";
  first["description"] = translate(locale, "seed.row.1.description");
  first["nominalDim"] = 8;
  first["dimTolerance"] = 0.2;

  Json second = newChainRow(random);
  second["no"] = 2;
  second["partCode"] = "B";
  second["description"] = translate(locale, "seed.row.2.description");
  second["nominalDim"] = 8.3;
  second["dimTolerance"] = 0.05;
  second["direction"] = -1;

  Json third = newChainRow(random);
  // Only this row becomes a shaft-hole pair and so gets the alignment and order fields a linear
  // row omits.
  third["itemType"] = "shaft-hole";
  third["no"] = 3;
  third["partCode"] = "D";
  third["description"] = translate(locale, "seed.row.3.holeDescription");
  third["shaftPartCode"] = "d";
  third["shaftDescription"] = translate(locale, "seed.row.3.shaftDescription");
  third["holeNominal"] = 3.4;
  third["holeTolerance"] = 0.05;
  third["shaftNominal"] = 3;
  third["shaftTolerance"] = 0.05;
  third["shaftHoleAlign"] = "center";
  third["shaftHoleOrder"] = "hole-first";

  return Json::array({std::move(first), std::move(second), std::move(third)});
}

Json createChain(std::string_view interfaceId, bool seed, std::string_view locale,
                 std::string_view now, RandomSource& random) {
  Json chain = Json::object();
  // The chain id is drawn before the seed rows' ids.
  chain["id"] = newId(random);
  chain["header"] = defaultChainHeader(interfaceId, now);
  chain["specification"] = defaultSpecification();
  chain["chainRows"] = seed ? seedChainRows(locale, random) : Json::array();
  return chain;
}

Json createProject(std::string_view name, bool seed, std::string_view locale, std::string_view now,
                   RandomSource& random) {
  const std::string_view trimmed = trimJsWhitespace(name);
  Json project = Json::object();
  project["version"] = kProjectVersion;
  // A name that is blank after trimming gives the translated untitled name; otherwise the trimmed
  // name is stored.
  project["projectName"] =
      trimmed.empty() ? translate(locale, "common.unnamedProject") : std::string(trimmed);
  project["createdAt"] = std::string(now);
  project["updatedAt"] = std::string(now);
  // A new project always holds exactly one chain, with interface id 1.
  project["chains"] = Json::array({createChain("1", seed, locale, now, random)});
  return project;
}

Json createUntitledProject(bool seed, std::string_view locale, std::string_view now,
                           RandomSource& random) {
  return createProject(translate(locale, "common.unnamedProject"), seed, locale, now, random);
}

}  // namespace quorvel

#pragma once

// Reading documents (project-file or page objects) into the engine's records, and writing the
// engine's results back as documents. Reading never fails: a value of the wrong type reads as
// missing (numbers), as its text (texts) or as the first code (texts out of a fixed list), so
// nothing downstream meets a surprise. The records are read field by field after their tables
// (engine/record_fields.hpp).

#include <string_view>

#include "engine/analysis.hpp"
#include "engine/record_fields.hpp"
#include "engine/records.hpp"
#include "engine/shaft_hole.hpp"
#include "model/json.hpp"

namespace quorvel {

ChainHeader readChainHeader(const Json& header);
Specification readSpecification(const Json& specification);
ChainRow readChainRow(const Json& row);
std::vector<ChainRow> readChainRows(const Json& rows);
ChainWorkingCopy readWorkingCopy(const Json& holder);  // reads header, specification, chainRows
HoleShaftSegment readHoleShaftSegment(const Json& segment);
HoleShaftGeometry readHoleShaftGeometry(const Json& geometry);

// Number fields: the number, or missing for anything else.
std::optional<double> readNumber(const Json& value);
// Text fields: the text; a number as JavaScript writes it; null and missing as "".
std::string readText(const Json& value);
// Code fields: the text when it is one of the codes, else the first code.
std::string_view readCode(const Json& value, FieldCodes codes);

Json toJson(const NumberOrNA& value);  // "NA" or the number
// The records as documents, in field order; an absent alignment or order is left out.
Json toJson(const ChainHeader& header);
Json toJson(const Specification& specification);
Json toJson(const ChainRow& row);
Json toJson(const RowMetrics& metrics);
Json toJson(const RowMetricsMap& metrics);  // an object keyed by row id, in the map's order
Json toJson(const AnalysisResult& result);
Json toJson(const SpecLimits& limits);
Json toJson(const HoleShaftGeometry& geometry);
Json toJson(const DiagramArrowSegment& arrow);

}  // namespace quorvel

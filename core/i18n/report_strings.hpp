/*
 * Declares the reports' vocabulary as one record of text views per language, with two instances
 * declared as constants. A table pairs each field's name with a pointer to that member, so code
 * can walk every text of a record without naming the fields. reportLocale narrows a requested
 * locale to one of the two supported identifiers, and getReportStrings returns a record for a
 * locale.
 */
#pragma once

// The reports' own vocabulary in one language. The reports print these rather than the
// interface dictionaries.

#include <array>
#include <optional>
#include <string_view>

#include "i18n/dictionaries.hpp"

namespace quorvel {

// Each member is a non-owning view, so the texts it points at must outlive the record; the two
// constants below meet that by having static storage.
struct ReportStrings {
  std::string_view reportTitle;
  std::string_view projectReportTitle;
  std::string_view unnamedProject;
  std::string_view unnamedChain;
  std::string_view project;
  std::string_view exported;
  std::string_view exportPdfDialogTitle;
  std::string_view exportProjectPdfDialogTitle;
  std::string_view exportPdfFailed;
  std::string_view exportProjectPdfFailed;
  std::string_view chainPdfFilenameSuffix;
  std::string_view projectPdfFilenameSuffix;
  std::string_view sectionChainInfo;
  std::string_view sectionSpecTarget;
  std::string_view sectionChainInput;
  std::string_view sectionAnalysis;
  std::string_view sectionDiagram;
  std::string_view sectionProjectSummary;
  std::string_view notes;
  std::string_view conclusion;
  std::string_view specRangePrefix;
  std::string_view outcomeSummary;
  std::string_view outcomeCapability;
  std::string_view outcomeRangeVsTarget;
  std::string_view noItems;
  std::string_view chainCount;
  std::string_view typeLinear;
  std::string_view typeShaftHole;
  std::string_view holePartPrefix;
  std::string_view shaftPartPrefix;
  std::string_view tableColType;
  std::string_view tableColPart;
  std::string_view tableColDescription;
  std::string_view tableColDirection;
  std::string_view tableColNominal;
  std::string_view tableColTolerance;
  std::string_view targetMode;
  std::string_view targetModeLimits;
  std::string_view targetModeGasket;
  std::string_view gasketNominal;
  std::string_view gasketTolerance;
  std::string_view gasketMinCompression;
  std::string_view gasketMaxCompression;
  std::string_view specLower;
  std::string_view specUpper;
  std::string_view targetCpk;
  std::string_view nominalGap;
  std::string_view nominalGapPlain;
  std::string_view worstCaseTolerance;
  std::string_view rssTolerance;
  std::string_view gasketCompressionMin;
  std::string_view gasketCompressionMid;
  std::string_view gasketCompressionMax;
  std::string_view axis;
  std::string_view interfaceId;
  std::string_view description;
  std::string_view drawingNo;
  std::string_view owner;
  std::string_view version;
  std::string_view date;
  std::string_view alignCenter;
  std::string_view alignLeft;
  std::string_view alignRight;
  std::string_view unreadableInputs;
  std::string_view cpNotAboveZero;
  std::string_view noticeRow;
  std::string_view noticeRowAt;
};

extern const ReportStrings englishReportStrings;
extern const ReportStrings chineseReportStrings;

// Every field with its name, in declaration order; for writing the record out.
struct ReportStringsField {
  std::string_view name;
  // Applied as record.*member, the same entry reads that text from either language's record.
  std::string_view ReportStrings::*member;
};
// The size, 67, equals the number of ReportStrings fields; a field added to the struct needs its
// own entry here and a larger size, or it is left out when the record is written.
extern const std::array<ReportStringsField, 67> reportStringsFields;

// "zh-CN" for exactly "zh" or "zh-CN" (case-sensitive), else "en-US"; absent reads as English.
LocaleId reportLocale(std::optional<std::string_view> locale);
const ReportStrings& getReportStrings(std::optional<std::string_view> locale);

}  // namespace quorvel

#pragma once
// The numbered message texts of the assembler.
#include <string_view>

namespace quor {

// The text of a message code; empty for codes without a text.
std::string_view MessageText(int Code);

enum TMessageCode : int {
  msgSyntaxError = 201,
  msgIntegerExpected = 202,
  msgIllegalString = 203,
  msgLabelRedefined = 204,
  msgAddressError = 205,
  msgRangeError = 206,
  msgMissingBlockComment = 207,
  msgPlantInStructure = 210,
  msgNotImplemented = 211,
  msgOutOfResources = 212,
  msgMissingLoop = 213,
  msgMissingRepeat = 214,
  msgMissingWhile = 215,
  msgMissingIf = 216,
  msgInternalError = 217,
  msgDivideByZero = 218,
  msgNestingError = 219,
  msgSegmentFatal = 220,
  msgTypeMismatch = 221,
  msgLabelNotFound = 222,
  msgParameterDuplicated = 223,
  msgTooManyParameters = 224,
  msgNotEnoughParameters = 225,
  msgMissingMacroDefinition = 227,
  msgUserText = 228,
  msgSwitchTypeMismatch = 236,
  msgBitMappingError = 239,
  msgMissingFor = 240,
  msgFileNotFound = 245,
  msgMixedWidths = 249,
  msgRegisterNotAllowed = 250,
  msgIllegalAddressingMode = 251,
  msgMissingCloseBracket = 252,
};

}  // namespace quor

/*
 * Builds text lines describing a symbol table, under a bit set of options. ListSymbols walks the
 * symbols in creation order and uses one of three forms. The variable form gives a name, address
 * and size; the label-file form gives "L" with a four-digit hex value and the name. The normal
 * form uses NormalValue to filter by kind and format a value, placed after the name padded to 32
 * columns. Sorting, and for label files the dropping of lines with equal values, are applied to
 * the finished list.
 */
#include "assembler/symbol_listing.h"

#include <algorithm>

#include "common/text.h"

namespace quor {

namespace {

// The low two bits choose number formatting in ValueText; the other bits enable kinds of symbol or
// choose a form. When both form bits are set, the variable form wins.
enum TListOption : uint32_t {
  loFormatMask = 0x0003,
  loIntegers = 0x0004,
  loFloats = 0x0008,
  loStrings = 0x0010,
  loDottedLabels = 0x0020,
  loSegments = 0x0040,
  loPlainLabels = 0x0080,
  loVariables = 0x0100,
  loMacros = 0x0200,
  loAnonymous = 0x0400,
  loInternal = 0x1000,
  loVariableForm = 0x2000,
  loLabelFileForm = 0x4000,
  loSorted = 0x8000,
};

// Only names beginning with "QuorAP_" count, checked as a prefix match at position 0.
bool IsAnonymous(const TRec& Symbol) { return Symbol.Name.rfind("QuorAP_", 0) == 0; }
bool IsDotted(const TRec& Symbol) { return Symbol.Name.find('.') != std::string::npos; }

// Format 0 gives "EQU $" with 4 hex digits, 1 gives "$" with hex, 2 gives "EQU " with decimal and
// 3 gives decimal alone; for example, 255 in format 2 gives "EQU 255".
std::string ValueText(int32_t Value, uint32_t Options) {
  switch (Options & loFormatMask) {
    case 0: return "EQU $" + HexText(static_cast<uint32_t>(Value), 4);
    case 1: return "$" + HexText(static_cast<uint32_t>(Value), 4);
    case 2: return "EQU " + std::to_string(Value);
    default: return std::to_string(Value);
  }
}

// The value part of a symbol's line in the normal form, or nothing when it is not listed.
bool NormalValue(const TRec& Symbol, const TSegmentTable& Segments, uint32_t Options, std::string& Text) {
  // Symbols with the anonymous prefix pass only when loAnonymous is set; all others pass this
  // test.
  const bool bAnonymousListed = (Options & loAnonymous) || !IsAnonymous(Symbol);
  switch (Symbol.Mode) {
    // Undefined symbols are listed whatever the options, showing the raw value, kind name and
    // options in hex.
    case VarType::Undef:
      Text = "unknown symbol " + HexText(static_cast<uint32_t>(Symbol.IntValue), 4) + "[" +
             SymbolKindName(static_cast<int>(Symbol.Mode)) + ":" + HexText(Options, 4) + "]";
      return true;
    case VarType::Addr:
      // Dotted labels need loDottedLabels and plain labels need loPlainLabels; the anonymous
      // filter applies only to dotted labels.
      if (!(Options & (IsDotted(Symbol) ? loDottedLabels : loPlainLabels))) return false;
      if (IsDotted(Symbol) && !bAnonymousListed) return false;
      Text = ValueText(Symbol.IntValue, Options);
      return true;
    case VarType::Integer:
      if (!(Options & loIntegers) || !bAnonymousListed) return false;
      Text = ValueText(Symbol.IntValue, Options);
      return true;
    case VarType::Var:
      if (!(Options & loVariables)) return false;
      Text = ValueText(Symbol.IntValue, Options);
      return true;
    case VarType::Float:
      if (!(Options & loFloats)) return false;
      Text = "EQU " + FloatGeneralText(Symbol.FltValue);
      return true;
    case VarType::String:
      if (!(Options & loStrings)) return false;
      Text = "EQU \"" + Symbol.StrValue + "\"";
      return true;
    case VarType::Macro: {
      if (!(Options & loMacros)) return false;
      Text = "MACRO (";
      if (Symbol.pMacro) {
        for (size_t i = 0; i < Symbol.pMacro->pMacroParams.size(); ++i) {
          if (i > 0) Text += ",";
          Text += Symbol.pMacro->pMacroParams[i].Name + "[]";
        }
      }
      Text += ")";
      return true;
    }
    case VarType::Segment: {
      // The index is checked against SegmentCount before the segment table is read; a value out of
      // range hides the symbol.
      if (!(Options & loSegments) || Symbol.IntValue < 0 || Symbol.IntValue >= SegmentCount) return false;
      const TSegmentEntry& Segment = Segments[Symbol.IntValue];
      // The estimated size is the final PC minus the start, computed unsigned; a start of $1000
      // and a PC of $1200 give $00200.
      Text = "EQU $" + HexText(Segment.Start, 5) + "; Length = $" + HexText(Segment.Length, 5) + ", Final PC = $" +
             HexText(static_cast<uint32_t>(Segment.PC), 5) + ", Est. size = $" +
             HexText(static_cast<uint32_t>(Segment.PC) - Segment.Start, 5);
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> ListSymbols(const TSymbolTable& Symbols, const TSegmentTable& Segments,
                                     uint32_t Options) {
  std::vector<std::string> Lines;
  const bool bInternalListed = Options & loInternal;
  for (const TRec& Symbol : Symbols.Symbols()) {
    // In variable form, only variables that are neither internal nor dotted appear, with value and
    // VarSize as 8-digit hex; every other symbol is skipped.
    if (Options & loVariableForm) {
      if (Symbol.Mode == VarType::Var && !Symbol.bInternal && !IsDotted(Symbol)) {
        Lines.push_back(Symbol.Name + "," + HexText(static_cast<uint32_t>(Symbol.IntValue), 8) + "," +
                        HexText(static_cast<uint32_t>(Symbol.VarSize), 8));
      }
      continue;
    }
    if (Options & loLabelFileForm) {
      const bool bNumeric = Symbol.Mode == VarType::Addr || Symbol.Mode == VarType::Var ||
                            Symbol.Mode == VarType::Integer;
      // Symbols with negative values are left out of label files.
      if (bNumeric && !Symbol.bInternal && !IsDotted(Symbol) && Symbol.IntValue >= 0) {
        Lines.push_back("L" + HexText(static_cast<uint32_t>(Symbol.IntValue), 4) + " " + Symbol.Name);
      }
      continue;
    }
    // Internal symbols are hidden unless loInternal is set, but undefined internal symbols are
    // still listed.
    if (Symbol.bInternal && !bInternalListed && Symbol.Mode != VarType::Undef) continue;
    std::string Value;
    if (!NormalValue(Symbol, Segments, Options, Value)) continue;
    std::string Line = Symbol.Name + " ";
    // For names of up to 31 characters the value starts at column 33; longer names keep a single
    // separating space.
    if (Line.size() < 32) Line.resize(32, ' ');
    Lines.push_back(Line + Value);
  }
  if (Options & loSorted) std::sort(Lines.begin(), Lines.end());
  // std::unique removes only adjacent matches, so without loSorted only consecutive lines with
  // equal values are dropped.
  if (Options & loLabelFileForm) {
    // Of lines with the same first five characters (the same value), only the first stays.
    Lines.erase(std::unique(Lines.begin(), Lines.end(),
                            [](const std::string& a, const std::string& b) { return a.compare(0, 5, b, 0, 5) == 0; }),
                Lines.end());
  }
  return Lines;
}

}  // namespace quor

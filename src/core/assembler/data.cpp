// Data lists (DB, DW, DL, DF and their relatives, FCC, DBX), DS and DG.
#include <algorithm>
#include <array>
#include <bit>

#include "assembler/assembler.h"
#include "common/numeric.h"

namespace quor {

namespace {

// The mode a keyword selects, at the start of a statement or after a comma in a list.
bool DataModeOf(TToken Keyword, TDataMode& Mode) {
  switch (Keyword) {
    case tDB: case tDEFB: case tDEFM: case tFCC: case tDBX: Mode = TDataMode::Byte; return true;
    case tDW: case tDEFW: case tDEFWBE: Mode = TDataMode::Word; return true;
    case tDL: case tDEFL: case tDEFLBE: Mode = TDataMode::Long; return true;
    case tDF: Mode = TDataMode::Float; return true;
    case tDS: Mode = TDataMode::Space; return true;
    case tDEFWLE: Mode = TDataMode::WordLE; return true;
    case tDEFLLE: Mode = TDataMode::LongLE; return true;
    default: return false;
  }
}

}  // namespace

void TAssembler::PlantDataByte(uint8_t Value, uint8_t& Key, bool bXor) {
  if (!bXor) {
    PlantData(Value);
    return;
  }
  PlantData(Value ^ Key);
  Key = static_cast<uint8_t>(Key + DbxStep);
}

// Without a key the bytes go together, so that a pass that plants nothing moves the location
// counter once.
void TAssembler::PlantDataBytes(const uint8_t* Values, int Count, uint8_t& Key, bool bXor) {
  if (!bXor) {
    PlantBytes(Values, Count, false, false, false);
    return;
  }
  for (int i = 0; i < Count; ++i) PlantDataByte(Values[i], Key, true);
}

void TAssembler::PlantDataValue(const TExpRes& Value, TDataMode Mode, uint8_t& Key, bool bXor) {
  auto PlantNumber = [&](int32_t Number, long double Real, bool bReal) {
    uint32_t Bits = static_cast<uint32_t>(Number);
    int Length = 1;
    bool bLittleEndian = false;
    switch (Mode) {
      case TDataMode::Word: Length = 2; break;
      case TDataMode::Long: Length = 4; break;
      case TDataMode::WordLE: Length = 2; bLittleEndian = true; break;
      case TDataMode::LongLE: Length = 4; bLittleEndian = true; break;
      case TDataMode::Float:
        Bits = std::bit_cast<uint32_t>(static_cast<float>(bReal ? Real : static_cast<long double>(Number)));
        Length = 4;
        break;
      default: break;
    }
    std::array<uint8_t, 4> Bytes;
    for (int i = 0; i < Length; ++i) {
      const int Shift = 8 * (bLittleEndian ? i : Length - 1 - i);
      Bytes[i] = static_cast<uint8_t>(Bits >> Shift);
    }
    PlantDataBytes(Bytes.data(), Length, Key, bXor);
  };
  switch (Value.Sort) {
    case erInteger: PlantNumber(Value.Int, 0, false); return;
    case erString:
      if (Mode == TDataMode::Byte) {
        PlantDataBytes(reinterpret_cast<const uint8_t*>(Value.Str.data()), static_cast<int>(Value.Str.size()), Key, bXor);
        return;
      }
      for (unsigned char c : Value.Str) PlantNumber(c, 0, false);
      return;
    case erFloat:
      PlantNumber(RoundToInt32(Value.Float), Value.Float, Mode == TDataMode::Float);
      return;
    case erError: return;
  }
}

// Count bytes of Fill, as reserved (writable, not code) bytes. Only the addresses that have
// cells are planted one by one; the rest just move the location counter, so a huge count in
// a huge segment costs no time.
void TAssembler::PlantFill(int32_t Count, uint8_t Fill, uint8_t& Key, bool bXor) {
  if (Count <= 0) return;
  TSegmentEntry& Segment = CurrentSegment();
  if (!Structures.StructStack.empty()) {
    Segment.PC += Count;
    return;
  }
  const int64_t End = int64_t{Segment.PC} + Count;
  if (End < Segment.Start || End > int64_t{Segment.Start} + Segment.Length) {
    AddError(msgAddressError);
    return;
  }
  const int64_t First = int64_t{Segment.PC} + Segment.Disp;
  const int64_t StoreFrom = std::clamp<int64_t>(First, 0, TMemoryImage::CellCount);
  const int64_t StoreTo = std::clamp<int64_t>(First + Count, 0, TMemoryImage::CellCount);
  auto Skip = [&](int64_t Bytes) {
    Segment.PC += static_cast<int32_t>(Bytes);
    if (bXor) Key = static_cast<uint8_t>(Key + Bytes * DbxStep);
  };
  if (!bOutputPass || StoreFrom >= StoreTo) {
    Skip(Count);
  } else {
    Skip(StoreFrom - First);
    for (int64_t a = StoreFrom; a < StoreTo; ++a) {
      PlantReserved(bXor ? static_cast<uint8_t>(Fill ^ Key) : Fill);
      if (bXor) Key = static_cast<uint8_t>(Key + DbxStep);
    }
    Skip(First + Count - StoreTo);
  }
  Segment.bFlowOn = false;
}

void TAssembler::DataListStatement(TToken Keyword) {
  bDotSeen = false;
  TDataMode Mode = TDataMode::Byte;
  DataModeOf(Keyword, Mode);
  const bool bXor = Keyword == tDBX;
  const bool bText = Keyword == tFCC;  // single-quoted text is a string, not a number
  if (bText) Lexer.bQuoteIsNumber = false;
  FlowCheck();
  uint8_t Key = 0;
  if (bXor) {
    Key = static_cast<uint8_t>(Get_IntExpr());
    if (!ExpectChar(",")) {
      Lexer.bQuoteIsNumber = true;
      return;
    }
  }
  TSegmentEntry& Segment = CurrentSegment();
  // DBX's key is followed by a comma, so its first item may already switch the mode.
  for (bool bAfterComma = bXor;; bAfterComma = true) {
    Segment.ItemPC = Segment.PC;
    Lexer.LookItem();
    if (bAfterComma && Lexer.Lex.Item == I_TokenN && DataModeOf(Lexer.Lex.ITokVal, Mode)) Lexer.GetItem();
    if (Mode == TDataMode::Space) {
      const int32_t Count = Get_IntExpr();
      int32_t Fill = 0;
      Lexer.LookItem();
      if (Lexer.IsChar(":")) {
        Lexer.GetItem();
        Fill = Get_IntExpr_Byte();
      }
      PlantFill(Count, static_cast<uint8_t>(Fill), Key, bXor);
    } else {
      TExpRes Value;
      Get_Expr(Value);
      if (Value.Sort == erError) break;
      PlantDataValue(Value, Mode, Key, bXor);
    }
    Lexer.LookItem();
    if (!Lexer.IsChar(",")) break;
    Lexer.GetItem();
  }
  Lexer.bQuoteIsNumber = true;
}

void TAssembler::SpaceStatement() {
  bDotSeen = false;
  FlowCheck();
  const int32_t Count = Get_IntExpr();
  int32_t Fill = 0;
  Lexer.LookItem();
  if (Lexer.IsChar(",")) {
    Lexer.GetItem();
    Fill = Get_IntExpr_Byte();
  }
  uint8_t NoKey = 0;
  PlantFill(Count, static_cast<uint8_t>(Fill), NoKey, false);
}

// DG: the rest of the line as a bit picture, 8 characters a byte; "-", "." and "_" are 0.
void TAssembler::BitmapStatement() {
  bDotSeen = false;
  FlowCheck();
  std::string Picture;
  for (;;) {
    Lexer.LookItem();
    if (Lexer.Lex.Item == I_EOL || Lexer.Lex.Item == I_Null) break;
    Lexer.GetItem();
    Picture += Lexer.ItemText();
  }
  if (Picture.empty() || Picture.size() % 8 != 0) {
    AddError(msgSyntaxError);
    return;
  }
  for (size_t Group = 0; Group < Picture.size(); Group += 8) {
    uint8_t Byte = 0;
    for (size_t i = 0; i < 8; ++i) {
      const char c = Picture[Group + i];
      if (c != '-' && c != '.' && c != '_') Byte |= static_cast<uint8_t>(0x80 >> i);
    }
    PlantData(Byte);
  }
}

}  // namespace quor

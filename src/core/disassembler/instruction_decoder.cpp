#include "disassembler/instruction_decoder.h"

#include <algorithm>
#include <span>
#include <utility>

#include "common/text.h"
#include "image/memory_image.h"
#include "isa/instruction_table.h"
#include "isa/operand_codes.h"
#include "keywords/keyword_texts.h"

namespace quor {

namespace {

// ---- Opcode pages, built once from the shared instruction-set description ----

// Where the decoder's texts differ from a token's shortest keyword text.
struct TTextOverride {
  TToken Token;
  std::string_view Text;
};

constexpr TTextOverride TextOverrides[] = {
    // The instruction set lists ASL before LSL for the same opcodes; the shift left is shown
    // as the logical shift.
    {tASL, "lsl"}, {tASLA, "lsla"}, {tASLB, "lslb"}, {tASLD, "lsld"},
    // The carry-clear branches are shown as "higher or same" (BCC comes first in the set);
    // BCS and LBCS, listed before BLO and LBLO, keep their own names.
    {tBCC, "bhs"}, {tLBCC, "lbhs"},
    // The accumulator exclusive-or is shown as xor, the 16-bit and register ones as eor.
    {tEORA, "xora"}, {tEORB, "xorb"}, {tEORD, "eord"}, {tEORR, "eorr"},
    {tBIEOR, "beior"},
};

// TFM's four opcodes, $1138 up, and the "+" and "-" after each register.
enum : uint8_t { bsSourceUp = 1, bsSourceDown = 2, bsDestUp = 4, bsDestDown = 8 };
constexpr uint8_t BlockTransferSuffixes[4] = {
    bsSourceUp | bsDestUp, bsSourceDown | bsDestDown, bsSourceUp, bsDestUp};

struct TOpcodePages {
  std::array<TOpcodePage, 3> Pages{};
};

int PageIndex(uint8_t Prefix) { return Prefix == isa::Page2Prefix ? 1 : Prefix == isa::Page3Prefix ? 2 : 0; }

// The shortest keyword text of each token (the first of equal length): LDA rather than
// LDAA, CCR's "CC" never matters because register names are the decoder's own.
std::array<std::string_view, TokenCount> KeywordTextsByToken() {
  std::array<std::string_view, TokenCount> Texts{};
  for (const std::span<const TKeywordText> Set : {CommonKeywords(), Keywords6309()}) {
    for (const TKeywordText& Keyword : Set) {
      std::string_view& Text = Texts[Keyword.Token];
      if (Text.empty() || Keyword.Text.size() < Text.size()) Text = Keyword.Text;
    }
  }
  for (const TTextOverride& Override : TextOverrides) Texts[Override.Token] = Override.Text;
  return Texts;
}

TOpcodePages BuildOpcodePages() {
  const std::array<std::string_view, TokenCount> Texts = KeywordTextsByToken();
  TOpcodePages Tables;
  // The first instruction of the set that claims an opcode gives its entry.
  auto Place = [&](const isa::TInstruction& Instruction, isa::TOpcode Opcode, TOperandForm Form,
                   uint8_t Suffixes = 0) {
    TOpcodeEntry& Entry = Tables.Pages[PageIndex(static_cast<uint8_t>(Opcode >> 8))][Opcode & 0xFF];
    if (Entry.Form != TOperandForm::ofNone) return;
    const std::string_view Text = Texts[Instruction.Token];
    Entry.Length = static_cast<uint8_t>(std::min(Text.size(), Entry.Text.size()));
    for (size_t i = 0; i < Entry.Length; ++i) Entry.Text[i] = LowerAscii(Text[i]);
    Entry.Form = Form;
    Entry.bOnly6309 = Instruction.Cpu == isa::TCpu::Only6309;
    // JMP belongs to the general family, but execution does not run on after it either.
    Entry.bEndsRoutine = Instruction.Family == isa::TFamily::Return || Instruction.Token == tJMP;
    Entry.BlockSuffixes = Suffixes;
  };
  using isa::TFamily;
  using enum TOperandForm;
  for (const isa::TInstruction& Instruction : isa::Instructions()) {
    switch (Instruction.Family) {
      case TFamily::General:
      case TFamily::MemoryImmediate: {
        const bool bMemoryImmediate = Instruction.Family == TFamily::MemoryImmediate;
        // LDQ's 32-bit immediate form ($CD) has no entry: $CD stays undecoded.
        if (Instruction.Has(isa::mImmediate) && Instruction.ImmediateWidth != 32) {
          Place(Instruction, Instruction.Opcodes[isa::mImmediate],
                Instruction.ImmediateWidth == 16 ? ofImmediate16 : ofImmediate8);
        }
        const std::pair<isa::TMode, TOperandForm> MemoryModes[] = {
            {isa::mDirect, bMemoryImmediate ? ofImmediateDirect : ofDirect},
            {isa::mIndexed, bMemoryImmediate ? ofImmediateIndexed : ofIndexed},
            {isa::mExtended, bMemoryImmediate ? ofImmediateExtended : ofExtended},
        };
        for (const auto& [Mode, Form] : MemoryModes) {
          if (Instruction.Has(Mode)) Place(Instruction, Instruction.Opcodes[Mode], Form);
        }
        break;
      }
      case TFamily::Inherent:
      case TFamily::Return: Place(Instruction, Instruction.Opcode(), ofInherent); break;
      case TFamily::ShortBranch:
      case TFamily::BranchSubroutine: Place(Instruction, Instruction.Opcode(), ofRelative8); break;
      case TFamily::LongBranch:
      case TFamily::LongBranchSubroutine: Place(Instruction, Instruction.Opcode(), ofRelative16); break;
      case TFamily::RegisterPair: Place(Instruction, Instruction.Opcode(), ofRegisterPair); break;
      case TFamily::Stack: Place(Instruction, Instruction.Opcode(), ofRegisterList); break;
      case TFamily::BitTransfer: Place(Instruction, Instruction.Opcode(), ofBitOperation); break;
      case TFamily::BlockTransfer:
        // The set names TFM's first opcode; the decoder shows all four directions.
        for (uint8_t i = 0; i < 4; ++i)
          Place(Instruction, Instruction.Opcode() + i, ofBlockTransfer, BlockTransferSuffixes[i]);
        break;
      case TFamily::Sequence: break;  // 6800-style sequences show as the instructions they plant
    }
  }
  return Tables;
}

const TOpcodePages& Pages() {
  static const TOpcodePages Tables = BuildOpcodePages();
  return Tables;
}

// ---- Indexed postbytes, one precomputed form per value ----

enum class TIndexKind : uint8_t {
  ikNone,        // no form: the line is undecoded
  ikFixed,       // Text is the whole operand
  ikOffset8,     // signed 8-bit offset, then Text
  ikOffset16,    // signed 16-bit offset, then Text
  ikRelative8,   // pc-relative target of an 8-bit offset, then Text
  ikRelative16,  // pc-relative target of a 16-bit offset, then Text
  ikAddress,     // 16-bit address, then Text
};

struct TPostbyteForm {
  std::array<char, 8> Text{};
  uint8_t Length = 0;
  TIndexKind Kind = TIndexKind::ikNone;
  bool bIndirect = false;  // a computed part is opened by "["; Text holds the closing "]"
};

constexpr void Put(TPostbyteForm& Form, std::string_view Text) {
  for (char c : Text) Form.Text[Form.Length++] = c;
}

// The text of each indexed form, "R" standing for the index register, and whether it exists
// plain and indirect. The W-register forms take postbytes of their own.
struct TFormText {
  TIndexKind Kind;
  std::string_view Text;
  bool bDirect = true;
  bool bIndirect = true;
};
constexpr TFormText FormTexts[16] = {
    {TIndexKind::ikFixed, ",R+", true, false}, {TIndexKind::ikFixed, ",R++"},      {TIndexKind::ikFixed, ",-R", true, false},
    {TIndexKind::ikFixed, ",--R"},             {TIndexKind::ikFixed, ",R"},        {TIndexKind::ikFixed, "b,R"},
    {TIndexKind::ikFixed, "a,R"},              {TIndexKind::ikFixed, "e,R"},       {TIndexKind::ikOffset8, ",R"},
    {TIndexKind::ikOffset16, ",R"},            {TIndexKind::ikFixed, "f,R"},       {TIndexKind::ikFixed, "d,R"},
    {TIndexKind::ikRelative8, ",pcr"},         {TIndexKind::ikRelative16, ",pcr"}, {TIndexKind::ikFixed, "w,R"},
    {TIndexKind::ikAddress, "", false, true},
};

constexpr TPostbyteForm MakePostbyteForm(uint8_t Postbyte) {
  using enum TIndexKind;
  TPostbyteForm Form;
  const char R = "xyus"[isa::IndexRegisterOf(Postbyte)];
  // Text with "R" standing for the index register.
  auto Fixed = [&](std::string_view Text) {
    Form.Kind = ikFixed;
    for (char c : Text) Form.Text[Form.Length++] = (c == 'R') ? R : c;
  };
  auto Computed = [&](TIndexKind Kind, bool bIndirect, std::string_view Suffix) {
    Form.Kind = Kind;
    Form.bIndirect = bIndirect;
    for (char c : Suffix) Form.Text[Form.Length++] = (c == 'R') ? R : c;
  };
  if (isa::IsOffset5(Postbyte)) {
    int Offset = isa::Offset5Of(Postbyte);
    if (Offset < 0) {
      Put(Form, "-");
      Offset = -Offset;
    }
    if (Offset >= 10) Form.Text[Form.Length++] = static_cast<char>('0' + Offset / 10);
    Form.Text[Form.Length++] = static_cast<char>('0' + Offset % 10);
    Fixed(",R");
    return Form;
  }
  switch (Postbyte) {
    case isa::wpNoOffset: Fixed(",w"); return Form;
    case isa::wpNoOffsetIndirect: Fixed("[,w]"); return Form;
    case isa::wpOffset16: Computed(ikOffset16, false, ",w"); return Form;
    case isa::wpOffset16Indirect: Computed(ikOffset16, true, ",w]"); return Form;
    case isa::wpPostIncrement2: Fixed(",w++"); return Form;
    case isa::wpPostIncrement2Indirect: Fixed("[,w++]"); return Form;
    case isa::wpPreDecrement2: Fixed(",--w"); return Form;
    case isa::wpPreDecrement2Indirect: Fixed("[,--w]"); return Form;
    default: break;
  }
  const TFormText& Shape = FormTexts[isa::IndexedFormOf(Postbyte)];
  const bool bIndirect = isa::IsIndirect(Postbyte);
  if (!(bIndirect ? Shape.bIndirect : Shape.bDirect)) return Form;  // no such form
  if (Shape.Kind != ikFixed) {
    Computed(Shape.Kind, bIndirect, Shape.Text);
    if (bIndirect) Put(Form, "]");
  } else if (bIndirect) {
    Put(Form, "[");
    Fixed(Shape.Text);
    Put(Form, "]");
  } else {
    Fixed(Shape.Text);
  }
  return Form;
}

constexpr std::array<TPostbyteForm, 256> MakePostbyteForms() {
  std::array<TPostbyteForm, 256> Forms{};
  for (int i = 0; i < 256; ++i) Forms[i] = MakePostbyteForm(static_cast<uint8_t>(i));
  return Forms;
}

constexpr std::array<TPostbyteForm, 256> PostbyteForms = MakePostbyteForms();

// ---- Register names ----

// TFR/EXG and TFM register codes 0 to 15.
constexpr std::string_view PairNames[16] = {"d", "x", "y",   "u",  "s", "pc", "w", "v",
                                            "a", "b", "ccr", "dp", "0", "0",  "e", "f"};
// Register-list bits 0 to 7; bit 6, the other stack pointer, is filled in per opcode.
constexpr std::string_view ListNames[8] = {"ccr", "a", "b", "dp", "x", "y", "", "pc"};
// Bit operations: bits 7 and 6 of the first byte; 11 names no register.
constexpr std::string_view BitRegisterNames[4] = {"ccr,", "a,", "b,", ""};

// ---- Text ----

constexpr char HexDigits[] = "0123456789ABCDEF";

void AppendHex2(std::string& Text, uint8_t Value) {
  const char Digits[2] = {HexDigits[Value >> 4], HexDigits[Value & 0xF]};
  Text.append(Digits, 2);
}

void AppendHex4(std::string& Text, uint16_t Value) {
  const char Digits[4] = {HexDigits[Value >> 12], HexDigits[(Value >> 8) & 0xF],
                          HexDigits[(Value >> 4) & 0xF], HexDigits[Value & 0xF]};
  Text.append(Digits, 4);
}

void AppendSigned(std::string& Text, int32_t Value) {
  char Digits[8];
  int n = sizeof Digits;
  uint32_t Magnitude = Value < 0 ? 0u - static_cast<uint32_t>(Value) : static_cast<uint32_t>(Value);
  do {
    Digits[--n] = static_cast<char>('0' + Magnitude % 10);
    Magnitude /= 10;
  } while (Magnitude != 0);
  if (Value < 0) Digits[--n] = '-';
  Text.append(Digits + n, sizeof Digits - n);
}

// One decoding: the position, the bytes consumed so far and the text.
class TDecoding {
 public:
  TDecoding(uint32_t Position, const TDecoderSetup& Setup, std::string& Text)
      : Setup(Setup), Text(Text), P(Position) {}

  uint8_t ReadOpcodeByte() {
    const uint32_t At = Setup.bWrapOpcodeReads ? (P & 0xFFFF) : P;
    ++P;
    return Note(Setup.Bytes.Read(Setup.Bytes.Context, At));
  }
  uint8_t ReadByte() { return Note(Setup.Bytes.Read(Setup.Bytes.Context, P++)); }
  uint16_t ReadWord() {
    const uint8_t High = ReadByte();
    return static_cast<uint16_t>(High << 8 | ReadByte());
  }

  void Address(uint32_t Value) {
    const auto Address16 = static_cast<uint16_t>(Value);
    if (Setup.AddressText.Write != nullptr) {
      Setup.AddressText.Write(Setup.AddressText.Context, Address16, Text);
    } else {
      Text += '$';
      AppendHex4(Text, Address16);
    }
  }
  void Direct() { Address(Setup.DirectPage + ReadByte()); }
  void ImmediateByte() {
    Text.append("#$", 2);
    AppendHex2(Text, ReadByte());
  }

  // The indexed operand from its postbyte on; false when the postbyte has no form.
  bool Indexed() {
    const TPostbyteForm& Form = PostbyteForms[ReadByte()];
    switch (Form.Kind) {
      case TIndexKind::ikNone: return false;
      case TIndexKind::ikFixed: break;
      case TIndexKind::ikOffset8:
        if (Form.bIndirect) Text += '[';
        AppendSigned(Text, static_cast<int8_t>(ReadByte()));
        break;
      case TIndexKind::ikOffset16:
        if (Form.bIndirect) Text += '[';
        AppendSigned(Text, static_cast<int16_t>(ReadWord()));
        break;
      case TIndexKind::ikRelative8: {
        if (Form.bIndirect) Text += '[';
        const auto Offset = static_cast<int8_t>(ReadByte());
        Address(P + static_cast<uint32_t>(Offset));
        break;
      }
      case TIndexKind::ikRelative16: {
        if (Form.bIndirect) Text += '[';
        const auto Offset = static_cast<int16_t>(ReadWord());
        Address(P + static_cast<uint32_t>(Offset));
        break;
      }
      case TIndexKind::ikAddress:
        Text += '[';
        Address(ReadWord());
        break;
    }
    Text.append(Form.Text.data(), Form.Length);
    return true;
  }

  void RegisterList(bool bUserStack) {
    const uint8_t Mask = ReadByte();
    bool bFirst = true;
    auto Name = [&](std::string_view Register) {
      if (!bFirst) Text += ',';
      Text.append(Register);
      bFirst = false;
    };
    for (int Bit = 0; Bit < 8; ++Bit) {
      if ((Mask & (1 << Bit)) == 0) continue;
      if (Bit == 1 && (Mask & isa::sbB) != 0) {
        Name("d");
        ++Bit;  // b is part of d
      } else if (Bit == 6) {
        Name(bUserStack ? "s" : "u");
      } else {
        Name(ListNames[Bit]);
      }
    }
  }

  void RegisterPair() {
    const uint8_t Registers = ReadByte();
    Text.append(PairNames[isa::PairSourceOf(Registers)]);
    Text += ',';
    Text.append(PairNames[isa::PairDestinationOf(Registers)]);
  }

  void BlockTransfer(uint8_t Suffixes) {
    const uint8_t Registers = ReadByte();
    Text.append(PairNames[isa::PairSourceOf(Registers)]);
    if (Suffixes & bsSourceUp) Text += '+';
    if (Suffixes & bsSourceDown) Text += '-';
    Text += ',';
    Text.append(PairNames[isa::PairDestinationOf(Registers)]);
    if (Suffixes & bsDestUp) Text += '+';
    if (Suffixes & bsDestDown) Text += '-';
  }

  void BitOperation() {
    const uint8_t Bits = ReadByte();
    Text.append(BitRegisterNames[isa::BitRegisterOf(Bits)]);
    const char Numbers[4] = {static_cast<char>('0' + isa::SourceBitOf(Bits)), ',',
                             static_cast<char>('0' + isa::TargetBitOf(Bits)), ','};
    Text.append(Numbers, 4);
    Direct();
  }

  // The undecoded line: every byte consumed, each followed by a blank.
  void Dump() {
    Text.clear();
    for (int i = 0; i < nConsumed; ++i) {
      AppendHex2(Text, Consumed[i]);
      Text += ' ';
    }
  }

  uint32_t Position() const { return P; }

 private:
  // At most prefix, opcode, immediate byte and postbyte are consumed before a refusal.
  uint8_t Note(uint8_t Byte) {
    if (nConsumed < static_cast<int>(sizeof Consumed)) Consumed[nConsumed++] = Byte;
    return Byte;
  }

  const TDecoderSetup& Setup;
  std::string& Text;
  uint32_t P;
  uint8_t Consumed[4] = {};
  int nConsumed = 0;
};

uint8_t ReadImageValue(const void* Values, uint32_t Position) {
  return static_cast<const uint8_t*>(Values)[TMemoryImage::CellIndex(Position)];
}

}  // namespace

TByteReader ImageByteReader(const TMemoryImage& Memory) { return {Memory.Value.data(), ReadImageValue}; }

const TOpcodePage& OpcodePage(uint8_t Prefix) { return Pages().Pages[PageIndex(Prefix)]; }

TDecodedInstruction DecodeInstruction(uint32_t Position, const TDecoderSetup& Setup) {
  const TOpcodePages& Tables = Pages();
  TDecodedInstruction Result;
  TDecoding Decoding(Position, Setup, Result.Text);

  uint8_t Opcode = Decoding.ReadOpcodeByte();
  int Page = 0;
  // One prefix only: after it even $10 or $11 is the opcode (and has no entry).
  if (Opcode == isa::Page2Prefix || Opcode == isa::Page3Prefix) {
    Page = PageIndex(Opcode);
    Opcode = Decoding.ReadOpcodeByte();
  }
  const TOpcodeEntry& Entry = Tables.Pages[Page][Opcode];
  bool bDecoded = Entry.Form != TOperandForm::ofNone && !(Entry.bOnly6309 && Setup.CPU == ct6809);
  if (bDecoded) {
    std::string& Text = Result.Text;
    Text.assign(Entry.Text.data(), Entry.Length);
    if (Entry.Form != TOperandForm::ofInherent) Text += ' ';
    using enum TOperandForm;
    switch (Entry.Form) {
      case ofNone:
      case ofInherent: break;
      case ofRelative8: {
        const auto Offset = static_cast<int8_t>(Decoding.ReadByte());
        Decoding.Address(Decoding.Position() + static_cast<uint32_t>(Offset));
        break;
      }
      case ofRelative16: {
        const auto Offset = static_cast<int16_t>(Decoding.ReadWord());
        Decoding.Address(Decoding.Position() + static_cast<uint32_t>(Offset));
        break;
      }
      case ofImmediate8: Decoding.ImmediateByte(); break;
      case ofImmediate16:
        Text.append("#$", 2);
        AppendHex4(Text, Decoding.ReadWord());
        break;
      case ofDirect: Decoding.Direct(); break;
      case ofIndexed: bDecoded = Decoding.Indexed(); break;
      case ofExtended: Decoding.Address(Decoding.ReadWord()); break;
      case ofImmediateDirect:
        Decoding.ImmediateByte();
        Text += ',';
        Decoding.Direct();
        break;
      case ofImmediateIndexed:
        Decoding.ImmediateByte();
        Text += ',';
        bDecoded = Decoding.Indexed();
        break;
      case ofImmediateExtended:
        Decoding.ImmediateByte();
        Text += ',';
        Decoding.Address(Decoding.ReadWord());
        break;
      case ofRegisterPair: Decoding.RegisterPair(); break;
      case ofBlockTransfer: Decoding.BlockTransfer(Entry.BlockSuffixes); break;
      case ofRegisterList:
        Decoding.RegisterList(Opcode == isa::OpcodeOf(tPSHU) || Opcode == isa::OpcodeOf(tPULU));
        break;
      case ofBitOperation: Decoding.BitOperation(); break;
    }
  }
  if (!bDecoded) Decoding.Dump();
  Result.Next = Decoding.Position();
  Result.bDecoded = bDecoded;
  Result.bEndsRoutine = bDecoded && Entry.bEndsRoutine;
  return Result;
}

}  // namespace quor

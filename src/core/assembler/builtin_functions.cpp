// The built-in functions of expressions.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "assembler/assembler.h"
#include "assembler/text_functions.h"
#include "common/numeric.h"
#include "common/path.h"
#include "common/text.h"

namespace quor {

namespace {

// The longest TOHEX text: wider requests are clipped, so a huge count cannot exhaust memory.
constexpr int32_t MaxHexDigits = 1024;

// Returns -1 when the path does not exist. Returns 0 when the file cannot be opened, is not a
// regular file or its size cannot be read. Otherwise returns the size in bytes, keeping only the
// low 32 bits read as a signed value.
int32_t FileLength(const std::filesystem::path& Path) {
  std::error_code Error;
  if (!std::filesystem::exists(Path, Error)) return -1;
  std::ifstream File(Path, std::ios::binary);
  if (!File || !std::filesystem::is_regular_file(Path, Error)) return 0;
  const auto Size = std::filesystem::file_size(Path, Error);
  return Error ? 0 : static_cast<int32_t>(static_cast<uint32_t>(Size));
}

}  // namespace

// "(" then Count expressions separated by "," then ")".
bool TAssembler::ReadFunctionArguments(TExpRes* Arguments, int Count) {
  // The multi-line depth is raised only after "(" is found, and lowered before the closing ")" is
  // checked, so it stays balanced even when a comma is missing.
  if (!ExpectChar("(")) return false;
  ++Lexer.MultiLineDepth;
  bool bComplete = true;
  // The loop stops at the first missing comma; the arguments read before it stay in Arguments and
  // the result is false.
  for (int i = 0; i < Count && bComplete; ++i) {
    if (i > 0) bComplete = ExpectChar(",");
    if (bComplete) Get_Expr(Arguments[i]);
  }
  --Lexer.MultiLineDepth;
  return bComplete && ExpectChar(")");
}

// Evaluates one built-in function into R. Returns false only for a token that is not a built-in
// function. A malformed argument list leaves the integer 0 in R and still returns true.
bool TAssembler::EvalFunction(TToken Function, TExpRes& R) {
  TExpRes Args[2];
  // An argument of the wrong kind: the integer 0 and a message; the function is handled.
  auto WrongKind = [&] {
    R.SetInt(0);
    AddError(msgSyntaxError);
    return true;
  };
  auto ReadArgs = [&](int Count) {
    if (ReadFunctionArguments(Args, Count)) return true;
    R.SetInt(0);
    return false;
  };
  switch (Function) {
    case tLOW:
    case tHIGH:
    case tWORD: {
      // LOW, HIGH and WORD take no parentheses and apply to the conditional expression that
      // follows. Example: HIGH $1234 gives $12, LOW $1234 gives $34 and WORD $12345 gives $2345.
      EvalConditional(R);  // the whole rest of the expression
      if (R.Sort != erInteger) return WrongKind();
      const int32_t Mask = Function == tWORD ? 0xFFFF : 0xFF;
      R.Int = (Function == tHIGH ? (R.Int >> 8) : R.Int) & Mask;
      return true;
    }
    case tDEF:
    case tENABLED: {
      // DEF and ENABLED take a bare name rather than a parenthesised expression; anything else is
      // the wrong kind.
      Lexer.LookItem();
      if (Lexer.Lex.Item != I_Ident) return WrongKind();
      Lexer.GetItem();
      // A name that cannot be read gives 0 with no further message here.
      if (!ReadDottedName(NameBuffer)) {
        R.SetInt(0);
        return true;
      }
      const TRec* Symbol = nullptr;
      // ENABLED looks under the current procedure prefix first and then falls back to the plain
      // name; DEF looks up only the plain name.
      if (Function == tENABLED && !Lexer.Lex.ProcPrefix.empty()) {
        Symbol = SymbolTable->FindSymbol(Lexer.Lex.ProcPrefix, NameBuffer, true);
      }
      if (!Symbol) Symbol = SymbolTable->FindSymbol(NameBuffer, true);
      bool bTrue = false;
      if (Function == tDEF) {
        // DEF is true for any symbol that exists and is not undefined. ENABLED is true only for an
        // address or integer symbol with a nonzero value, so a string symbol is never enabled.
        bTrue = Symbol && Symbol->Mode != VarType::Undef;
      } else {
        bTrue = Symbol && (Symbol->Mode == VarType::Addr || Symbol->Mode == VarType::Integer) &&
                Symbol->IntValue != 0;
      }
      R.SetInt(bTrue ? 1 : 0);
      return true;
    }
    case tROUND: case tFLT: case tSIN: case tCOS: case tTAN: case tASIN: case tACOS: case tATAN:
    case tLOG: case tLN: case tEXP: case tSQRT: case tINT: case tFRAC:
      // All the math functions share one path: the argument becomes R and EvalMathFunction
      // converts it in place.
      if (!ReadArgs(1)) return true;
      R = std::move(Args[0]);
      EvalMathFunction(Function, R);
      return true;
    case tABS:
      if (!ReadArgs(1)) return true;
      if (Args[0].Sort == erInteger) {
        // Negative integers go through WrapNeg; zero and positive values are returned unchanged.
        R.SetInt(Args[0].Int < 0 ? WrapNeg(Args[0].Int) : Args[0].Int);
        return true;
      }
      if (Args[0].Sort == erFloat) {
        R.SetFloat(std::fabs(Args[0].Float));
        return true;
      }
      return WrongKind();
    case tLENGTH:
      if (!ReadArgs(1)) return true;
      if (Args[0].Sort != erString) return WrongKind();
      R.SetInt(static_cast<int32_t>(Args[0].Str.size()));
      return true;
    case tQUORGETFILELENGTH:
      if (!ReadArgs(1)) return true;
      if (Args[0].Sort != erString) return WrongKind();
      // The string becomes a path through FilePath, so the result is -1, 0 or a size, as
      // FileLength gives it.
      R.SetInt(FileLength(FilePath(Args[0].Str)));
      return true;
    case tSUM_MEM:
    case tXOR_MEM:
      if (!ReadArgs(2)) return true;
      if (Args[0].Sort != erInteger || Args[1].Sort != erInteger) return WrongKind();
      // Both arguments must be integers; the sum or XOR returned by Memory is narrowed to 32 bits.
      R.SetInt(static_cast<int32_t>(Function == tSUM_MEM ? Memory.SumBytes(Args[0].Int, Args[1].Int)
                                                         : Memory.XorBytes(Args[0].Int, Args[1].Int)));
      return true;
    case tQUORRAND:
      // QUORRAND takes no arguments. Each pass reseeds Random with the assembly seed, so the same
      // sequence of calls draws the same numbers on every pass.
      R.SetInt(static_cast<int32_t>(Random.Next()));
      return true;
    case tokBITMAP:
    case tINVBITMAP: {
      if (!ReadArgs(2)) return true;
      if (Args[0].Sort != erString || Args[1].Sort != erInteger) return WrongKind();
      // An empty result means the mapping failed. R still gets 0, and the message is a bit-mapping
      // error for BITMAP or a range error for INVBITMAP.
      const auto Value = BitmapValue(Args[0].Str, Args[1].Int, Function == tINVBITMAP);
      R.SetInt(Value.value_or(0));
      if (!Value) AddError(Function == tokBITMAP ? msgBitMappingError : msgRangeError);
      return true;
    }
    case tMORSE:
      if (!ReadArgs(1)) return true;
      if (Args[0].Sort == erInteger) {
        // An integer is first spelt in decimal, so MORSE(12) encodes the text "12".
        R.SetString(MorseText(std::to_string(Args[0].Int)));
        return true;
      }
      if (Args[0].Sort == erString) {
        R.SetString(MorseText(Args[0].Str));
        return true;
      }
      return WrongKind();
    case tROMAN:
    case tTOSTR:
    case tCHR:
    case tQUORPAGE:
      if (!ReadArgs(1)) return true;
      if (Args[0].Sort != erInteger) return WrongKind();
      if (Function == tROMAN) R.SetString(RomanText(Args[0].Int));
      if (Function == tTOSTR) R.SetString(std::to_string(Args[0].Int));
      // CHR keeps only the low byte: CHR(321) gives the character with code 65.
      if (Function == tCHR) R.SetString(std::string(1, static_cast<char>(Args[0].Int & 0xFF)));
      if (Function == tQUORPAGE) R.SetInt(PageAddress(Args[0].Int));
      return true;
    case tTOHEX:
      if (!ReadArgs(2)) return true;
      if (Args[0].Sort != erInteger || Args[1].Sort != erInteger) return WrongKind();
      // Digit counts above MaxHexDigits are clipped to it; smaller counts, negative ones included,
      // reach HexText unchanged.
      R.SetString(HexText(static_cast<uint32_t>(Args[0].Int), std::min(Args[1].Int, MaxHexDigits)));
      return true;
    case tMULTIPASS:
      R.SetInt(MultipassCnt);
      return true;
    case tLABEL:
    case tVARIABLE:
      // LABEL and VARIABLE used as functions hand over to EvalSymbolByName with the current
      // procedure prefix.
      EvalSymbolByName(R, Lexer.Lex.ProcPrefix, true);
      return true;
    default:
      // Not a built-in function: R is left untouched for the caller.
      return false;
  }
}

// The numeric functions take an integer or a float; a failure (a domain error, an
// overflow) gives the integer 0 without a message.
void TAssembler::EvalMathFunction(TToken Function, TExpRes& R) {
  // Integers and floats are widened to long double; a string or error result is a syntax error and
  // gives 0.
  long double x = 0;
  if (R.Sort == erInteger) {
    x = R.Int;
  } else if (R.Sort == erFloat) {
    x = R.Float;
  } else {
    R.SetInt(0);
    AddError(msgSyntaxError);
    return;
  }
  long double y = 0;
  switch (Function) {
    // ROUND uses the current floating-point rounding mode, which by default rounds to nearest with
    // ties to even, so 2.5 gives 2.
    case tROUND: y = std::nearbyint(x); break;
    case tFLT: y = x; break;
    case tSIN: y = std::sin(x); break;
    case tCOS: y = std::cos(x); break;
    case tTAN: y = std::tan(x); break;
    case tASIN: y = std::asin(x); break;
    case tACOS: y = std::acos(x); break;
    case tATAN: y = std::atan(x); break;
    case tLOG: y = std::log10(x); break;
    case tLN: y = std::log(x); break;
    case tEXP: y = std::exp(x); break;
    case tSQRT: y = std::sqrt(x); break;
    case tINT: y = std::trunc(x); break;
    // FRAC keeps the sign of its argument: -2.75 gives -0.75.
    default: y = x - std::trunc(x); break;  // FRAC
  }
  // Infinite or NaN results, such as SQRT(-1) or LN(0), become the integer 0. Every finite result
  // stays a float, even from INT or ROUND.
  if (std::isfinite(y)) {
    R.SetFloat(y);
  } else {
    R.SetInt(0);
  }
}

}  // namespace quor

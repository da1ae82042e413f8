#pragma once
// A typed expression result. Only the field selected by Sort is meaningful.
#include <cstdint>
#include <string>

namespace quor {

enum TExpSort : uint8_t { erError, erInteger, erString, erFloat };

struct TExpRes {
  TExpSort Sort = erInteger;
  std::string Str;
  int32_t Int = 0;
  long double Float = 0;

  void SetInt(int32_t Value) { Sort = erInteger; Int = Value; }
  void SetFloat(long double Value) { Sort = erFloat; Float = Value; }
  void SetString(std::string_view Value) { Sort = erString; Str.assign(Value); }
  bool IsOneChar() const { return Sort == erString && Str.size() == 1; }
  int32_t CharCode() const { return static_cast<unsigned char>(Str[0]); }
};

}  // namespace quor

#pragma once
// The scanner that classifies a line's text: it gives the line's block-comment and fold depths
// at its end, the marker token it carries and, in full mode, the colouring stream. The
// document asks it whenever a line's text or its depths at the start change.
#include <cstdint>

#include "editor/document/line.h"

namespace quor {

enum TScanMode : uint8_t {
  smQuick,  // depths and marker only (loading, view updates)
  smFull,   // also the colouring stream in Data
};

class TLineScanner {
 public:
  // Scans Line.Text starting from Line.ComLi and Line.Nesti: sets ComLo, Nesto and SMark, and
  // Data in full mode. L is the line's number, for owners that classify by position.
  virtual void Compress(int32_t L, TLine& Line, TScanMode Mode) = 0;

 protected:
  ~TLineScanner() = default;
};

// A scanner that knows no tokens: depths pass through unchanged, no marker, no stream.
class TPlainLineScanner final : public TLineScanner {
 public:
  void Compress(int32_t, TLine& Line, TScanMode Mode) override {
    Line.ComLo = Line.ComLi;
    Line.Nesto = Line.Nesti;
    Line.SMark = 0;
    if (Mode == smFull) Line.Data.clear();
  }
};

}  // namespace quor

#pragma once
// Draws character cells into an image: each character of a fixed-pitch font rendered once as
// a coverage mask, then blended in any pair of colours wherever a cell is written. The console
// and the hex panel re-render only the cells that changed this way, which is far cheaper than
// a text output per run of colours.
#include <QFont>
#include <QImage>
#include <QRgb>
#include <array>
#include <cstdint>
#include <string_view>

namespace quor::ui {

class TCellPainter {
 public:
  explicit TCellPainter(const QFont& Font);

  const QFont& Font() const { return CellFont; }
  // The cell: the width of "W" and the font's line height, at least 1 x 8 pixels.
  int CellWidth() const { return Width; }
  int CellHeight() const { return Height; }

  // Writes Text's characters (Latin-1) into Target from the pixel (X, Y) on, one cell each,
  // in Fore on Back ($BBGGRR); cells outside the image are clipped. Target is Format_RGB32.
  void DrawCells(QImage& Target, int X, int Y, std::string_view Text, uint32_t Fore, uint32_t Back);
  // Fills Count cells from (X, Y) with Back.
  void FillCells(QImage& Target, int X, int Y, int Count, uint32_t Back) const;

 private:
  const QImage& Mask(uint8_t Ch);
  // The 256 blends of Back towards Fore, by coverage; kept for the last pair asked for, which
  // is usually the next one too (a byte's hex and text, a run of bytes of one age).
  const std::array<QRgb, 256>& Ramp(uint32_t Fore, uint32_t Back);

  QFont CellFont;
  int Width = 1;
  int Height = 8;
  int Ascent = 0;
  std::array<QImage, 256> Masks;  // made on first use
  std::array<QRgb, 256> Blends{};
  uint32_t BlendFore = 0, BlendBack = 0;
  bool bBlendsValid = false;
};

// The font a console or hex panel asks for by name and size: that face when it has a fixed
// pitch, else the system's fixed font at the size.
QFont CellFont(std::string_view Name, int PointSize);
// The consoles' "Courier New" cells given as a pixel height (the same on every screen).
QFont ConsoleFont(int Pixels);

}  // namespace quor::ui

/*
 * Renders fixed-pitch text into RGB32 images from cached glyph masks. The constructor measures one
 * cell, Mask draws each byte's glyph once into a grayscale coverage image, Ramp builds a 256-entry
 * table from Back to Fore, and DrawCells writes each pixel as the table entry for that pixel's
 * coverage. Masks and the ramp belong to the painter, so they hold only for the font it was built
 * with.
 */
#include "controls/cell_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "controls/editor_fonts.h"
#include "controls/qt_text.h"

namespace quor::ui {

QFont CellFont(std::string_view Name, int PointSize) { return ResolveFixedFont(Name, PointSize); }

QFont ConsoleFont(int Pixels) {
  QFont Font = CellFont("Courier New", 10);
  Font.setPixelSize(Pixels);
  return Font;
}

TCellPainter::TCellPainter(const QFont& Font) : CellFont(Font) {
  const QFontMetrics Metrics(CellFont);
  // At least 1 pixel wide, so masks are never empty and X always advances.
  Width = std::max(Metrics.horizontalAdvance(QLatin1Char('W')), 1);
  Height = Metrics.height() > 0 ? Metrics.height() : 8;
  Ascent = Metrics.ascent();
}

const QImage& TCellPainter::Mask(uint8_t Ch) {
  QImage& Glyph = Masks[Ch];
  if (!Glyph.isNull()) return Glyph;
  // Drawn white on black, the red channel is the glyph's coverage of each pixel.
  QImage Drawn(Width, Height, QImage::Format_RGB32);
  Drawn.fill(Qt::black);
  // Space, control bytes and DEL keep an all-black mask, so they paint as plain Back.
  if (Ch > ' ' && Ch != 0x7F) {
    QPainter Painter(&Drawn);
    Painter.setFont(CellFont);
    Painter.setPen(Qt::white);
    Painter.drawText(0, Ascent, QString(QChar(static_cast<char16_t>(Ch))));
  }
  Glyph = QImage(Width, Height, QImage::Format_Grayscale8);
  for (int y = 0; y < Height; ++y) {
    const auto* From = reinterpret_cast<const QRgb*>(Drawn.constScanLine(y));
    uchar* To = Glyph.scanLine(y);
    // Only red is copied: white drawn on black gives equal channels, so red alone carries the
    // coverage.
    for (int x = 0; x < Width; ++x) To[x] = static_cast<uchar>(qRed(From[x]));
  }
  return Glyph;
}

const std::array<QRgb, 256>& TCellPainter::Ramp(uint32_t Fore, uint32_t Back) {
  if (bBlendsValid && Fore == BlendFore && Back == BlendBack) return Blends;
  // Colours are $BBGGRR with red in the low byte; e.g. Fore $0000FF on Back $000000 at coverage
  // 128 gives red 255*128/255 = 128.
  const int ForeR = Fore & 0xFF, ForeG = Fore >> 8 & 0xFF, ForeB = Fore >> 16 & 0xFF;
  const int BackR = Back & 0xFF, BackG = Back >> 8 & 0xFF, BackB = Back >> 16 & 0xFF;
  for (int a = 0; a < 256; ++a) {
    // Coverage 0 yields Back exactly and 255 yields Fore exactly.
    Blends[static_cast<size_t>(a)] = qRgb(BackR + (ForeR - BackR) * a / 255, BackG + (ForeG - BackG) * a / 255,
                                          BackB + (ForeB - BackB) * a / 255);
  }
  BlendFore = Fore;
  BlendBack = Back;
  bBlendsValid = true;
  return Blends;
}

void TCellPainter::DrawCells(QImage& Target, int X, int Y, std::string_view Text, uint32_t Fore, uint32_t Back) {
  const int Top = std::max(Y, 0);
  // Rows are clipped once for the whole text, since every cell shares them.
  const int Bottom = std::min(Y + Height, Target.height());
  if (Top >= Bottom) return;
  const std::array<QRgb, 256>& Colours = Ramp(Fore, Back);
  uchar* const Bits = Target.bits();
  const qsizetype Stride = Target.bytesPerLine();
  for (const char Ch : Text) {
    const int Left = std::max(X, 0);
    // Each cell is clipped on its own, and X advances past clipped cells too, so the later ones
    // land in their right columns.
    const int Right = std::min(X + Width, Target.width());
    if (Left < Right) {
      const QImage& Glyph = Mask(static_cast<uint8_t>(Ch));
      for (int y = Top; y < Bottom; ++y) {
        // The mask is indexed by y - Y and x - X; the clipping keeps these within the cell's
        // height and width.
        const uchar* Coverage = Glyph.constScanLine(y - Y);
        auto* Pixel = reinterpret_cast<QRgb*>(Bits + y * Stride);
        for (int x = Left; x < Right; ++x) Pixel[x] = Colours[Coverage[x - X]];
      }
    }
    X += Width;
  }
}

void TCellPainter::FillCells(QImage& Target, int X, int Y, int Count, uint32_t Back) const {
  // Intersecting with the image clips negative positions and cells past the edge; QRect's right
  // and bottom are inclusive, hence the +1 below.
  const QRect Cells = QRect(X, Y, Count * Width, Height).intersected(Target.rect());
  if (Cells.isEmpty()) return;
  const QRgb Colour = ToQColor(Back).rgb();
  for (int y = Cells.top(); y <= Cells.bottom(); ++y) {
    auto* Pixel = reinterpret_cast<QRgb*>(Target.scanLine(y));
    std::fill(Pixel + Cells.left(), Pixel + Cells.right() + 1, Colour);
  }
}

}  // namespace quor::ui

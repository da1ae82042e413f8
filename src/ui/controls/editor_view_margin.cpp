// Painting the margin fields of a row, left to right as the editor's settings lay them out.
#include <QPainter>
#include <algorithm>

#include "controls/editor_view.h"
#include "controls/qt_text.h"
#include "editor/view/margin_texts.h"

namespace quor::ui {
namespace {

constexpr int FieldPadding = 2;        // pixels between a field's edge and its text
constexpr uint32_t SecondUserColor = 0x0000FF;  // the second user text on a dual line: red

}  // namespace

void TEditorView::PaintMargin(QPainter& Painter, const QRect& Row, int32_t L, const TLine* Line) {
  if (Margin.Width == 0) return;
  Painter.fillRect(QRect(Row.left(), Row.top(), Margin.Width, Row.height()), ToQColor(Look.MarginColor));
  const TColorOverride* Overrides = ActiveFont().Overrides.data();
  const int CellHeight = ActiveFonts().CellHeight();
  for (size_t cField = 0; cField < Margin.Fields.size(); ++cField) {
    const TMarginField& Field = Margin.Fields[cField];
    const QRect Rect(Field.Left, Row.top(), Field.Width, CellHeight);
    if (Line) {
      switch (Field.Field) {
        case vfAuthor: PaintFieldText(Painter, Rect, AuthorText(Line->Author), OvIdent, false); break;
        case vfMarkers:
          PaintFieldText(Painter, Rect, MarkerText(Line->Mark), OvMarker, Overrides[OvMarker].OUnderline);
          break;
        case vfDate: PaintFieldText(Painter, Rect, StampDateText(Line->Stamp), OvTime, false); break;
        case vfTime: {
          // The gap between the date and the time belongs to the time field.
          const int Gap = Look.FVisibleFields.Has(vfDate) ? 5 : 0;
          PaintFieldText(Painter, Rect.adjusted(Gap, 0, 0, 0), StampTimeText(Line->Stamp), OvTime, false);
          break;
        }
        case vfSession: PaintFieldText(Painter, Rect, SessionText(Line->Session), OvSession, false); break;
        case vfLine: PaintFieldText(Painter, Rect, LineNumberText(L), OvLineNo, false); break;
        case vfError:
          PaintFieldText(Painter, Rect, ErrorKindText(*Line), OvError, Overrides[OvError].OUnderline);
          break;
        case vfUser:
        case vfUser2: {
          const bool bSecond = Field.Field == vfUser2;
          const QRect Whole(Field.Left, Row.top(), Field.Width, Row.height());
          if (UserPainters[bSecond] && UserPainters[bSecond](Painter, Whole, L)) break;
          PaintFieldText(Painter, Rect, bSecond ? Line->UserMsg2 : Line->UserMsg, bSecond ? OvUser2 : OvUser, false);
          if (!bSecond && Look.FbShowDualLine && !Line->UserMsg2.empty()) {
            Painter.save();
            Painter.setClipRect(Whole);
            Painter.setFont(ActiveFonts().Plain());
            Painter.setPen(ToQColor(SecondUserColor));
            Painter.drawText(Rect.left() + FieldPadding, Rect.top() + CellHeight + ActiveFonts().Ascent(),
                             ToQString(Line->UserMsg2));
            Painter.restore();
          }
          break;
        }
        case vfDebug:
          if (DebugText) PaintFieldText(Painter, Rect, DebugText(L), OvIdent, false);
          break;
        default: break;
      }
    }
    // A separator after each field that has another to its right.
    if (cField + 1 < Margin.Fields.size()) {
      Painter.fillRect(QRect(Field.Left + Field.Width - 1, Row.top(), 1, Row.height()), ToQColor(Look.MarginLineColor));
    }
  }
  // The margin's edge against the text.
  Painter.fillRect(QRect(Margin.Width - 2, Row.top(), 1, Row.height()), ToQColor(Look.MarginLineColor));
  Painter.fillRect(QRect(Margin.Width - 1, Row.top(), 1, Row.height()), ToQColor(Look.MarginLine2Color));
}

void TEditorView::PaintFieldText(QPainter& Painter, const QRect& Field, std::string_view Text, TOverride Style,
                                 bool bFramed) {
  if (Text.empty()) return;
  const TEditorFonts& Fonts = ActiveFonts();
  const TFixedFont& Font = ActiveFont();
  const TColorOverride& Override = Font.Overrides[Style];
  // Marker and error fields show the override's underline as a frame; the error kind is never
  // underlined.
  const bool bUnderline = Override.OUnderline && Style != OvError && Style != OvMarker;
  Painter.save();
  Painter.setClipRect(Field);
  Painter.setFont(Fonts.Styled(Override.OBold, bUnderline));
  Painter.setPen(ToQColor(Font.ColorOf(Style)));
  const int Room = std::max(Field.width() - 2 * FieldPadding, 1);
  const int Width = Fonts.TextWidth(Text);
  const int Baseline = Field.top() + (Fonts.CellHeight() - Fonts.TextHeight()) / 2 + Fonts.Ascent();
  Painter.translate(Field.left() + FieldPadding, Baseline);
  // Date, time and author texts are longer than their fields' sample widths: they are drawn
  // narrower to fit rather than cut off.
  if (Width > Room && Style != OvUser && Style != OvUser2) Painter.scale(double(Room) / Width, 1.0);
  Painter.drawText(0, 0, ToQString(Text));
  if (bFramed) {
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(QRect(-1, -Fonts.Ascent(), Width + 1, Fonts.TextHeight() - 1));
  }
  Painter.restore();
}

}  // namespace quor::ui

/*
 * Tests TConsole, a character grid that starts at 80 by 25. Each cell holds a 16-bit character and
 * an attribute, and the grid also has a clamped caret, a current attribute and a per-row dirty
 * flag for repainting. WriteChar acts on the low 8 bits, either as a control code or as a
 * printable character that wraps and scrolls. WriteString places raw text anywhere without moving
 * the caret, and the scroll methods move cells with their own attributes while bringing in blanks
 * in the current one. KeyPressed hands keys to OnKey when it is set; otherwise it echoes them and
 * passes the finished row to OnCommand on Enter.
 */
#include "emulator/console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

namespace quor {
namespace {

using TAttr = TConsole::TAttr;
using TChar = TConsole::TChar;
using TRows = std::map<int, std::string>;  // row -> text; rows not named are blank

// Screen reads each row through ReadScreenLine, so trailing blanks vanish and a blank row compares
// equal to "".
std::vector<std::string> Screen(const TConsole& Console) {
  std::vector<std::string> Lines;
  for (int Row = 0; Row < Console.cHeight(); ++Row) Lines.push_back(Console.ReadScreenLine(Row));
  return Lines;
}

// Expected builds the matching list: Height empty strings, with the named rows filled in.
std::vector<std::string> Expected(int Height, const TRows& Rows) {
  std::vector<std::string> Lines(static_cast<size_t>(Height));
  for (const auto& [Row, Text] : Rows) Lines[static_cast<size_t>(Row)] = Text;
  return Lines;
}

std::string Spaces(int Count) { return std::string(static_cast<size_t>(Count), ' '); }

// DirtyRows lists the rows whose repaint flag is set, in ascending order, so it can be compared
// with an exact vector.
std::vector<int> DirtyRows(const TConsole& Console) {
  std::vector<int> Rows;
  for (int Row = 0; Row < Console.cHeight(); ++Row)
    if (Console.RowDirty(Row)) Rows.push_back(Row);
  return Rows;
}

// Two distinct attributes. The tests make one the current attribute and write text with the other,
// so a cell's attribute shows whether it was moved or blanked.
constexpr TAttr Red{0x0000FF, 0x000000};
constexpr TAttr Blue{0xFF0000, 0xFFFFFF};

TEST(Console, StartsAsABlankEightyByTwentyFiveGrid) {
  TConsole Console;
  EXPECT_EQ(Console.cWidth(), 80);
  EXPECT_EQ(Console.cHeight(), 25);
  EXPECT_EQ(Console.CaretX(), 0);
  EXPECT_EQ(Console.CaretY(), 0);
  EXPECT_EQ(Console.cAttr(), TConsole::DefaultAttr);
  for (int Row = 0; Row < 25; ++Row)
    for (int Col = 0; Col < 80; ++Col) ASSERT_EQ(Console.Cell(Col, Row), (TChar{' ', TConsole::DefaultAttr}));
  EXPECT_EQ(DirtyRows(Console).size(), 25u);  // a new grid has never been drawn
}

TEST(Console, ResizingAndAttributeChangesClearTheScreen) {
  TConsole Console;
  Console.Write("hello");
  Console.GotoXY(70, 20);
  Console.SetcWidth(40);
  EXPECT_EQ(Console.cWidth(), 40);
  EXPECT_EQ(Screen(Console), Expected(25, {}));
  // Column 70 does not fit in 40 columns, so the caret is pulled in to 39, the last column.
  EXPECT_EQ(Console.CaretX(), 39);  // kept inside the smaller grid
  Console.SetcHeight(10);
  EXPECT_EQ(Console.cHeight(), 10);
  EXPECT_EQ(Console.CaretY(), 9);
  // A height of 0 is raised to 1.
  Console.SetcHeight(0);
  EXPECT_EQ(Console.cHeight(), 1);

  Console.Write("abc");
  Console.SetcAttr(Red);
  EXPECT_EQ(Console.cAttr(), Red);
  // ReadScreenLine ignores attributes, so a row of Red blanks still reads as "".
  EXPECT_EQ(Console.ReadScreenLine(0), "");
  EXPECT_EQ(Console.Cell(0, 0), (TChar{' ', Red}));
  EXPECT_EQ(Console.Cell(39, 0), (TChar{' ', Red}));
}

TEST(Console, ClearAndClearLineUseTheCurrentAttribute) {
  TConsole Console;
  Console.WriteString(0, 3, Blue, "row three");
  Console.WriteString(0, 4, Blue, "row four");
  Console.SetcAttr(Red);  // clears everything
  Console.WriteString(0, 3, Blue, "row three");
  Console.WriteString(0, 4, Blue, "row four");
  Console.ClearLine(3);
  // Rows -1 and 25 are outside the grid and change nothing. Row 3 is blanked in the current Red
  // attribute, while row 4 keeps its Blue text.
  Console.ClearLine(-1);  // outside the grid: nothing
  Console.ClearLine(25);
  EXPECT_EQ(Screen(Console), Expected(25, {{4, "row four"}}));
  EXPECT_EQ(Console.Cell(0, 3), (TChar{' ', Red}));
  Console.Clear();
  EXPECT_EQ(Screen(Console), Expected(25, {}));
  EXPECT_EQ(Console.Cell(79, 24), (TChar{' ', Red}));
}

TEST(Console, GotoXYClampsToTheGrid) {
  struct TCase {
    int X, Y, WantX, WantY;
  };
  // Each coordinate clamps on its own to 0..79 and 0..24; for example, (1000,3) becomes (79,3).
  const TCase Cases[] = {
      {5, 7, 5, 7}, {-1, -1, 0, 0}, {80, 25, 79, 24}, {1000, 3, 79, 3}, {3, -50, 3, 0}, {79, 24, 79, 24},
  };
  for (const TCase& c : Cases) {
    TConsole Console;
    Console.GotoXY(c.X, c.Y);
    EXPECT_EQ(Console.CaretX(), c.WantX) << c.X << "," << c.Y;
    EXPECT_EQ(Console.CaretY(), c.WantY) << c.X << "," << c.Y;
  }
  TConsole Console;
  Console.GotoXY(10, 10);
  // The single-axis setters clamp in the same way: 200 becomes 79 and -4 becomes 0.
  Console.SetCaretX(200);
  Console.SetCaretY(-4);
  EXPECT_EQ(Console.CaretX(), 79);
  EXPECT_EQ(Console.CaretY(), 0);
}

TEST(Console, WriteAtCursorUsesTheCurrentAttributeAndLeavesTheCursor) {
  TConsole Console;
  Console.SetcAttr(Red);
  Console.GotoXY(4, 2);
  Console.WriteAtCursor(0x20AC);  // a 16-bit character is kept whole
  EXPECT_EQ(Console.Cell(4, 2), (TChar{0x20AC, Red}));
  EXPECT_EQ(Console.CaretX(), 4);
  EXPECT_EQ(Console.CaretY(), 2);
  // ReadScreenLine turns this cell's 0x20AC into "?" and keeps the four leading blanks before it.
  EXPECT_EQ(Console.ReadScreenLine(2), "    ?");
}

// Every control code and the printable range, from a screen holding a few marked rows.
TEST(Console, WriteCharControlCodes) {
  const std::string Letters = "ABCDEFGHIJKLMNOP";
  const std::string Full(80, '#');
  struct TCase {
    const char* Name;
    int Code;
    int X, Y;
    int WantX, WantY;
    TRows WantRows;
  };
  // The starting screen: row 0 "TOP", row 4 "XYZ" in its last three columns, row 5 the
  // letters, row 7 full, row 24 "BOTTOM".
  const TRows Start = {{0, "TOP"}, {4, Spaces(77) + "XYZ"}, {5, Letters}, {7, Full}, {24, "BOTTOM"}};
  // Scrolling down moves every row one lower, so "BOTTOM" falls off row 24 and row 0 becomes
  // blank. Scrolling up loses "TOP" and blanks row 24.
  const TRows ScrolledDown = {{1, "TOP"}, {5, Spaces(77) + "XYZ"}, {6, Letters}, {8, Full}};
  const TRows ScrolledUp = {{3, Spaces(77) + "XYZ"}, {4, Letters}, {6, Full}, {23, "BOTTOM"}};
  auto With = [&](int Row, const std::string& Text) {
    TRows Rows = Start;
    Rows[Row] = Text;
    return Rows;
  };
  // Codes 1 to 4 move the caret, 5 inserts a blank, 8 is backspace, 10 line feed, 12 and 128 clear
  // and home, 13 carriage return, 15 and 22 delete, 23 goes to the end of the text and 27 clears
  // the row. End (23) lands on the cell after the row's last non-blank: column 16 for the 16
  // letters. A blank row gives column 0, and a row whose last cell is filled gives 79.
  const TCase Cases[] = {
      {"up", 1, 10, 5, 10, 4, Start},
      {"up at the top scrolls down", 1, 3, 0, 3, 0, ScrolledDown},
      {"down", 2, 10, 5, 10, 6, Start},
      {"down at the bottom scrolls up", 2, 3, 24, 3, 24, ScrolledUp},
      {"left", 3, 10, 5, 9, 5, Start},
      {"left from column 0 goes to the row above", 3, 0, 5, 79, 4, Start},
      {"left from home scrolls down", 3, 0, 0, 79, 0, ScrolledDown},
      {"right", 4, 10, 5, 11, 5, Start},
      {"right from the last column goes to the next row", 4, 79, 5, 0, 6, Start},
      {"right from the last cell scrolls up", 4, 79, 24, 0, 24, ScrolledUp},
      {"insert a blank", 5, 10, 5, 10, 5, With(5, "ABCDEFGHIJ KLMNOP")},
      {"insert on a full row", 5, 0, 7, 0, 7, With(7, " " + std::string(79, '#'))},
      {"backspace", 8, 10, 5, 9, 5, With(5, "ABCDEFGHI KLMNOP")},
      {"backspace from column 0", 8, 0, 5, 79, 4, With(4, Spaces(77) + "XY")},
      {"line feed", 10, 10, 5, 10, 6, Start},
      {"line feed at the bottom scrolls up", 10, 10, 24, 10, 24, ScrolledUp},
      {"form feed clears and homes", 12, 10, 5, 0, 0, {}},
      {"128 clears and homes", 128, 10, 5, 0, 0, {}},
      {"carriage return", 13, 10, 5, 0, 5, Start},
      {"delete (15)", 15, 10, 5, 10, 5, With(5, "ABCDEFGHIJLMNOP")},
      {"delete (22)", 22, 0, 5, 0, 5, With(5, "BCDEFGHIJKLMNOP")},
      {"delete on a full row blanks its end", 15, 0, 7, 0, 7, With(7, std::string(79, '#'))},
      {"end of a word", 23, 2, 5, 16, 5, Start},
      {"end of a blank row", 23, 40, 10, 0, 10, Start},
      {"end of a full row stays on it", 23, 3, 7, 79, 7, Start},
      {"end after leading blanks", 23, 0, 4, 79, 4, Start},
      {"escape clears the row", 27, 10, 5, 0, 5, With(5, "")},
      {"space", 32, 0, 5, 1, 5, With(5, " BCDEFGHIJKLMNOP")},
      {"letter", 'Q', 10, 5, 11, 5, With(5, "ABCDEFGHIJQLMNOP")},
      {"127 is printable", 127, 16, 5, 17, 5, With(5, Letters + "\x7f")},
      {"printable in the last column wraps", '!', 79, 5, 0, 6, With(5, Letters + Spaces(63) + "!")},
      {"only the low 8 bits: $141 is A", 0x141, 0, 5, 1, 5, With(5, "ABCDEFGHIJKLMNOP")},
      {"only the low 8 bits: $10C clears", 0x10C, 10, 5, 0, 0, {}},
      {"only the low 8 bits: -255 is up", -255, 10, 5, 10, 4, Start},
  };
  for (const TCase& c : Cases) {
    TConsole Console;
    // Each case starts from a new console, with the Start rows written in the default attribute.
    for (const auto& [Row, Text] : Start) Console.WriteString(0, Row, TConsole::DefaultAttr, Text);
    Console.GotoXY(c.X, c.Y);
    Console.WriteChar(c.Code);
    EXPECT_EQ(Console.CaretX(), c.WantX) << c.Name;
    EXPECT_EQ(Console.CaretY(), c.WantY) << c.Name;
    EXPECT_EQ(Screen(Console), Expected(25, c.WantRows)) << c.Name;
  }
}

TEST(Console, WriteCharIgnoresEveryOtherCode) {
  // Handled repeats the control codes covered by the table above. Every other code below 32 or
  // from 129 to 255 must leave the cells, the caret and the dirty flags as they were.
  const std::vector<int> Handled = {1, 2, 3, 4, 5, 8, 10, 12, 13, 15, 22, 23, 27, 128};
  for (int Code = 0; Code < 256; ++Code) {
    if ((Code >= 32 && Code <= 127) || std::find(Handled.begin(), Handled.end(), Code) != Handled.end()) continue;
    TConsole Console;
    Console.WriteString(0, 5, TConsole::DefaultAttr, "ABCDEFGHIJKLMNOP");
    Console.GotoXY(10, 5);
    // Clearing the flags after setup means only flags set by WriteChar count.
    Console.ClearDirty();
    Console.WriteChar(Code);
    EXPECT_EQ(Console.CaretX(), 10) << Code;
    EXPECT_EQ(Console.CaretY(), 5) << Code;
    EXPECT_EQ(Screen(Console), Expected(25, {{5, "ABCDEFGHIJKLMNOP"}})) << Code;
    EXPECT_TRUE(DirtyRows(Console).empty()) << Code;
  }
}

TEST(Console, PrintableCharactersTakeTheCurrentAttribute) {
  TConsole Console;
  Console.SetcAttr(Red);
  Console.Write("Hi");
  Console.SetcAttr(Blue);  // clears, so write again in the new colours
  Console.Write("Yo");
  EXPECT_EQ(Console.Cell(2, 0), (TChar{'Y', Blue}));
  EXPECT_EQ(Console.Cell(3, 0), (TChar{'o', Blue}));
  Console.WriteChar(8);  // the blank a backspace leaves has the current attribute too
  EXPECT_EQ(Console.Cell(3, 0), (TChar{' ', Blue}));
}

TEST(Console, WriteInterpretsEachCharacter) {
  TConsole Console;
  // Escape blanks row 2 and homes the caret to column 0. After "three", the caret is at column 5;
  // two backspaces take it to 3 and blank both "e"s, and "zz" fills columns 3 and 4, leaving the
  // caret at 5.
  Console.Write("one\r\ntwo\r\n\x1b" "three\x08\x08zz");
  EXPECT_EQ(Screen(Console), Expected(25, {{0, "one"}, {1, "two"}, {2, "thrzz"}}));
  EXPECT_EQ(Console.CaretX(), 5);
  EXPECT_EQ(Console.CaretY(), 2);
}

TEST(Console, EightyCharactersOnTheLastRowScrollOnce) {
  TConsole Console;
  Console.WriteString(0, 1, TConsole::DefaultAttr, "marker");
  Console.GotoXY(0, 24);
  // The 80th character fills the last cell of the last row. The wrap scrolls once, so the x row
  // ends on row 23, "marker" moves up to row 0, and the caret is at (0,24).
  Console.Write(std::string(80, 'x'));
  EXPECT_EQ(Console.CaretX(), 0);
  EXPECT_EQ(Console.CaretY(), 24);
  EXPECT_EQ(Screen(Console), Expected(25, {{0, "marker"}, {23, std::string(80, 'x')}}));
}

TEST(Console, CarriageReturnAndLineFeedOnTheLastRowScrollOnce) {
  TConsole Console;
  Console.WriteString(0, 1, TConsole::DefaultAttr, "marker");
  Console.GotoXY(0, 24);
  Console.Write("READY");
  // What the console output instruction does for A = 13.
  Console.WriteChar(13);
  Console.WriteChar(10);
  EXPECT_EQ(Console.CaretX(), 0);
  EXPECT_EQ(Console.CaretY(), 24);
  EXPECT_EQ(Screen(Console), Expected(25, {{0, "marker"}, {23, "READY"}}));
}

TEST(Console, InsertAndDeleteMoveTheRestOfTheRow) {
  TConsole Console;
  Console.WriteString(0, 5, TConsole::DefaultAttr, "ABCDEFGHIJKLMNOP");
  Console.WriteString(79, 5, TConsole::DefaultAttr, "!");
  Console.GotoXY(10, 5);
  // Insert at column 10 shifts columns 10 to 78 one cell right. Delete at column 10 later shifts
  // the rest left, bringing a blank in the current Red attribute into column 79.
  Console.WriteChar(5);
  EXPECT_EQ(Console.ReadScreenLine(5), "ABCDEFGHIJ KLMNOP");  // "!" pushed out of the row
  Console.WriteString(79, 5, TConsole::DefaultAttr, "!");
  Console.SetcAttr(Red);
  Console.WriteString(0, 5, Blue, "ABCDEFGHIJKLMNOP");
  Console.WriteString(79, 5, Blue, "!");
  Console.WriteChar(15);
  EXPECT_EQ(Console.ReadScreenLine(5), "ABCDEFGHIJLMNOP" + Spaces(63) + "!");
  EXPECT_EQ(Console.Cell(78, 5), (TChar{'!', Blue}));  // cells move with their colours
  EXPECT_EQ(Console.Cell(79, 5), (TChar{' ', Red}));
  // In the last column there is nothing to shift.
  Console.GotoXY(79, 5);
  Console.WriteChar(15);
  Console.WriteChar(5);
  EXPECT_EQ(Console.Cell(79, 5), (TChar{' ', Red}));
  EXPECT_EQ(Console.Cell(78, 5), (TChar{'!', Blue}));
}

TEST(Console, WriteStringPlacesTextWithoutMovingTheCursor) {
  struct TCase {
    const char* Name;
    int Col, Row;
    std::string Text;
    TRows WantRows;
  };
  // A 10 x 3 grid keeps the wrapping cases short.
  const TCase Cases[] = {
      {"plain", 3, 1, "ABCD", {{1, "   ABCD"}}},
      {"negative column drops leading characters", -2, 0, "ABCD", {{0, "CD"}}},
      {"negative column drops everything", -4, 0, "ABCD", {}},
      {"continues on the next row", 8, 0, "ABCD", {{0, "        AB"}, {1, "CD"}}},
      {"column past the row", 12, 0, "AB", {{1, "  AB"}}},
      {"column two rows past", 25, 0, "AB", {{2, "     AB"}}},
      {"column past the last row", 30, 0, "AB", {}},
      {"beyond the last row is dropped", 8, 2, "ABCD", {{2, "        AB"}}},
      {"fills to the very last cell", 0, 0, "0123456789abcdefghijABCDEFGHIJ++",
       {{0, "0123456789"}, {1, "abcdefghij"}, {2, "ABCDEFGHIJ"}}},
      {"row below the grid", 0, 3, "AB", {}},
      {"row above the grid", 0, -1, "AB", {}},
      {"control codes are characters", 0, 1, "A\rB\x08\x0c", {{1, "A\rB\x08\x0c"}}},
      {"empty text", 4, 1, "", {}},
      {"most negative column", INT_MIN, 0, "AB", {}},
      {"largest column", INT_MAX, 0, "AB", {}},
  };
  // The grid acts as one run of 30 cells. Column 12 on row 0 lands at row 1, column 2, and column
  // 25 lands at row 2, column 5. Text past the last cell or outside rows 0 to 2 is dropped, and a
  // negative column drops the characters before column 0; for example, -2 with "ABCD" leaves "CD".
  for (const TCase& c : Cases) {
    TConsole Console;
    Console.SetcWidth(10);
    Console.SetcHeight(3);
    Console.GotoXY(5, 1);
    Console.ClearDirty();
    // Red is passed as the text's own attribute. The caret set to (5,1) must stay where it is.
    Console.WriteString(c.Col, c.Row, Red, c.Text);
    EXPECT_EQ(Screen(Console), Expected(3, c.WantRows)) << c.Name;
    EXPECT_EQ(Console.CaretX(), 5) << c.Name;
    EXPECT_EQ(Console.CaretY(), 1) << c.Name;
    std::vector<int> Touched;
    for (const auto& Row : c.WantRows) Touched.push_back(Row.first);
    EXPECT_EQ(DirtyRows(Console), Touched) << c.Name;  // only the rows written are repainted
  }
}

TEST(Console, WriteStringUsesItsOwnAttributeAndLatin1) {
  TConsole Console;
  Console.WriteString(0, 0, Blue, "caf\xe9");
  EXPECT_EQ(Console.Cell(3, 0), (TChar{0xE9, Blue}));  // not sign-extended
  // The cell after the text keeps the default attribute and cAttr is unchanged, so WriteString
  // colours only the cells it writes.
  EXPECT_EQ(Console.Cell(4, 0), (TChar{' ', TConsole::DefaultAttr}));
  EXPECT_EQ(Console.cAttr(), TConsole::DefaultAttr);
  EXPECT_EQ(Console.ReadScreenLine(0), "caf\xe9");
}

TEST(Console, ReadScreenLine) {
  TConsole Console;
  Console.WriteString(2, 3, Red, "  two words  ");
  // Two blanks before the column plus the two inside the text give four leading blanks; the
  // trailing blanks are dropped.
  EXPECT_EQ(Console.ReadScreenLine(3), "    two words");  // leading blanks stay
  EXPECT_EQ(Console.ReadScreenLine(4), "");
  EXPECT_EQ(Console.ReadScreenLine(-1), "");
  EXPECT_EQ(Console.ReadScreenLine(25), "");
  Console.WriteString(0, 6, Red, std::string(80, 'z'));
  EXPECT_EQ(Console.ReadScreenLine(6), std::string(80, 'z'));
}

TEST(Console, ScrollRegionShiftsTowardsA) {
  struct TCase {
    const char* Name;
    int A, B, Row;
    int WantRow;
    std::string WantText;
  };
  // With A < B, the cell at A is removed, the cells up to B shift left and B gets a blank; (2,5)
  // turns "ABCDEFGHIJ" into "ABDEF GHIJ". With A > B, a blank goes in at B and the cell at A is
  // lost; (5,2) gives "AB CDEGHIJ". Columns are clamped to 0..79 and the row to 0..24.
  const TCase Cases[] = {
      {"A < B deletes at A", 2, 5, 1, 1, "ABDEF GHIJ"},
      {"A > B inserts at B", 5, 2, 1, 1, "AB CDEGHIJ"},
      {"A = B changes nothing", 3, 3, 1, 1, "ABCDEFGHIJ"},
      {"whole row left", 0, 79, 1, 1, "BCDEFGHIJ"},
      {"whole row right", 79, 0, 1, 1, " ABCDEFGHIJ"},
      {"columns are clamped", -5, 200, 1, 1, "BCDEFGHIJ"},
      {"clamped both to 0 changes nothing", -5, -1, 1, 1, "ABCDEFGHIJ"},
      {"row below the grid is the last row", 0, 79, 99, 24, "BCDEFGHIJ"},
      {"row above the grid is row 0", 0, 79, -3, 0, "BCDEFGHIJ"},
  };
  for (const TCase& c : Cases) {
    TConsole Console;
    Console.SetcAttr(Red);
    for (const int Row : {0, 1, 24}) Console.WriteString(0, Row, Blue, "ABCDEFGHIJ");
    Console.ClearDirty();
    Console.ScrollRegion(c.A, c.B, c.Row);
    TRows Want = {{0, "ABCDEFGHIJ"}, {1, "ABCDEFGHIJ"}, {24, "ABCDEFGHIJ"}};
    Want[c.WantRow] = c.WantText;
    EXPECT_EQ(Screen(Console), Expected(25, Want)) << c.Name;
    const bool bChanged = c.WantText != "ABCDEFGHIJ";
    // Only the row that actually changed is marked dirty; an empty shift marks none.
    EXPECT_EQ(Console.RowDirty(c.WantRow), bChanged) << c.Name;
    EXPECT_EQ(DirtyRows(Console).size(), bChanged ? 1u : 0u) << c.Name;
  }
  // The blank that enters has the current attribute; moved cells keep theirs.
  TConsole Console;
  Console.SetcAttr(Red);
  Console.WriteString(0, 0, Blue, "ABCDEFGHIJ");
  Console.ScrollRegion(5, 2, 0);
  EXPECT_EQ(Console.Cell(2, 0), (TChar{' ', Red}));
  EXPECT_EQ(Console.Cell(3, 0), (TChar{'C', Blue}));
}

TEST(Console, ScrollUpAndDownMoveWholeRows) {
  TConsole Console;
  Console.SetcAttr(Red);
  Console.WriteString(0, 0, Blue, "first");
  Console.WriteString(0, 12, Blue, "middle");
  Console.WriteString(0, 24, Blue, "last");
  Console.GotoXY(7, 9);
  Console.ClearDirty();
  // ScrollUp loses "first" on row 0, brings in a Red blank row at the bottom, and marks all 25
  // rows dirty.
  Console.ScrollUp();
  EXPECT_EQ(Screen(Console), Expected(25, {{11, "middle"}, {23, "last"}}));
  EXPECT_EQ(Console.Cell(0, 23), (TChar{'l', Blue}));
  EXPECT_EQ(Console.Cell(0, 24), (TChar{' ', Red}));
  EXPECT_EQ(DirtyRows(Console).size(), 25u);
  Console.ScrollDown();
  // After two scrolls down, "middle" moves from row 11 to row 13, and "last" moves from row 23 to
  // 24 and then off the grid.
  Console.ScrollDown();
  EXPECT_EQ(Screen(Console), Expected(25, {{13, "middle"}}));
  EXPECT_EQ(Console.Cell(79, 0), (TChar{' ', Red}));
  EXPECT_EQ(Console.Cell(0, 13), (TChar{'m', Blue}));
  // Scrolling leaves the cursor where it was.
  EXPECT_EQ(Console.CaretX(), 7);
  EXPECT_EQ(Console.CaretY(), 9);
}

TEST(Console, NamedCursorMoves) {
  TConsole Console;
  Console.WriteString(0, 3, TConsole::DefaultAttr, "ABCDEF");
  Console.GotoXY(4, 3);
  // PgUp followed by PgDn leaves the caret at (4,3). The delete then removes the "E" under the
  // caret, and backspace blanks the "D" before it.
  Console.MoveCursorPgUp();
  Console.MoveCursorPgDn();
  EXPECT_EQ(Console.CaretX(), 4);
  EXPECT_EQ(Console.CaretY(), 3);
  Console.MoveCursorDel();
  EXPECT_EQ(Console.ReadScreenLine(3), "ABCDF");
  Console.MoveCursorBS();
  EXPECT_EQ(Console.ReadScreenLine(3), "ABC F");
  EXPECT_EQ(Console.CaretX(), 3);
  Console.MoveCursorCRET();
  EXPECT_EQ(Console.CaretX(), 0);
  EXPECT_EQ(Console.CaretY(), 3);
  Console.MoveCursorIns();  // goes home
  EXPECT_EQ(Console.CaretX(), 0);
  EXPECT_EQ(Console.CaretY(), 0);
  Console.GotoXY(9, 9);
  Console.MoveCursorHome();
  EXPECT_EQ(Console.CaretX(), 0);
  EXPECT_EQ(Console.CaretY(), 0);
  EXPECT_EQ(Screen(Console), Expected(25, {{3, "ABC F"}}));
}

TEST(Console, OnlyChangedRowsAreMarkedDirty) {
  TConsole Console;
  Console.ClearDirty();
  EXPECT_TRUE(DirtyRows(Console).empty());
  // The caret ends at (4,7). The "A" and later the "B" both land on row 7, so only rows 7 and 10
  // are dirty.
  Console.GotoXY(3, 6);  // moving the cursor changes no cell
  Console.MoveCursorDown();
  Console.MoveCursorRight();
  EXPECT_TRUE(DirtyRows(Console).empty());
  Console.WriteChar('A');
  Console.ClearLine(10);
  Console.WriteAtCursor('B');
  EXPECT_EQ(DirtyRows(Console), (std::vector<int>{7, 10}));
  EXPECT_FALSE(Console.RowDirty(-1));
  EXPECT_FALSE(Console.RowDirty(25));
  Console.ClearDirty();
  Console.Clear();
  EXPECT_EQ(DirtyRows(Console).size(), 25u);
}

TEST(Console, KeyCodesOfKeysThatTypeNothing) {
  // The key codes are pinned so that a key echoed locally matches the WriteChar control code of
  // the same value.
  static_assert(TConsole::kUp == 1 && TConsole::kDown == 2 && TConsole::kLeft == 3 && TConsole::kRight == 4);
  static_assert(TConsole::kPageUp == 5 && TConsole::kPageDown == 6);
  static_assert(TConsole::kInsert == 14 && TConsole::kDelete == 15);
  static_assert(TConsole::kHome == 22 && TConsole::kEnd == 23);
  static_assert(TConsole::kF1 == 128 && TConsole::kF10 == 137 && TConsole::kF12 == 139);
  // Echoed locally, each acts as the control code of the same value.
  TConsole Console;
  Console.WriteString(0, 1, TConsole::DefaultAttr, "ABCDEF");
  Console.GotoXY(2, 2);
  // Up and Right take the caret from (2,2) to (3,1). Delete then removes the "D" there, and End
  // puts the caret after the last letter, at column 5.
  Console.KeyPressed(TConsole::kUp);
  Console.KeyPressed(TConsole::kRight);
  EXPECT_EQ(Console.CaretX(), 3);
  EXPECT_EQ(Console.CaretY(), 1);
  Console.KeyPressed(TConsole::kDelete);
  EXPECT_EQ(Console.ReadScreenLine(1), "ABCEF");
  Console.KeyPressed(TConsole::kEnd);
  EXPECT_EQ(Console.CaretX(), 5);
}

TEST(Console, KeysGoToOnKeyAndShowNothing) {
  TConsole Console;
  std::vector<int> Keys;
  std::vector<std::string> Commands;
  // With OnKey set, every key, including Enter and backspace, reaches it unchanged. The screen and
  // dirty flags stay untouched, and OnCommand is not called.
  Console.OnKey = [&](int Code) { Keys.push_back(Code); };
  Console.OnCommand = [&](const std::string& Line) { Commands.push_back(Line); };
  Console.GotoXY(0, 24);
  Console.ClearDirty();
  for (const int Code : std::vector<int>{'d', 'i', 'r', 13, TConsole::kLeft, TConsole::kF1, 8})
    Console.KeyPressed(Code);
  EXPECT_EQ(Keys, (std::vector<int>{'d', 'i', 'r', 13, 3, 128, 8}));
  EXPECT_TRUE(Commands.empty());
  EXPECT_EQ(Screen(Console), Expected(25, {}));
  EXPECT_TRUE(DirtyRows(Console).empty());
  EXPECT_EQ(Console.CaretX(), 0);
  EXPECT_EQ(Console.CaretY(), 24);
}

TEST(Console, LocalEchoHandsTheLineToOnCommand) {
  TConsole Console;
  std::vector<std::string> Commands;
  std::vector<int> CaretRows;
  // The caret row is recorded at the moment OnCommand runs.
  Console.OnCommand = [&](const std::string& Line) {
    Commands.push_back(Line);
    CaretRows.push_back(Console.CaretY());
  };
  Console.WriteString(0, 4, TConsole::DefaultAttr, "old text on the next row");
  Console.GotoXY(0, 3);
  for (const char c : std::string("m 1000")) Console.KeyPressed(c);
  Console.KeyPressed(13);
  EXPECT_EQ(Commands, (std::vector<std::string>{"m 1000"}));
  EXPECT_EQ(CaretRows, (std::vector<int>{4}));  // the command is handled on the new row
  EXPECT_EQ(Console.CaretX(), 0);
  // Row 4's old text is gone, so the row the caret moves onto is cleared, and the command is taken
  // from row 3 only.
  EXPECT_EQ(Screen(Console), Expected(25, {{3, "m 1000"}}));

  // On the last row the screen scrolls and the command is still the row just left.
  Console.GotoXY(0, 24);
  for (const char c : std::string("go")) Console.KeyPressed(c);
  // Backspace removes the "o" and "x" takes its place. The Enter on row 24 then scrolls, moving "m
  // 1000" from row 3 to row 2 and "gx" to row 23.
  Console.KeyPressed(8);
  Console.KeyPressed('x');
  Console.KeyPressed(13);
  EXPECT_EQ(Commands.back(), "gx");
  EXPECT_EQ(Console.CaretY(), 24);
  EXPECT_EQ(Screen(Console), Expected(25, {{2, "m 1000"}, {23, "gx"}}));

  // Enter on an empty row gives an empty command; no OnCommand is no problem.
  Console.KeyPressed(13);
  EXPECT_EQ(Commands.back(), "");
  Console.OnCommand = nullptr;
  // With no OnCommand, Enter still moves on and scrolls, so "z" ends on row 23 and no command is
  // recorded.
  Console.KeyPressed('z');
  Console.KeyPressed(13);
  EXPECT_EQ(Commands.size(), 3u);
  EXPECT_EQ(Console.ReadScreenLine(23), "z");
}

}  // namespace
}  // namespace quor

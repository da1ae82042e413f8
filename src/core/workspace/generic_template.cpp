/*
 * Builds the New Generic template once, on the first call, from (label, statement, comment)
 * triples that TemplateLine pads into columns. Later calls return the same vector.
 */
#include "workspace/generic_template.h"

#include <algorithm>
#include <string_view>

namespace quor {

namespace {

constexpr size_t StatementColumn = 12;
constexpr size_t CommentColumn = 48;

std::string TemplateLine(std::string_view Label, std::string_view Statement, std::string_view Comment) {
  std::string Line(Label);
  if (!Statement.empty()) {
    // At least one space always follows the label. "AppFirst" is padded to 12 characters, while
    // "AppFilename", which is 11 long, gets a single space.
    Line.resize(std::max(Line.size() + 1, StatementColumn), ' ');
    Line += Statement;
  }
  // A line with neither label nor statement keeps its comment at the start. Otherwise the comment
  // begins at index 48, or one space past a longer line, as after the 56-character output_bin
  // line.
  if (!Line.empty()) Line.resize(std::max(Line.size() + 1, CommentColumn), ' ');
  Line += Comment;
  return Line;
}

}  // namespace

const std::vector<std::string>& GenericTemplateLines() {
  static const std::vector<std::string> Lines = {
      TemplateLine("", "", "; This is a basic template file for writing code for the generic 6809 hardware"),
      TemplateLine("AppFilename", "equ \"NewFile\"", "; What we're called (for file generation)"),
      TemplateLine("AppFirst", "equ $0000", "; First byte of code"),
      TemplateLine("", "emulate \"Generic\"", "; Set the model"),
      TemplateLine("", "", "; Start planting code here."),
      TemplateLine("", "org AppFirst", "; Start of application"),
      TemplateLine("AppEntry", "bra AppEntry", "; Replace these lines with your code"),
      TemplateLine("", "", "; Stop planting code after this."),
      TemplateLine("AppLast", "equ *-1", "; The last used byte's address"),
      TemplateLine("", "", "; Generate some useful debugging commands"),
      TemplateLine("", "profile AppFirst,AppLast-AppFirst+1", "; Enable profiling for all the code"),
      TemplateLine("", "", "; Setup the emulation registers, so Quor can emulate this code correctly"),
      TemplateLine("Quor_PC", "equ AppEntry", "; Tell the emulator where to start"),
      TemplateLine("Quor_SP", "equ $FFFF", "; Tell the emulator where to put the stack"),
      TemplateLine("", "", "; These generate some output files"),
      TemplateLine("", "", "; Generate a BIN file"),
      TemplateLine("", "output_bin AppFilename+\".bin\",$0000,AppEntry", "; The bin file"),
  };
  return Lines;
}

}  // namespace quor

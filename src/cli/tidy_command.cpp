/*
 * Registers and runs the tidy subcommand. The file is loaded into an editor session and
 * reformatted in the editor, then either printed line by line or saved back in the form it was
 * read in. A damaged file can still be printed, but it ends with the usage status and is never
 * rewritten.
 */
#include "tidy_command.h"

#include <iostream>

#include "editor/reformatter/tidy_editor_text.h"
#include "editor_session.h"

namespace quor::cli {

void AddTidyCommand(CLI::App& Program, TTidyCommand& Command) {
  Command.App = Program.add_subcommand("tidy", "reformat a source (TextTidy)");
  Command.App->add_flag("--uglify", Command.bUglify, "put operands at a fixed distance from the instruction (TextUglify)");
  Command.App->add_flag("-i,--in-place", Command.bInPlace,
                        "write the source back instead of printing it (a formatted file keeps its form and fields)");
  Command.App->add_option("FILE", Command.File, "the source, plain text or formatted")->required();
}

int RunTidyCommand(const TTidyCommand& Command) {
  TEditorSession Session;
  if (!Session.Load(Command.File)) return esUsage;
  const bool bDamaged = Session.ReportDamage(Command.File);
  TPNXEditor& Editor = Session.Editor;
  TidyEditorText(Editor, Command.bUglify);
  if (!Command.bInPlace) {
    // Document lines are numbered from 1 to FnLines.
    for (int32_t L = 1; L <= Editor.Document.FnLines(); ++L) std::cout << Editor.Document.GetLineText(L) << '\n';
    std::cout.flush();
    return bDamaged ? esUsage : esSuccess;
  }
  // Writing back what a damaged file let us read would lose the lines after the damage.
  if (bDamaged) {
    std::cerr << "quor: " << Command.File << ": not rewritten\n";
    return esUsage;
  }
  std::string Error;
  bool bSaved = false;
  // A formatted file is saved with the options it was loaded with, so it keeps its form; plain
  // text is saved as plain text.
  if (Session.Loaded.bFormatted) {
    Editor.Document.FSaveOptions = Session.Loaded.FileOptions;
    bSaved = Editor.SaveDocument(Command.File, true, Error);
  } else {
    bSaved = Editor.SaveTextDocument(Command.File, true, Error);
  }
  if (!bSaved) {
    std::cerr << "quor: " << Command.File << ": " << Error << '\n';
    return esUsage;
  }
  return esSuccess;
}

}  // namespace quor::cli

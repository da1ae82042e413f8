#include "convert_command.h"

#include <iostream>

#include "editor/files/editor_files.h"
#include "editor_session.h"

namespace quor::cli {

void AddConvertCommand(CLI::App& Program, TConvertCommand& Command) {
  Command.App = Program.add_subcommand("convert", "convert a source between plain text and the formatted file");
  Command.App->add_option("IN", Command.Input, "the source, plain text or formatted")->required();
  Command.App->add_option("OUT", Command.Output, "the file to write: formatted when the name ends in PNF")->required();
}

int RunConvertCommand(const TConvertCommand& Command) {
  TEditorSession Session;
  if (!Session.Load(Command.Input)) return esUsage;
  // What a damaged file let us read is still written, and the status says it was not all.
  const bool bDamaged = Session.ReportDamage(Command.Input);
  TPNXEditor& Editor = Session.Editor;
  // A formatted input keeps every field it holds; plain text gets the editors' fields.
  if (Session.Loaded.bFormatted) Editor.Document.FSaveOptions = Session.Loaded.FileOptions;
  std::string Error;
  if (!SaveEditorFile(Editor, Command.Output, Error)) {
    std::cerr << "quor: " << Command.Output << ": " << Error << '\n';
    return esUsage;
  }
  return bDamaged ? esUsage : esSuccess;
}

}  // namespace quor::cli

/*
 * Load stores the editor's load result so that ReportDamage can later say which checksum failed,
 * the document block or the block of one line. An undamaged load makes ReportDamage print nothing
 * and return false.
 */
#include "editor_session.h"

#include <iostream>

namespace quor::cli {

bool TEditorSession::Load(const std::string& FileName) {
  Loaded = Editor.LoadDocument(FileName);
  if (!Loaded.bLoaded) std::cerr << "quor: " << FileName << ": " << Loaded.Error << '\n';
  return Loaded.bLoaded;
}

bool TEditorSession::ReportDamage(const std::string& FileName) const {
  switch (Loaded.Damage) {
    case ldNone:
      return false;
    case ldDocumentBlock:
      std::cerr << "quor: " << FileName << ": damaged formatted file: the document block fails its checksum; no line was read\n";
      return true;
    case ldLineBlock:
      std::cerr << "quor: " << FileName << ": damaged formatted file: the block of line " << Loaded.DamagedLine
                << " fails its checksum; no line after it was read\n";
      return true;
  }
  // Reached only for a damage value that is not one of the cases handled above.
  return false;
}

}  // namespace quor::cli

#pragma once
// Writing a document as a formatted source file: the header, the document block with the
// sections its save options choose, then one block per line with the fields they choose.
#include <string>

#include "editor/files/document_file_events.h"
#include "editor/files/file_buffers.h"

namespace quor {

class TPNXEditor;

// False with the reason when the document does not fit the format (a block's fields may hold
// at most 65,535 bytes, which a line of about that length or a huge comment passes) or the
// output fails; the sink of Out reports its own failures through Error too.
bool WriteFormattedDocument(const TPNXEditor& Editor, const TDocumentFileEvents& Events, TOutputBuffer& Out,
                            std::string& Error);

}  // namespace quor

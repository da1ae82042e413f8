#pragma once
// Reading a formatted source file into an editor: the header, the document block, then the
// line blocks until a block of length 0 (the end of the file reads as one) or a block whose
// checksum fails. Each block is read within its length, and the next one starts where that
// length says, so a damaged count inside a block never misaligns the blocks after it.
#include <cstdint>

#include "editor/files/document_file_events.h"
#include "editor/files/file_buffers.h"

namespace quor {

class TPNXEditor;

// True when the input opens with the formatted file's header, which is then consumed;
// otherwise nothing is consumed.
bool TakeFormattedHeader(TInputBuffer& In);

// Reads the blocks after the header into the editor's document, which must hold no lines:
// the document's stamp, session and comment, the sections the flags announce (caret, fold
// level, selection, tabs, the owner's data) and the lines, each scanned quickly with the
// depths of the line before it. Marks that a line cannot hold (an unknown code, or a numbered
// marker that an earlier line holds already) are dropped; authors are cut to what a line's
// author field holds; a tab width is kept within the editor's range.
TFormattedReadResult ReadFormattedDocument(TInputBuffer& In, TPNXEditor& Editor, const TDocumentFileEvents& Events);

}  // namespace quor

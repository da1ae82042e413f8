#pragma once
// The editor's named actions: what a key of the key map can be bound to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/scanner/sym_tab.h"

namespace quor {

// Grouped by hand, one group of actions a line.
// clang-format off
enum TEditorAction : uint8_t {
  eaNone,  // bound to nothing: the key is inert
  // Movement
  eaCurUp, eaCurDown, eaCurLeft, eaCurRight, eaPageUp, eaPageDown, eaWordLeft, eaWordRight,
  eaGotoSOL, eaGotoEOL, eaGotoSOF, eaGotoEOF,
  // Insert mode
  eaInsertOn, eaInsertOff, eaInsertFlip,
  // Editing
  eaTab, eaBackTab, eaSetVariTabs, eaSplitLine, eaCombineLine, eaDeleteLine, eaDupLine, eaCarret,
  eaBackspace, eaDelete, eaDeleteChar, eaDeleteBlock,
  // Clipboard
  eaCopyToClip, eaCutToClip, eaCopyFromClip,
  // Find
  eaFind, eaReplace, eaFindNextUp, eaFindNextDown,
  // Markers
  eaSetGeneralMarker,
  eaSetMarker0, eaSetMarker15 = eaSetMarker0 + 15,
  eaGotoMarker0, eaGotoMarker15 = eaGotoMarker0 + 15,
  // Folding
  eaExpandAll, eaExpand, eaCollapse,
  // Navigation by line data
  eaMoveUpToAuthor, eaMoveDownToAuthor, eaMoveUpToMark, eaMoveDownToMark, eaMoveUpToMarkCtrl,
  eaMoveDownToMarkCtrl, eaMoveUpToError, eaMoveDownToError, eaMoveUpToErrorCtrl,
  eaMoveDownToErrorCtrl, eaMoveUpToUserMsg, eaMoveDownToUserMsg, eaMoveUpToUserMsgCtrl,
  eaMoveDownToUserMsgCtrl,
  // Owner events
  eaToolEvent1, eaToolEvent60 = eaToolEvent1 + 59,
  // Undo
  eaUndo, eaRedo,
  // Selection modes
  eaSelectModeColumn, eaSelectModeLine, eaSelectModeStandard, eaSelectModeNext,
  // Diagnostics
  eaDebug1, eaDebug2,
  // Zoom
  eaZoomOn, eaZoomOff, eaZoomFlip,
};
// clang-format on

struct TActionName {
  std::string Name;
  TEditorAction Action = eaNone;
};

// The action table in its order (155 names).
const std::vector<TActionName>& ActionNameList();
const SymTab<TEditorAction>& Fnccodes();
// The action of a name, eaNone when the name is not an action.
TEditorAction LookUpAction(std::string_view Name);

}  // namespace quor

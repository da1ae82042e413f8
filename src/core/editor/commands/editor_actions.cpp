/*
 * Builds the list of action names once and a symbol table over it for lookup by name.
 * MakeActionNameList lists single actions and generates numbered families by adding an index to
 * each family's first member. MakeFnccodes adds every listed entry to a SymTab, and LookUpAction
 * turns a name into its action or eaNone.
 */
#include "editor/commands/editor_actions.h"

namespace quor {
namespace {

// Offset(eaSetMarker0, 3) yields the member three after eaSetMarker0, so each family's members
// must be consecutive.
TEditorAction Offset(TEditorAction First, int Index) { return static_cast<TEditorAction>(First + Index); }

std::vector<TActionName> MakeActionNameList() {
  // clang-format off
  std::vector<TActionName> Names = {
      {"CurUp", eaCurUp},         {"CurDown", eaCurDown},     {"CurLeft", eaCurLeft},
      {"CurRight", eaCurRight},   {"PageUp", eaPageUp},       {"PageDown", eaPageDown},
      {"WordLeft", eaWordLeft},   {"WordRight", eaWordRight}, {"GotoSOL", eaGotoSOL},
      {"GotoEOL", eaGotoEOL},     {"GotoSOF", eaGotoSOF},     {"GotoEOF", eaGotoEOF},
      {"InsertOn", eaInsertOn},   {"InsertOff", eaInsertOff}, {"InsertFlip", eaInsertFlip},
      {"Tab", eaTab},             {"BackTab", eaBackTab},     {"SetVariTabs", eaSetVariTabs},
      {"SplitLine", eaSplitLine}, {"CombineLine", eaCombineLine}, {"DeleteLine", eaDeleteLine},
      {"DupLine", eaDupLine},     {"Carret", eaCarret},       {"Backspace", eaBackspace},
      {"Delete", eaDelete},       {"DeleteChar", eaDeleteChar}, {"DeleteBlock", eaDeleteBlock},
      {"CopyToClip", eaCopyToClip}, {"CutToClip", eaCutToClip}, {"CopyFromClip", eaCopyFromClip},
      {"Find", eaFind},           {"Replace", eaReplace},     {"FindNextUp", eaFindNextUp},
      {"FindNextDown", eaFindNextDown}, {"SetGeneralMarker", eaSetGeneralMarker},
  };
  // Sixteen markers, SetMarker0 to SetMarker15, matching the 16 marker keys the default key map
  // binds or offers.
  for (int M = 0; M < 16; ++M) Names.push_back({"SetMarker" + std::to_string(M), Offset(eaSetMarker0, M)});
  for (int M = 0; M < 16; ++M) Names.push_back({"GotoMarker" + std::to_string(M), Offset(eaGotoMarker0, M)});
  Names.insert(Names.end(), {
      {"ExpandAll", eaExpandAll},
      {"Expand", eaExpand},
      {"Collapse", eaCollapse},
      {"MoveUpToAuthor", eaMoveUpToAuthor},
      {"MoveDownToAuthor", eaMoveDownToAuthor},
      {"MoveUpToMark", eaMoveUpToMark},
      {"MoveDownToMark", eaMoveDownToMark},
      {"MoveUpToMarkCtrl", eaMoveUpToMarkCtrl},
      {"MoveDownToMarkCtrl", eaMoveDownToMarkCtrl},
      {"MoveUpToError", eaMoveUpToError},
      {"MoveDownToError", eaMoveDownToError},
      {"MoveUpToErrorCtrl", eaMoveUpToErrorCtrl},
      {"MoveDownToErrorCtrl", eaMoveDownToErrorCtrl},
      {"MoveUpToUserMsg", eaMoveUpToUserMsg},
      {"MoveDownToUserMsg", eaMoveDownToUserMsg},
      {"MoveUpToUserMsgCtrl", eaMoveUpToUserMsgCtrl},
      {"MoveDownToUserMsgCtrl", eaMoveDownToUserMsgCtrl},
  });
  // ToolEvent1 to ToolEvent60 map to eaToolEvent1 plus 0 to 59.
  for (int N = 1; N <= 60; ++N) Names.push_back({"ToolEvent" + std::to_string(N), Offset(eaToolEvent1, N - 1)});
  Names.insert(Names.end(), {
      {"Undo", eaUndo},
      {"Redo", eaRedo},
      {"SelectModeColumn", eaSelectModeColumn},
      {"SelectModeLine", eaSelectModeLine},
      {"SelectModeStandard", eaSelectModeStandard},
      {"SelectModeNext", eaSelectModeNext},
      {"Debug1", eaDebug1},
      {"Debug2", eaDebug2},
      {"ZoomOn", eaZoomOn},
      {"ZoomOff", eaZoomOff},
      {"ZoomFlip", eaZoomFlip},
  });
  // clang-format on
  return Names;
}

SymTab<TEditorAction> MakeFnccodes() {
  SymTab<TEditorAction> Table;
  // The table is filled from ActionNameList, so both share one set of names.
  for (const TActionName& Entry : ActionNameList()) Table.Add(Entry.Name, Entry.Action);
  return Table;
}

}  // namespace

const std::vector<TActionName>& ActionNameList() {
  // Built on the first call; MakeFnccodes relies on it through ActionNameList.
  static const std::vector<TActionName> Names = MakeActionNameList();
  return Names;
}

const SymTab<TEditorAction>& Fnccodes() {
  static const SymTab<TEditorAction> Table = MakeFnccodes();
  return Table;
}

TEditorAction LookUpAction(std::string_view Name) {
  const TEditorAction* Action = Fnccodes().Find(Name);
  // A name that is no action gives eaNone.
  return Action ? *Action : eaNone;
}

}  // namespace quor

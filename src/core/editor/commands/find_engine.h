#pragma once
// Searching an editor's text, for owners that search through the editor (the main window's
// find dialog). A search that runs past the end (or the start) of the document hands on to the
// owner's next-document (previous-document) event.
#include <cstdint>
#include <string>

namespace quor {

class TPNXEditor;

enum class TFindAction : uint8_t { DoSearch, DoReplace };
enum class TFindCase : uint8_t { NoMatchCase, MatchCase };
enum class TFindDirection : uint8_t { FindForward, FindReverse };
enum class TFindLine : uint8_t { AnyWhere, AtStart };
enum class TFindMethod : uint8_t { FindasString };
enum class TFindScope : uint8_t { FromCursor, FromStart, Selection };

struct TFindOptions {
  TFindAction fa = TFindAction::DoSearch;
  TFindCase fc = TFindCase::NoMatchCase;
  TFindDirection fd = TFindDirection::FindForward;
  TFindLine fl = TFindLine::AnyWhere;
  TFindMethod fm = TFindMethod::FindasString;
  TFindScope fs = TFindScope::FromStart;
  bool Prompt = true;
  bool Whole = false;    // the match must be a whole word
  bool Visible = false;  // search the visible lines only
};

class TFindEngine {
 public:
  explicit TFindEngine(TPNXEditor& Editor) : Editor(Editor) {}

  // A new search: sets the start by the scope and runs Find. A search already running (the
  // owner calling back from a find event) is not restarted. True when something was found.
  bool FindFirst();
  // Searches from (FindLine, FindPosn). A match moves the caret to it and selects it (with
  // DoReplace it is replaced first).
  bool Find();
  // Searches on from the caret, one column further in the direction.
  bool FindNext(bool bForward);
  // Replaces the text of the last match by S; searching forward, the search goes on after it.
  void Replace_2(const std::string& S);

  TFindOptions Options;
  std::string FindStg;
  std::string ReplaceStg;
  int32_t FindLine = 1;
  int32_t FindPosn = 1;
  int32_t FindEndLine = 0;  // the last line searched with the Selection scope

 private:
  bool MatchesAt(const std::string& Text, int32_t Column) const;
  // The line after (or before) L that the search goes on at; 0 past the end (start).
  int32_t StepLine(int32_t L, bool bForward) const;
  void Select(int32_t L, int32_t Column, int32_t Length);

  TPNXEditor& Editor;
  bool bRunning = false;
  int32_t MatchLine = 0;  // the last match
  int32_t MatchColumn = 0;
  int32_t MatchLength = 0;
};

}  // namespace quor

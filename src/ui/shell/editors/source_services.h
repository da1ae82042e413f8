#pragma once
// What the other controllers ask of the source editors. The editors controller implements
// these; the window hands each controller the ones it uses.
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::ui {

// Places in the sources.
class TSourceNavigator {
 public:
  // Line of slot cSlot shown in its editor, its tab and the sources' page in front, the
  // editor focused; nothing while an assembly runs or when the slot has no editor.
  virtual void ShowLine(int cSlot, int32_t Line) = 0;
  // The same for a place named by a source's short name (a report line, a stop message).
  virtual void ShowPlace(const QString& ShortName, int Line) = 0;
  // The run line; cSlot -1 clears it. With bFollow ("Follow Execution") its tab comes to the
  // front and its editor scrolls it into view.
  virtual void SetRunLine(int cSlot, int32_t Line, bool bFollow) = 0;
  // The page that holds the sources in front.
  virtual void ShowSources() = 0;
  // The focus in the editor of the tab shown.
  virtual void FocusActiveSource() = 0;

 protected:
  ~TSourceNavigator() = default;
};

// What an assembly and a run of the machine do to the sources.
class TSourceBuild {
 public:
  virtual void SaveAll() = 0;
  // Before an assembly: the error marks and the marked line cleared, every editor's text
  // given to its slot.
  virtual void PrepareAssembly() = 0;
  // The report's marks (Text starts with the kind: "E" error, "W" warning).
  virtual void MarkLine(int cSlot, int32_t Line, std::string_view Text) = 0;
  virtual void ClearErrorMarks() = 0;
  // Every editor coloured again (the processor's keywords may have changed).
  virtual void Rescan() = 0;
  // An assembly has ended; a successful one fills the per-line fields.
  virtual void AssemblyFinished(bool bSucceeded) = 0;
  // The per-line fields built again (after the machine stopped).
  virtual void RefreshUserFields() = 0;

 protected:
  ~TSourceBuild() = default;
};

// The main source as a whole.
class TMainSource {
 public:
  // Asks about every modified source; false when the user cancelled.
  virtual bool CheckSave() = 0;
  // After the save question, a new main source that holds Lines; false when the user
  // cancelled.
  virtual bool ReplaceMainSource(const std::vector<std::string>& Lines) = 0;

 protected:
  ~TMainSource() = default;
};

}  // namespace quor::ui

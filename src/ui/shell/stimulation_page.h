#pragma once
// The "Stimulation" page: a text the user can load from and save to a text file, and that an
// assembly can erase or load. It edits the stimulation input the assembler sees.
#include <QWidget>

#include "workspace/headless_hosts.h"

class QPlainTextEdit;

namespace quor::ui {

class TUserPrompts;

class TStimulationPage : public QWidget {
  Q_OBJECT

 public:
  TStimulationPage(TMemoryStimulation& Stimulation, TUserPrompts& Prompts, QWidget* Parent = nullptr);

  // Shows the input again (after an assembly erased or loaded it).
  void Reload();
  QPlainTextEdit& Memo() { return *Text; }
  void Load();
  void Save();

 private:
  TMemoryStimulation& Input;
  TUserPrompts& Prompts;
  QPlainTextEdit* Text;
};

}  // namespace quor::ui

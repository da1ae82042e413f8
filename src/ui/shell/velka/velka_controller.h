#pragma once
// Velka, the disassembler: its page (the definition and output memos, Disassemble, CopyToQuor),
// New, Open, Save and Save As of definition files with their save question, the page's
// visibility and the syntax help. It is Velka's host.
#include <QFont>
#include <QObject>
#include <QPointer>
#include <string>

#include "disassembler/velka/velka_host.h"
#include "shell/config_page.h"
#include "shell/editors/source_services.h"
#include "shell/settings/settings_part.h"
#include "shell/shell_context.h"
#include "shell/user_prompts.h"
#include "workspace/workspace.h"

namespace quor::ui {

class TCommandRegistry;
class TVelkaPage;

class TVelkaController final : public QObject, public TVelkaHost, public TSettingsPart, private TPageCommands {
  Q_OBJECT

 public:
  explicit TVelkaController(const TShellContext& Context);

  // Builds the page over the workspace's disassembler (which outlives it); CopyToQuor goes to
  // Sources.
  void Attach(TWorkspace& Workspace, TMainSource& Sources);
  // "Velka (disassembler)", shown when the settings enable it.
  void AddPages();
  // Velka: Disassemble and Velka Syntax.
  void RegisterCommands(TCommandRegistry& Commands);

  TVelkaPage& Page() { return *Velka; }
  void Disassemble();
  void CopyToSources();
  void NewDefinition();
  void OpenDefinition();
  bool SaveDefinition(bool bSaveAs);
  // Yes when the definition may go (saved, or not modified); No when the user let it go;
  // Cancel stops the operation that asked.
  TSaveAnswer CheckSave();
  void ShowHelp();
  // A changed setting that concerns Velka.
  void ApplyFlag(TAppFlag Flag);
  void SetMemoFont(const QFont& Font);

  // TVelkaHost: the window works after every definition line.
  bool ProcessEvents() override;
  void MemoryLoaded() override { emit MemoryChanged(); }
  // TSettingsPart
  void ShowSettings(const TLayeredSettings& Stored) override;
  void KeepSettings(TLayeredSettings& Stored) override;

 signals:
  // A run loaded a file into the memory image: what shows the image is out of date.
  void MemoryChanged();

 private:
  void ApplyVisibility();
  void SetFileName(const std::string& FileName);
  bool NewOnPage(QWidget& Page) override;
  bool OpenOnPage(QWidget& Page) override;
  std::optional<bool> SaveOnPage(QWidget& Page, bool bSaveAs) override;
  QPlainTextEdit* FindMemoOnPage(QWidget& Page) override;

  TShellContext Context;
  TWorkspace* Work = nullptr;
  TMainSource* Sources = nullptr;
  TVelkaPage* Velka = nullptr;
  QPointer<QWidget> Help;
};

}  // namespace quor::ui

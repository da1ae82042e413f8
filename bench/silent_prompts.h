#pragma once
// The answers of a main window in a benchmark: it asks no questions, so every one gets no.
#include <optional>

#include "shell/user_prompts.h"

namespace quor::bench {

class TSilentPrompts final : public ui::TUserPrompts {
 public:
  ui::TSaveAnswer AskYesNoCancel(QWidget*, const QString&) override { return ui::TSaveAnswer::saNo; }
  QString OpenFileName(QWidget*, const QString&) override { return {}; }
  QString SaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
  std::optional<QFont> ChooseFont(QWidget*, const QFont&) override { return std::nullopt; }
  void Warn(QWidget*, const QString&) override {}
  bool RunDialog(QDialog&) override { return false; }
};

}  // namespace quor::bench

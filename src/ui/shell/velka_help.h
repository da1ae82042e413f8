#pragma once
// "Velka Syntax": a window that stays on top with the definition commands described and an
// "Exit" button that hides it.
class QWidget;

namespace quor::ui {

QWidget* NewVelkaHelpWindow(QWidget* Parent);

}  // namespace quor::ui

#pragma once
// What an editor tells the program around it, as Qt signals, so its owner only connects
// them. Each carries the editor that sent it, so one slot can serve every editor.
#include <QObject>
#include <QString>

#include "editor/editor_host.h"

// The signals' own types, so that they can also cross queued connections and signal spies.
Q_DECLARE_OPAQUE_POINTER(quor::TPNXEditor*)
Q_DECLARE_METATYPE(quor::TPNXEditor*)
Q_DECLARE_METATYPE(quor::TFindNextReason)

namespace quor::ui {

class TEditorSignals : public QObject {
  Q_OBJECT

 public:
  explicit TEditorSignals(QObject* Parent = nullptr) : QObject(Parent) {
    qRegisterMetaType<quor::TPNXEditor*>();
    qRegisterMetaType<quor::TFindNextReason>();
  }

 signals:
  void Report(quor::TPNXEditor* Sender, const QString& Text);
  // The user did something in the editor.
  void Activity(quor::TPNXEditor* Sender);
  // The editor's state changed; its control repaints what changed.
  void RepaintRequested(quor::TPNXEditor* Sender);
  // A line was found or shown: the owner brings the editor to the front.
  void LineFound(quor::TPNXEditor* Sender, int L);
  void FindRequest(quor::TPNXEditor* Sender);
  void ReplaceRequest(quor::TPNXEditor* Sender);
  void FindNextUpRequest(quor::TPNXEditor* Sender);
  void FindNextDownRequest(quor::TPNXEditor* Sender);
  // A search or walk goes on in the next (previous) source.
  void NextDocument(quor::TPNXEditor* Sender, quor::TFindNextReason Reason);
  void PrevDocument(quor::TPNXEditor* Sender, quor::TFindNextReason Reason);
  void ToolEvent(quor::TPNXEditor* Sender, int N);
  // A press or double click on a user field of line L: the first or the second field.
  void UserEvent(quor::TPNXEditor* Sender, int L, bool bSecondField, bool bDoubleClick);
  void KeyUp(quor::TPNXEditor* Sender, int Key, int Shift);
  // A long undo or redo: fragments applied so far and in all.
  void Progress(quor::TPNXEditor* Sender, int Done, int Total);
};

}  // namespace quor::ui

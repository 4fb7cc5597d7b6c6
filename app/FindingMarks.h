#pragma once

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QTextEdit>
#include <QTimer>

#include "ScriptFinding.h"

class TextBox;
class WavyUnderlines;

// Shows the findings of the checks in a script editor: a wavy underline under each construct,
// its message and rule when the pointer rests on it, F8 and Shift+F8 to move the cursor to the
// next and previous one. The check runs on a worker thread once the editor has been idle for a
// moment after an edit; edits made meanwhile are gathered into one next check, and a result
// that a newer edit has overtaken is dropped, so typing never waits for it.
class FindingMarks : public QObject {
    Q_OBJECT
public:
    FindingMarks(TextBox* editor, CheckPane pane, FindingSource checker);
    ~FindingMarks() override;

    // The findings shown, in the checker's order.
    const QList<ScriptFinding>& Findings() const { return m_findings; }
    // Where the findings are marked: each stretch with its wavy underline's style and colour.
    const QList<QTextEdit::ExtraSelection>& Marks() const { return m_marks; }
    // The message and rule of the finding under a document position, or "".
    QString ToolTipAt(int position) const;
    // Moves the cursor to the start of the next (previous) finding, round past the end.
    void GoToNext();
    void GoToPrevious();

signals:
    // The findings of the editor's current text are shown.
    void Shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnEdited();
    void Launch();
    void OnChecked();
    void ShowMarks();
    void GoTo(bool forward);

    TextBox* m_editor;
    CheckPane m_pane;
    FindingSource m_checker;
    QTimer m_idle;
    QFutureWatcher<QList<ScriptFinding>> m_watcher;
    quint64 m_edits = 0;         // raised by every edit
    quint64 m_checkedEdits = 0;  // m_edits when the running check took the text
    bool m_running = false;
    QList<ScriptFinding> m_findings;
    int m_blocksShown = 0;  // the document's blocks when the marks were made
    bool m_marksComplete = true;
    QList<QTextEdit::ExtraSelection> m_marks;
    WavyUnderlines* m_underlines;
};

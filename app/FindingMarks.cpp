#include "FindingMarks.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPromise>
#include <QScrollBar>
#include <QTextBlock>
#include <QThreadPool>
#include <QToolTip>
#include <memory>

#include "EditorColors.h"
#include "TextBox.h"
#include "WavyUnderlines.h"

namespace {

// How long the editor has to be left alone before its text is checked: typing runs on without
// a check after every key, and the findings still follow a pause at once.
constexpr int kQuietMs = 20;

// One thread runs the checks of every editor, one after another: the checker's font caches
// belong to a thread, and the checks never take both cores from the window.
QThreadPool& CheckThread() {
    static QThreadPool* pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(1);
        threads->setExpiryTimeout(-1);
        return threads;
    }();
    return *pool;
}

// Where a construct of unknown length ends: a tag at its ">", anything else at the next space.
int ConstructLength(const QString& line, int start) {
    if (start >= line.size()) return 1;
    if (line[start] == QLatin1Char('<')) {
        const qsizetype close = line.indexOf(QLatin1Char('>'), start);
        return int((close < 0 ? line.size() : close + 1) - start);
    }
    int end = start + 1;
    while (end < line.size() && !line[end].isSpace())
        ++end;
    return end - start;
}

QRgb UnderlineColor(ScriptFinding::Severity severity) {
    switch (severity) {
        case ScriptFinding::Severity::Error:
            return EditorColors::kError;
        case ScriptFinding::Severity::Warning:
            return EditorColors::kWarning;
        case ScriptFinding::Severity::Note:
            break;
    }
    return EditorColors::kNote;
}

}  // namespace

FindingMarks::FindingMarks(TextBox* editor, CheckPane pane, FindingSource checker)
    : QObject(editor),
      m_editor(editor),
      m_pane(pane),
      m_checker(std::move(checker)),
      m_underlines(new WavyUnderlines(editor)) {
    m_idle.setSingleShot(true);
    m_idle.setInterval(kQuietMs);
    connect(&m_idle, &QTimer::timeout, this, &FindingMarks::Launch);
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &FindingMarks::OnChecked);
    connect(editor, &TextBox::Change, this, &FindingMarks::OnEdited);
    // A long text arrives in slices after its change: marks below the first slice follow.
    connect(editor->document(), &QTextDocument::blockCountChanged, this, [this](int blocks) {
        if (!m_marksComplete && blocks > m_blocksShown) ShowMarks();
    });
    editor->installEventFilter(this);
    editor->viewport()->installEventFilter(this);
    OnEdited();
}

FindingMarks::~FindingMarks() {
    m_watcher.disconnect(this);
    // A running check uses the fonts and tables of the program: it must end while they are
    // still there (closing the window ends the program). One check takes milliseconds.
    if (m_running) m_watcher.waitForFinished();
}

void FindingMarks::OnEdited() {
    ++m_edits;
    if (!m_running) m_idle.start();
}

void FindingMarks::Launch() {
    if (m_running) return;
    m_running = true;
    m_checkedEdits = m_edits;
    auto promise = std::make_shared<QPromise<QList<ScriptFinding>>>();
    m_watcher.setFuture(promise->future());
    promise->start();
    CheckThread().start(
        [promise, text = m_editor->Text(), pane = m_pane, checker = m_checker]() mutable {
            promise->addResult(checker(text, pane));
            text.clear();  // before the editor's next edit has to copy it
            promise->finish();
        });
}

void FindingMarks::OnChecked() {
    m_running = false;
    if (m_checkedEdits != m_edits) {
        // Overtaken by an edit: check the newest text instead.
        m_idle.start();
        return;
    }
    const QFuture<QList<ScriptFinding>> future = m_watcher.future();
    m_findings = future.resultCount() > 0 ? future.result() : QList<ScriptFinding>();
    ShowMarks();
    emit Shown();
}

void FindingMarks::ShowMarks() {
    const QTextDocument* document = m_editor->document();
    m_blocksShown = document->blockCount();
    m_marksComplete = true;
    m_marks.clear();
    for (const ScriptFinding& finding : m_findings) {
        const QTextBlock block = document->findBlockByNumber(finding.line - 1);
        if (!block.isValid()) {
            m_marksComplete = false;  // not shown yet
            continue;
        }
        const int lineLength = block.length() - 1;
        const int start = qBound(0, finding.column - 1, qMax(lineLength - 1, 0));
        const int length =
            finding.length > 0 ? finding.length : ConstructLength(block.text(), start);
        const int end = qMin(start + qMax(length, 1), qMax(lineLength, 1));
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        mark.cursor.setPosition(block.position() + start);
        mark.cursor.setPosition(block.position() + end, QTextCursor::KeepAnchor);
        mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        mark.format.setUnderlineColor(QColor(UnderlineColor(finding.severity)));
        mark.format.setProperty(QTextFormat::UserProperty, finding.message + QStringLiteral(" [") +
                                                               finding.rule + QLatin1Char(']'));
        m_marks.append(mark);
    }
    m_underlines->SetMarks(m_marks);
}

QString FindingMarks::ToolTipAt(int position) const {
    for (const QTextEdit::ExtraSelection& mark : m_marks) {
        if (position >= mark.cursor.selectionStart() && position < mark.cursor.selectionEnd())
            return mark.format.property(QTextFormat::UserProperty).toString();
    }
    return {};
}

void FindingMarks::GoTo(bool forward) {
    if (m_marks.isEmpty()) return;
    const int here = m_editor->textCursor().position();
    const QTextEdit::ExtraSelection* target = nullptr;
    // The marks are in the checker's order, not always the text's: look at every one.
    for (const QTextEdit::ExtraSelection& mark : m_marks) {
        const int at = mark.cursor.selectionStart();
        const bool beyond = forward ? at > here : at < here;
        if (!beyond) continue;
        const int best = target ? target->cursor.selectionStart() : 0;
        if (!target || (forward ? at < best : at > best)) target = &mark;
    }
    if (!target) {
        // Round past the end: the first (last) mark of the text.
        for (const QTextEdit::ExtraSelection& mark : m_marks) {
            const int at = mark.cursor.selectionStart();
            const int best = target ? target->cursor.selectionStart() : 0;
            if (!target || (forward ? at < best : at > best)) target = &mark;
        }
    }
    QTextCursor cursor = m_editor->textCursor();
    cursor.setPosition(target->cursor.selectionStart());
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();
}

void FindingMarks::GoToNext() {
    GoTo(true);
}

void FindingMarks::GoToPrevious() {
    GoTo(false);
}

bool FindingMarks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F8 && (key->modifiers() & ~Qt::ShiftModifier) == 0) {
            GoTo(!(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    } else if (watched == m_editor->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The pointer is between two positions: the character on either side may be marked.
        const int position = m_editor->cursorForPosition(help->pos()).position();
        QString tip = ToolTipAt(position);
        if (tip.isEmpty() && position > 0) tip = ToolTipAt(position - 1);
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, m_editor->viewport());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

/*
 * Draws coloured zigzag lines under chosen text stretches on a transparent child widget laid over
 * a plain text editor's viewport. The widget ignores the mouse, follows the viewport's size
 * through an event filter and repaints whenever the editor asks for an update. SetMarks replaces
 * the whole set of marks and schedules a repaint. Painting skips marks whose block is off screen
 * and draws each remaining stretch one screen line at a time.
 */
#include "WavyUnderlines.h"

#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

// The wave: two pixels high, turning every two pixels.
constexpr int kWaveHeight = 2;
constexpr int kWaveStep = 2;

// Points alternate between the baseline and two pixels above it, every two pixels from left up to
// right. For example, left 10 and right 15 give (10,b), (12,b-2) and (14,b).
void DrawWave(QPainter& painter, int left, int right, int baseline) {
    QPolygon wave;
    for (int x = left, up = 0; x <= right; x += kWaveStep, up = 1 - up)
        wave << QPoint(x, baseline - up * kWaveHeight);
    // A stretch narrower than one step yields a single point, which draws no segment, so a flat
    // end point at right is added.
    if (wave.size() == 1) wave << QPoint(right, baseline);
    painter.drawPolyline(wave);
}

}  // namespace

WavyUnderlines::WavyUnderlines(QPlainTextEdit* editor)
    : QWidget(editor->viewport()), m_editor(editor) {
    // Clicks and drags fall through to the editor underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No background is filled, so the editor's text stays visible.
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(editor->viewport()->rect());
    editor->viewport()->installEventFilter(this);
    // Scrolling, typing and re-layout all come through here.
    connect(editor, &QPlainTextEdit::updateRequest, this, [this] { update(); });
    show();
}

void WavyUnderlines::SetMarks(const QList<QTextEdit::ExtraSelection>& marks) {
    m_marks = marks;
    update();
}

bool WavyUnderlines::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor->viewport() && event->type() == QEvent::Resize)
        setGeometry(m_editor->viewport()->rect());
    return QWidget::eventFilter(watched, event);
}

void WavyUnderlines::paintEvent(QPaintEvent* /*event*/) {
    if (m_marks.isEmpty()) return;
    // Only marks in the blocks on screen: a long script may have thousands.
    const int firstBlock = m_editor->cursorForPosition(QPoint(0, 0)).blockNumber();
    const int lastBlock = m_editor->cursorForPosition(QPoint(0, height())).blockNumber();
    QPainter painter(this);
    for (const QTextEdit::ExtraSelection& mark : std::as_const(m_marks))
        DrawMark(painter, mark, firstBlock, lastBlock);
}

void WavyUnderlines::DrawMark(QPainter& painter, const QTextEdit::ExtraSelection& mark,
                              int firstBlock, int lastBlock) const {
    const int block = mark.cursor.block().blockNumber();
    if (block < firstBlock || block > lastBlock) return;
    painter.setPen(mark.format.underlineColor());
    // A stretch that wraps is drawn a screen line at a time.
    QTextCursor at(mark.cursor.document());
    at.setPosition(mark.cursor.selectionStart());
    QRect start = m_editor->cursorRect(at);
    // The caret rectangle of each following position is compared with the start of the current
    // run. A change of top means the text wrapped, and at the stretch's end the run closes.
    for (int position = mark.cursor.selectionStart() + 1; position <= mark.cursor.selectionEnd();
         ++position) {
        at.setPosition(position);
        const QRect here = m_editor->cursorRect(at);
        if (here.top() != start.top() || position == mark.cursor.selectionEnd()) {
            // On the same screen line the wave stops just before the end caret. After a wrap it
            // runs to the overlay's right edge, and the next run starts at the new line.
            const int right = here.top() == start.top() ? here.left() - 1 : width() - 1;
            DrawWave(painter, start.left(), right, start.bottom());
            start = here;
        }
    }
}

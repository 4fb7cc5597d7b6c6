#pragma once

#include <QList>
#include <QTextEdit>
#include <QWidget>

class QPlainTextEdit;

// Draws a wavy line under stretches of an editor's text, over its viewport. The editor's own
// underlines depend on the font: the 12-pixel bitmaps of the Song face have no room below the
// baseline for one, so the marks are drawn here, the same in every font.
class WavyUnderlines : public QWidget {
    Q_OBJECT
public:
    explicit WavyUnderlines(QPlainTextEdit* editor);

    // The stretches (each selection's cursor) and their colours (each format's underline
    // colour).
    void SetMarks(const QList<QTextEdit::ExtraSelection>& marks);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawMark(QPainter& painter, const QTextEdit::ExtraSelection& mark, int firstBlock,
                  int lastBlock) const;

    QPlainTextEdit* m_editor;
    QList<QTextEdit::ExtraSelection> m_marks;
};

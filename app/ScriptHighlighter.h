#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class TextBox;

// Colours the markup of a script editor: section labels, block markers, brace lines, whole-line
// remarks and GOTO lines as whole lines; in the other lines the tags (plain, link text and
// target told apart, colour tags) and the backslash line ends. Each line is read on its own, as
// the previews read it, so an edit re-colours only the lines it touches.
class ScriptHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    // Highlights the editor's text from now on, what it holds already included.
    explicit ScriptHighlighter(TextBox* editor);

protected:
    void highlightBlock(const QString& text) override;

private:
    enum class Kind {
        Label,
        BlockMarker,
        Brace,
        Remark,
        Goto,
        TagMark,
        TagText,
        LinkText,
        LinkTarget,
        LineEnd,
        Count
    };

    void HighlightTag(QStringView line, qsizetype open, qsizetype close);
    void HighlightColorTag(QStringView line, qsizetype open, qsizetype slash, qsizetype close);
    void Mark(qsizetype from, qsizetype count, Kind kind);

    QTextCharFormat m_formats[int(Kind::Count)];
};

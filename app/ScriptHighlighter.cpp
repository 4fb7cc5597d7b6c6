#include "ScriptHighlighter.h"

#include "ColorCode.h"
#include "ColorPalette.h"
#include "Colors.h"
#include "EditorColors.h"
#include "ScriptText.h"
#include "TextBox.h"

namespace {

QTextCharFormat Format(QRgb color, bool bold = false) {
    QTextCharFormat format;
    format.setForeground(QColor(color));
    if (bold) format.setFontWeight(QFont::Bold);
    return format;
}

bool IsBlockMarker(QStringView line) {
    // Every "#" line is left out of the drawing like the named markers, so all read alike.
    return line.startsWith(QLatin1Char('#'));
}

bool IsRemark(QStringView line) {
    return line.startsWith(QLatin1Char('(')) && line.endsWith(QLatin1Char(')'));
}

bool IsLabel(QStringView line) {
    return line.startsWith(QLatin1String("[@")) && line.endsWith(QLatin1Char(']'));
}

}  // namespace

ScriptHighlighter::ScriptHighlighter(TextBox* editor) : QSyntaxHighlighter(editor) {
    m_formats[int(Kind::Label)] = Format(EditorColors::kLabel, true);
    m_formats[int(Kind::BlockMarker)] = Format(EditorColors::kBlockMarker, true);
    m_formats[int(Kind::Brace)] = Format(EditorColors::kBrace, true);
    m_formats[int(Kind::Remark)] = Format(EditorColors::kRemark);
    m_formats[int(Kind::Remark)].setFontItalic(true);
    m_formats[int(Kind::Goto)] = Format(EditorColors::kGoto);
    m_formats[int(Kind::TagMark)] = Format(EditorColors::kTagMark);
    m_formats[int(Kind::TagText)] = Format(EditorColors::kTagText);
    m_formats[int(Kind::LinkText)] = Format(EditorColors::kLinkText);
    m_formats[int(Kind::LinkText)].setFontUnderline(true);
    m_formats[int(Kind::LinkTarget)] = Format(EditorColors::kLinkTarget);
    m_formats[int(Kind::LineEnd)] = Format(EditorColors::kLineEnd, true);

    // Re-colouring a document that holds text is no edit of it: the editor raises nothing.
    setDocument(editor->document());
}

void ScriptHighlighter::Mark(qsizetype from, qsizetype count, Kind kind) {
    setFormat(int(from), int(count), m_formats[int(kind)]);
}

void ScriptHighlighter::highlightBlock(const QString& text) {
    // Lines are read trimmed of spaces, as the previews read them.
    const QStringView trimmed = ScriptText::TrimSpaces(text);
    const qsizetype start = trimmed.isEmpty() ? 0 : trimmed.data() - text.constData();
    const auto wholeLine = [&](Kind kind) { Mark(start, trimmed.size(), kind); };
    if (trimmed.isEmpty()) return;
    if (IsLabel(trimmed)) return wholeLine(Kind::Label);
    if (IsBlockMarker(trimmed)) return wholeLine(Kind::BlockMarker);
    if (trimmed == QLatin1String("{") || trimmed == QLatin1String("}"))
        return wholeLine(Kind::Brace);
    if (IsRemark(trimmed)) return wholeLine(Kind::Remark);
    if (ScriptText::UpperStartsWith(trimmed, QLatin1String("GOTO"))) return wholeLine(Kind::Goto);

    const QStringView line(text);
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == QLatin1Char('\\')) {
            Mark(i, 1, Kind::LineEnd);
        } else if (line[i] == QLatin1Char('<')) {
            const qsizetype close = line.indexOf(QLatin1Char('>'), i + 1);
            if (close < 0) break;  // never drawn: the checks point it out
            HighlightTag(line, i, close);
            i = close;
        }
    }
}

void ScriptHighlighter::HighlightTag(QStringView line, qsizetype open, qsizetype close) {
    // Each part of a tag takes its brackets with it: every change of format splits the line
    // for the editor's text layout, which costs time on every keystroke.
    const qsizetype textFrom = open + 1;
    const qsizetype slash = line.mid(0, close).indexOf(QLatin1Char('/'), textFrom);
    if (slash < 0) {
        Mark(open, close + 1 - open, Kind::TagText);
    } else if (slash + 1 < close && line[slash + 1] == QLatin1Char('@')) {
        Mark(open, slash - open, Kind::LinkText);
        Mark(slash, close + 1 - slash, Kind::LinkTarget);
    } else {
        HighlightColorTag(line, open, slash, close);
    }
    // A backslash inside a tag still ends the visual line.
    for (qsizetype i = textFrom; i < close; ++i)
        if (line[i] == QLatin1Char('\\')) Mark(i, 1, Kind::LineEnd);
}

void ScriptHighlighter::HighlightColorTag(QStringView line, qsizetype open, qsizetype slash,
                                          qsizetype close) {
    const QStringView after = line.mid(slash + 1, close - slash - 1);
    qsizetype keyword = 0;
    if (ScriptText::UpperStartsWith(after, QLatin1String("AUTOCOLOR=")))
        keyword = 10;
    else if (ScriptText::UpperStartsWith(after, QLatin1String("SCOLOR=")))
        keyword = 7;
    // The option and its ">" as markup, whatever the option is.
    Mark(slash, close + 1 - slash, Kind::TagMark);
    const qsizetype codeFrom = slash + 1 + keyword;
    const std::optional<int> index =
        keyword == 0 ? std::nullopt
                     : ColorCode::PaletteIndex(line.mid(codeFrom, close - codeFrom).toString());
    if (!index) {
        // Some other option, or a faulty code (the checks point it out): a tag's text.
        Mark(open, slash - open, Kind::TagText);
        return;
    }
    const QRgb color = Colors::RgbToPixel(ColorPalette[size_t(*index)]);
    if (EditorColors::ReadsOnBackground(color)) {
        setFormat(int(open), int(slash - open), QColor(color));
        return;
    }
    // Too light to read as text: the code itself becomes a swatch of the colour.
    QTextCharFormat swatch;
    swatch.setBackground(QColor(color));
    const bool darkOnSwatch = EditorColors::ContrastRatio(color, qRgb(0, 0, 0)) >=
                              EditorColors::ContrastRatio(color, qRgb(255, 255, 255));
    swatch.setForeground(darkOnSwatch ? QColor(Qt::black) : QColor(Qt::white));
    setFormat(int(codeFrom), int(close - codeFrom), swatch);
}

#pragma once

#include <QString>
#include <QStringView>
#include <vector>

#include "CheckOptions.h"
#include "ClassicPane.h"
#include "Finding.h"
#include "PaneFonts.h"
#include "QuietTargets.h"

// One check of one script: the text, the classic engine's parse of it, its lines, and the
// findings gathered so far. The rules read the engines through it.
class CheckContext {
public:
    CheckContext(const QString& text, const CheckOptions& options, PaneFonts& fonts);

    const QString& Text() const { return m_text; }
    const CheckOptions& Options() const { return m_options; }
    PaneFonts& Fonts() { return m_fonts; }
    // False when the rule is ignored, so its work can be skipped.
    bool Wants(const char* rule) const;
    // A finding at a character of the text.
    void Add(qsizetype offset, const char* rule, const QString& message);
    // Sorted by line, then column; each finding once.
    std::vector<Finding> TakeFindings();

    // The classic engine's parse of the text (lines trimmed and blanked, sections).
    ClassicPane& Classic() { return m_classic; }
    const ClassicPaneState& ClassicState() const { return m_classic.State(); }
    // Where a line of the classic parse starts in the text (its trimmed view, or the line's
    // start when it was blanked).
    qsizetype OffsetOfLine(qint32 line) const;
    // The lines the classic renderer reads for section k (ClassicPane::SectionBody), found once.
    const ClassicPane::BodyLines& Body(int k) const { return m_bodies[size_t(k)]; }
    qsizetype OffsetOf(QStringView view) const { return view.utf16() - m_base; }

    // The text's lines as the engines split them (at CR LF).
    qsizetype LineCount() const { return qsizetype(m_lineStarts.size()); }
    qsizetype LineStart(qsizetype line) const { return m_lineStarts[size_t(line)]; }
    QStringView RawLine(qsizetype line) const;
    qsizetype LineOf(qsizetype offset) const;
    // Whether a line of the text is a label line of the classic parse.
    bool IsLabelLine(qsizetype line) const { return m_labelLine[size_t(line)] != 0; }

    // A name in the form messages quote it.
    static QString Quoted(QStringView text);

private:
    QString m_text;
    const char16_t* m_base;
    CheckOptions m_options;
    PaneFonts& m_fonts;
    std::vector<bool> m_ignored;
    QuietPrintTarget m_quietPicture;
    QuietList m_quietList;
    QuietMessages m_quietMessages;
    ClassicPane m_classic;
    std::vector<qsizetype> m_lineStarts;
    std::vector<char> m_labelLine;
    std::vector<ClassicPane::BodyLines> m_bodies;
    struct Pending {
        qsizetype offset;
        int order;  // of the rule, so findings at one place keep the rule table's order
        const char* rule;
        QString message;
    };
    std::vector<Pending> m_pending;
};

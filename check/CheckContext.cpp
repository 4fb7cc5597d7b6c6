/*
 * Builds the shared state for one check of one script. It parses the text with the classic engine
 * over quiet targets and records where each line starts, which lines open sections, each section's
 * body, and which rules are ignored. Rules report findings through Add as character offsets.
 * TakeFindings sorts them by offset and then by rule-table order, turns each offset into a
 * one-based line and character column, and drops repeats. Wants and Add look rules up by id in the
 * rule table: an id not in the table is always wanted, but Add never records a finding for it.
 */
#include "CheckContext.h"

#include <algorithm>

#include "CheckRules.h"
#include "ScriptText.h"

// Members are built in declaration order, so m_base points into m_text's own buffer. OffsetOf
// subtracts it, which only gives an offset for views into that buffer.
CheckContext::CheckContext(const QString& text, const CheckOptions& options, PaneFonts& fonts)
    : m_text(text),
      m_base(reinterpret_cast<const char16_t*>(m_text.constData())),
      m_options(options),
      m_fonts(fonts),
      m_classic(m_quietPicture, m_quietList, m_quietMessages) {
    // m_ignored uses the rule table's indexes, the same index Add stores as a finding's order.
    const auto rules = CheckRules();
    m_ignored.resize(rules.size());
    for (size_t i = 0; i < rules.size(); ++i)
        m_ignored[i] = options.ignore.contains(QLatin1String(rules[i].id));
    // The engine keeps views into its own copy of the text, which shares these characters.
    m_classic.ParseScript(m_text);
    // The engine's lines; an empty text still has a first line for findings to point at.
    m_lineStarts = m_classic.LineStarts();
    if (m_lineStarts.empty()) m_lineStarts.push_back(0);
    // One flag per engine line; it is set only for lines at which a section starts.
    m_labelLine.assign(m_lineStarts.size(), 0);
    const ClassicPaneState& state = m_classic.State();
    // Each section's body is found once here, so every rule that walks a section reads the same
    // lines without recomputing them.
    m_bodies.reserve(size_t(state.SectionCount));
    for (qint32 k = 0; k < state.SectionCount; ++k) {
        m_labelLine[size_t(state.SectionStarts[size_t(k)])] = 1;
        m_bodies.push_back(m_classic.SectionBody(k));
    }
}

bool CheckContext::Wants(const char* rule) const {
    const auto rules = CheckRules();
    for (size_t i = 0; i < rules.size(); ++i)
        if (qstrcmp(rules[i].id, rule) == 0) return !m_ignored[i];
    return true;
}

void CheckContext::Add(qsizetype offset, const char* rule, const QString& message) {
    const auto rules = CheckRules();
    for (size_t i = 0; i < rules.size(); ++i) {
        if (qstrcmp(rules[i].id, rule) != 0) continue;
        if (!m_ignored[i]) m_pending.push_back({offset, int(i), rule, message});
        return;
    }
}

std::vector<Finding> CheckContext::TakeFindings() {
    // Orders findings by offset, and findings at the same offset by rule index: a finding from
    // rule 1 and one from rule 3, both at offset 10, come out as 1 then 3.
    std::stable_sort(m_pending.begin(), m_pending.end(), [](const Pending& a, const Pending& b) {
        return a.offset != b.offset ? a.offset < b.offset : a.order < b.order;
    });
    std::vector<Finding> findings;
    findings.reserve(m_pending.size());
    // Line and column are kept across findings. Because the list is sorted, counting only moves
    // forward within a line, so each character is walked at most once.
    qsizetype line = -1;
    qsizetype column = 0;
    qsizetype counted = 0;  // offset up to which column is counted
    for (const Pending& p : m_pending) {
        // An offset outside the text is pinned to its start or end before the line is looked up.
        const qsizetype offset = std::clamp<qsizetype>(p.offset, 0, m_text.size());
        const qsizetype at = LineOf(offset);
        if (at != line) {
            line = at;
            column = 1;
            counted = LineStart(at);
        }
        // Columns count characters: a surrogate pair is one.
        for (; counted < offset; ++counted)
            if (!QChar::isLowSurrogate(m_base[counted]) || counted == 0 ||
                !QChar::isHighSurrogate(m_base[counted - 1]))
                ++column;
        // The order field indexes the rule table, which supplies the severity.
        const CheckRule& rule = CheckRules()[size_t(p.order)];
        Finding finding{int(line + 1), int(column), rule.severity, QString::fromLatin1(p.rule),
                        p.message};
        // Only equal findings that land next to each other after sorting are merged.
        if (findings.empty() || !(findings.back() == finding))
            findings.push_back(std::move(finding));
    }
    m_pending.clear();
    return findings;
}

qsizetype CheckContext::OffsetOfLine(qint32 line) const {
    const QStringView view = m_classic.State().ScriptLines[size_t(line)];
    // A blanked line has a null view, so its position comes from the raw line start instead of the
    // trimmed view.
    return view.isNull() ? LineStart(line) : OffsetOf(view);
}

QStringView CheckContext::RawLine(qsizetype line) const {
    const qsizetype start = LineStart(line);
    const qsizetype end = line + 1 < LineCount() ? LineStart(line + 1) - 2 : m_text.size();
    return QStringView(m_text).mid(start, end - start);
}

qsizetype CheckContext::LineOf(qsizetype offset) const {
    const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return qsizetype(it - m_lineStarts.begin()) - 1;
}

QString CheckContext::Quoted(QStringView text) {
    // A 70-character name shows as its first 60 characters followed by an ellipsis. CR, LF and tab
    // are then written as escapes, and the result is wrapped in double quotes.
    constexpr qsizetype kLongest = 60;
    QString shown = text.size() > kLongest ? text.left(kLongest).toString() + QStringLiteral("…")
                                           : text.toString();
    shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    shown.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

/*
 * Splits a script at CR LF into lines, noting where each starts, so LineOf can binary-search a
 * line and Slice can hand out clamped ranges.
 */
#include "ScriptLineIndex.h"

#include <algorithm>

ScriptLineIndex::ScriptLineIndex(const QString& text) {
    if (text.isEmpty()) return;
    qsizetype start = 0;
    for (;;) {
        m_starts.push_back(start);
        const qsizetype end = text.indexOf(QLatin1String("\r\n"), start);
        if (end < 0) {
            // A text ending in CR LF gets a last empty line: "a\r\n" gives starts {0, 3}.
            m_lines.append(text.mid(start));
            break;
        }
        m_lines.append(text.mid(start, end - start));
        start = end + 2;
    }
}

int ScriptLineIndex::LineOf(qsizetype offset) const {
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
    // With starts {0, 5}, offset 5 gives 2 - 1 = 1; an empty index gives 0.
    return qMax(0, int(after - m_starts.begin()) - 1);
}

QStringList ScriptLineIndex::Slice(int first, int last) const {
    first = qMax(first, 0);
    last = qMin(last, int(m_lines.size()) - 1);
    if (last < first) return {};
    return m_lines.mid(first, last - first + 1);
}

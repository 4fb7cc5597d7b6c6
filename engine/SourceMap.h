#pragma once

#include <QtGlobal>
#include <algorithm>
#include <vector>

// Where each character of a text made from another came from. Kept as the points where the
// distance between the two texts changes, so a text of many lines needs a few entries a line.
class SourceMap {
public:
    void Clear() {
        m_made.clear();
        m_source.clear();
    }
    // Character made of the new text came from character source.
    void Note(qsizetype made, qsizetype source) {
        if (!m_made.empty() && source - made == m_shift) return;
        m_made.push_back(made);
        m_source.push_back(source);
        m_shift = source - made;
    }
    // Where character made came from; made must have been noted, or lie after one noted.
    qsizetype SourceOf(qsizetype made) const {
        const auto it = std::upper_bound(m_made.begin(), m_made.end(), made);
        if (it == m_made.begin()) return made;
        const size_t j = size_t(it - m_made.begin()) - 1;
        return m_source[j] + (made - m_made[j]);
    }

    // SourceOf for positions asked in increasing order: *at keeps the place the last one was
    // found (start it at 0), so a whole text costs one walk of the map.
    qsizetype SourceOfForward(qsizetype made, size_t* at) const {
        size_t j = *at;
        while (j + 1 < m_made.size() && m_made[j + 1] <= made)
            ++j;
        *at = j;
        if (m_made.empty() || m_made[j] > made) return made;
        return m_source[j] + (made - m_made[j]);
    }

private:
    std::vector<qsizetype> m_made;
    std::vector<qsizetype> m_source;
    qsizetype m_shift = 0;
};

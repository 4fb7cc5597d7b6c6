#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A script's lines as the engines split them (at CR LF only; an empty text has none), with the
// offset where each starts, to find the line of a place in the text.
class ScriptLineIndex {
public:
    explicit ScriptLineIndex(const QString& text);

    const QStringList& Lines() const { return m_lines; }
    // The line (from 0) that holds the character at offset.
    int LineOf(qsizetype offset) const;
    // Lines first to last (from 0, both included), clamped to the script.
    QStringList Slice(int first, int last) const;

private:
    QStringList m_lines;
    std::vector<qsizetype> m_starts;
};

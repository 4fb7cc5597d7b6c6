/*
 * Finds section labels in a script text and returns a section's text, from its label to
 * SectionLabels::SectionEnd. FindSection takes the first label with the given name.
 * FindFirstSection takes, among several names, the one listed earliest that has a label anywhere,
 * and returns its rank in the list with the text.
 */
#include "FindSection.h"

#include <QHash>

#include "SectionLabels.h"

namespace {

QString SectionText(QStringView view, qsizetype start, qsizetype close) {
    return view.mid(start, SectionLabels::SectionEnd(view, close) - start).toString();
}

}  // namespace

QString FindSection(const QString& text, const QString& name) {
    const QStringView view(text);
    QString found;
    SectionLabels::ForEach(view, [&](qsizetype start, qsizetype close) {
        // An empty name accepts the first label of all; returning true ends the walk at the first
        // accepted label.
        if (!name.isEmpty() && SectionLabels::Name(view, start, close) != name) return false;
        found = SectionText(view, start, close);
        return true;
    });
    return found;
}

std::pair<int, QString> FindFirstSection(const QString& text, const QStringList& names) {
    QHash<QString, int> rankOf;
    // Inserting from the back lets a name listed twice keep its lowest index, since insert
    // replaces the value stored earlier.
    for (int i = names.size() - 1; i >= 0; --i)
        rankOf.insert(names[i], i);
    const QStringView view(text);
    int best = -1;
    qsizetype bestStart = 0;
    qsizetype bestClose = 0;
    bool first = true;
    SectionLabels::ForEach(view, [&](qsizetype start, qsizetype close) {
        auto consider = [&](int rank) {
            if (best < 0 || rank < best) {
                best = rank;
                bestStart = start;
                bestClose = close;
            }
        };
        // An empty name stands for the first label of the text.
        if (first) {
            if (const auto empty = rankOf.constFind(QString()); empty != rankOf.cend())
                consider(*empty);
            first = false;
        }
        const auto hit = rankOf.constFind(SectionLabels::Name(view, start, close).toString());
        if (hit != rankOf.cend()) {
            consider(*hit);
            rankOf.erase(hit);  // later labels of the same name never win
        }
        // Rank 0 cannot be beaten, so the walk ends there. For names {"A","B"} and labels B then
        // A, B is kept first, then A replaces it and ends the walk.
        return best == 0;
    });
    if (best < 0) return {-1, QString()};
    return {best, SectionText(view, bestStart, bestClose)};
}

#pragma once

#include <QStringView>

#include "ForwardSearch.h"

// How the section engine finds its sections in a script's raw text.
namespace SectionLabels {

// Calls visit(start, close) for every label "[@...]" in text order, where start is the "[" and
// close the first "]" after it, until visit returns true. A "[@" with no "]" after it is no
// label, and neither is any later one.
template <typename Visit>
void ForEach(QStringView view, Visit visit) {
    ForwardSearch closing(view, QLatin1Char(']'));
    for (qsizetype i = view.indexOf(QLatin1String("[@")); i >= 0;
         i = view.indexOf(QLatin1String("[@"), i + 1)) {
        const qsizetype close = closing.From(i);
        if (close < 0) return;  // no "]" from here on, so no later label can close either
        if (visit(i, close)) return;
    }
}

inline QStringView Name(QStringView view, qsizetype start, qsizetype close) {
    return view.mid(start + 2, close - start - 2);
}

// Where the section whose label closes at close ends: the next "[" of the text, whatever it
// belongs to, or the end of the text. The character right after the "]" is never taken.
inline qsizetype SectionEnd(QStringView view, qsizetype close) {
    const qsizetype next = view.indexOf(QLatin1Char('['), close + 2);
    return next < 0 ? view.size() : next;
}

}  // namespace SectionLabels

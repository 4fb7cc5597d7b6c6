#include "MarkupLinks.h"

#include "ScriptText.h"

std::vector<MarkupLink> ClassicLineLinks(QStringView line) {
    std::vector<MarkupLink> links;
    // The classic reader's jump test and target: everything after the first "@", untrimmed.
    if (ScriptText::UpperStartsWith(line, QLatin1String("GOTO @"))) {
        links.push_back({QString(), line.mid(line.indexOf(QLatin1Char('@')) + 1).toString(), true});
        return links;
    }
    for (qsizetype open = line.indexOf(QLatin1Char('<')); open >= 0;) {
        const qsizetype close = line.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0) break;  // an unclosed tag is never drawn
        const QStringView tag = line.mid(open + 1, close - open - 1);
        const qsizetype at = tag.indexOf(QLatin1String("/@"));
        if (at >= 0) {
            QString text = tag.left(tag.indexOf(QLatin1Char('/'))).toString();
            text.remove(QLatin1Char('\\'));
            links.push_back({text, tag.mid(at + 2).toString(), false});
        }
        open = line.indexOf(QLatin1Char('<'), close + 1);
    }
    return links;
}

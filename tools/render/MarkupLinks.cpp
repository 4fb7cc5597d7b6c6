/*
 * Extracts the links of one classic-pane line. A jump line yields that single jump link and
 * nothing else; otherwise each closed tag containing "/@" yields a link, scanned left to right.
 */
#include "MarkupLinks.h"

#include "ClassicPane.h"

std::vector<MarkupLink> ClassicLineLinks(QStringView line) {
    std::vector<MarkupLink> links;
    QStringView jump;
    if (ClassicPane::JumpTarget(line, &jump)) {
        links.push_back({QString(), jump.toString(), true});
        return links;
    }
    for (qsizetype open = line.indexOf(QLatin1Char('<')); open >= 0;) {
        const qsizetype close = line.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0) break;  // an unclosed tag is never drawn
        const QStringView tag = line.mid(open + 1, close - open - 1);
        const qsizetype at = tag.indexOf(QLatin1String("/@"));
        if (at >= 0) {
            // The text ends at the tag's first "/", which may come before "/@": the tag "a/b/@c"
            // gives text "a" and target "c".
            QString text = tag.left(tag.indexOf(QLatin1Char('/'))).toString();
            text.remove(QLatin1Char('\\'));
            links.push_back({text, tag.mid(at + 2).toString(), false});
        }
        // The scan resumes after the closing bracket, so a "<" inside a tag never starts another
        // tag.
        open = line.indexOf(QLatin1Char('<'), close + 1);
    }
    return links;
}

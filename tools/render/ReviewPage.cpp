/*
 * Builds the HTML review page for a rendered script. It opens with a heading and, once findings
 * have been placed, their counts; then comes a navigation bar of section labels. After that, one
 * block per section shows its picture, links, findings, messages, notes and numbered script lines.
 * Each section is addressed by a ReviewAnchor id and each of its lines by that id plus the line
 * number, and finding places link to those line ids. Text taken from the document passes through
 * Escaped before it enters the markup.
 */
#include "ReviewPage.h"

#include <QSet>
#include <QUrl>

namespace {

// Fixed sizes and margins, so the page lays out alike in every browser: the pictures sit at the
// left margin, at their own size, pixels kept sharp when zoomed.
const char* const kStyle = R"(
html { background: #fff; }
body { margin: 16px; color: #111; font: 13px/18px "DejaVu Sans Mono", monospace; }
h1 { margin: 0 0 8px; font-size: 18px; line-height: 24px; }
h2 { margin: 0 0 8px; font-size: 15px; line-height: 20px; }
p, ul { margin: 0 0 8px; }
ul { padding-left: 24px; }
nav { margin: 0 0 16px; }
nav a { margin-right: 12px; }
section { margin: 0 0 32px; }
img { display: block; margin: 0 0 8px; image-rendering: pixelated; }
table { border-collapse: collapse; margin: 0 0 8px; }
td { padding: 0; vertical-align: top; }
td.n { padding-right: 12px; color: #888; text-align: right; }
td.t { white-space: pre; }
tr.flagged td.t { background: #fff3c4; }
.missing { color: #b00000; font-weight: bold; }
.error { color: #b00000; }
.warning { color: #8a5a00; }
.note { color: #555; }
.counts { font-weight: bold; }
)";

// HTML-escaped first, then each control character other than tab is mapped into the Control
// Pictures block at U+2400 plus its code, so a carriage return becomes U+240D.
QString Escaped(const QString& text) {
    QString out = text.toHtmlEscaped();
    // Control characters (a lone CR inside a line, say) shown by their visible pictures.
    for (QChar& ch : out)
        if (ch.unicode() < 0x20 && ch != QLatin1Char('\t')) ch = QChar(0x2400 + ch.unicode());
    return out;
}

QString LineAnchor(int row, int line) {
    return ReviewAnchor(row) + QStringLiteral("-L") + QString::number(line);
}

// Padded to three digits: 7 gives "007"; rows of 1000 or more print in full.
QString Row(int row) {
    return QStringLiteral("%1").arg(row, 3, 10, QLatin1Char('0'));
}

// row is -1 for findings outside every section, which then get no link to a line. The severity
// serves both as the CSS class and as the word shown.
QString FindingItem(const ReviewFinding& finding, int row) {
    QString place = QStringLiteral("%1:%2:%3")
                        .arg(Escaped(finding.file), QString::number(finding.line),
                             QString::number(finding.column));
    if (row >= 0)
        place = QStringLiteral("<a href=\"#%1\">%2</a>").arg(LineAnchor(row, finding.line), place);
    return QStringLiteral("<li class=\"%1\">%2: %1: %3 [%4]</li>\n")
        .arg(Escaped(finding.severity), place, Escaped(finding.message), Escaped(finding.rule));
}

QString Label(const QString& name) {
    return Escaped(QStringLiteral("[@") + name + QLatin1Char(']'));
}

void AppendLinks(QString& html, const ReviewDocument& document, const ReviewSection& section) {
    if (section.links.empty()) return;
    html += QStringLiteral("<ul class=\"links\">\n");
    for (const ReviewLink& link : section.links) {
        const QString what =
            link.jump ? QStringLiteral("GOTO @") + Escaped(link.target) : Escaped(link.text);
        html += QStringLiteral("<li>");
        // A section index outside document.sections, a negative one included, is shown as a
        // missing section named by the target.
        if (link.section >= 0 && link.section < int(document.sections.size())) {
            const ReviewSection& target = document.sections[size_t(link.section)];
            html +=
                QStringLiteral("<a href=\"#%1\">%2</a> → %3 %4")
                    .arg(ReviewAnchor(link.section), what, Row(link.section), Label(target.name));
            if (link.jump) html += QStringLiteral(" (the preview shows that section instead)");
        } else {
            html += QStringLiteral("%1 → <span class=\"missing\">missing section %2</span>")
                        .arg(what, Label(link.target));
        }
        html += QStringLiteral("</li>\n");
    }
    html += QStringLiteral("</ul>\n");
}

void AppendList(QString& html, const QString& cssClass, const QString& heading,
                const QStringList& items) {
    // Nothing is written for an empty list, not even its heading.
    if (items.isEmpty()) return;
    html += QStringLiteral("<p class=\"%1\">%2</p>\n<ul class=\"%1\">\n").arg(cssClass, heading);
    for (const QString& item : items)
        html += QStringLiteral("<li>") + Escaped(item) + QStringLiteral("</li>\n");
    html += QStringLiteral("</ul>\n");
}

void AppendLines(QString& html, const ReviewSection& section, int row) {
    // A line is highlighted when any finding in the section names its number; several findings on
    // one line mark it once.
    QSet<int> flagged;
    for (const ReviewFinding& finding : section.findings)
        flagged.insert(finding.line);
    html += QStringLiteral("<table class=\"lines\">\n");
    for (qsizetype i = 0; i < section.lines.size(); ++i) {
        // Numbers count from section.firstLine, so the row ids match the LineAnchor(row,
        // finding.line) links that FindingItem writes.
        const int number = section.firstLine + int(i);
        html +=
            QStringLiteral("<tr id=\"%1\"%2><td class=\"n\">%3</td><td class=\"t\">%4</td></tr>\n")
                .arg(LineAnchor(row, number),
                     flagged.contains(number) ? QStringLiteral(" class=\"flagged\"") : QString(),
                     QString::number(number), Escaped(section.lines[i]));
    }
    html += QStringLiteral("</table>\n");
}

void AppendSection(QString& html, const ReviewDocument& document, int row) {
    const ReviewSection& section = document.sections[size_t(row)];
    html += QStringLiteral("<section id=\"%1\">\n<h2>%2 %3</h2>\n")
                .arg(ReviewAnchor(row), Row(row), Label(section.name));
    // The file name is a path segment: "#", "%" and the like must not be read as URL syntax.
    html += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\">\n")
                .arg(QString::fromLatin1(QUrl::toPercentEncoding(section.picture)),
                     QString::number(section.pictureSize.width()),
                     QString::number(section.pictureSize.height()), Label(section.name));
    AppendLinks(html, document, section);
    if (!section.findings.empty()) {
        html += QStringLiteral("<ul class=\"findings\">\n");
        for (const ReviewFinding& finding : section.findings)
            html += FindingItem(finding, row);
        html += QStringLiteral("</ul>\n");
    }
    AppendList(html, QStringLiteral("messages"),
               QStringLiteral("The preview shows these messages:"), section.messages);
    AppendList(html, QStringLiteral("notes"), QStringLiteral("Notes:"), section.notes);
    AppendLines(html, section, row);
    html += QStringLiteral("</section>\n");
}

}  // namespace

// Uses the same three-digit padding as the row numbers, after an "s": row 12 gives "s012".
QString ReviewAnchor(int row) {
    return QStringLiteral("s%1").arg(row, 3, 10, QLatin1Char('0'));
}

QString ReviewPageHtml(const ReviewDocument& document) {
    // %1 and %2 each appear twice; a multi-argument arg fills every occurrence. The style sheet
    // goes in without escaping.
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>%1 (%2)</title>\n<style>%3</style>\n</head>\n<body>\n"
                       "<h1>%1 <small>(%2, %4 sections)</small></h1>\n")
                       .arg(Escaped(document.script), Escaped(document.pane),
                            QString::fromLatin1(kStyle), QString::number(document.sections.size()));
    // otherFindings is set only once findings were placed (PlaceFindings sets it even when there
    // are none), so a page never checked shows no counts.
    if (document.otherFindings) {
        int errors = 0;
        int warnings = 0;
        auto count = [&](const std::vector<ReviewFinding>& findings) {
            for (const ReviewFinding& finding : findings) {
                // Each comparison adds 0 or 1; severities other than "error" and "warning" are not
                // counted.
                errors += finding.severity == QLatin1String("error");
                warnings += finding.severity == QLatin1String("warning");
            }
        };
        count(*document.otherFindings);
        for (const ReviewSection& section : document.sections)
            count(section.findings);
        // The plural "s" is left off only for exactly one: "0 errors", "1 error", "2 errors".
        html += QStringLiteral("<p class=\"counts\">%1 error%2, %3 warning%4</p>\n")
                    .arg(errors)
                    .arg(errors == 1 ? "" : "s")
                    .arg(warnings)
                    .arg(warnings == 1 ? "" : "s");
        if (!document.otherFindings->empty()) {
            html += QStringLiteral("<p>Outside every section:</p>\n<ul class=\"findings\">\n");
            for (const ReviewFinding& finding : *document.otherFindings)
                html += FindingItem(finding, -1);
            html += QStringLiteral("</ul>\n");
        }
    }
    html += QStringLiteral("<nav>\n");
    // Each navigation link points at the id AppendSection gives the same row.
    for (int row = 0; row < int(document.sections.size()); ++row)
        html += QStringLiteral("<a href=\"#%1\">%2</a>\n")
                    .arg(ReviewAnchor(row), Label(document.sections[size_t(row)].name));
    html += QStringLiteral("</nav>\n");
    for (int row = 0; row < int(document.sections.size()); ++row)
        AppendSection(html, document, row);
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

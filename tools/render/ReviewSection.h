#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What the review page shows: the script's sections in dialogue order, each with its picture,
// its lines, its links and what the checker found in it.

// One finding of the script checker. Line and column count from 1.
struct ReviewFinding {
    QString file;
    int line = 0;
    int column = 0;
    QString severity;  // "error", "warning" or "note"
    QString rule;
    QString message;
};

// A link of a section, or a jump line of a classic section.
struct ReviewLink {
    QString text;
    QString target;
    int section = -1;   // the section it opens, or -1 when the script has none by that name
    bool jump = false;  // a "GOTO @" line: the preview shows the target instead
};

struct ReviewSection {
    QString name;
    QString picture;  // file name, relative to the page
    QSize pictureSize;
    int firstLine = 1;  // number of the first of lines, counted from 1
    QStringList lines;
    std::vector<ReviewLink> links;
    QStringList messages;  // what the preview shows in message boxes while drawing it
    QStringList notes;     // how the pane reaches the section, where that is not plain
    std::vector<ReviewFinding> findings;
};

struct ReviewDocument {
    QString script;  // the script's file name, as the title
    QString pane;
    std::vector<ReviewSection> sections;
    // Findings on lines outside every section; nothing at all when no checker ran.
    std::optional<std::vector<ReviewFinding>> otherFindings;
};

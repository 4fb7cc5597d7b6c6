#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The command line of veltrane-render.
struct RenderOptions {
    enum class Pane { Classic, Large, Dragon, TaskLog, TaskDesc, Notice, Title };

    Pane pane = Pane::Classic;
    QString file;
    int select = -1;      // row of the section list to click, or -1
    int follow = 0;       // clicks on the link list
    QString png;          // where to write the preview picture, or empty
    QString allSections;  // folder for a picture of every section and the review page, or empty
    int scale = 1;        // pictures are written this many times larger (1 to 4)

    static QString Usage();
    // What the panes and options mean, for --help.
    static QString Help();
    // Fills options from the arguments (program name excluded); false with a message if bad.
    // A pane's name on the command line ("classic", "task-log", ...).
    static QString PaneName(Pane pane);
    static const QHash<QString, Pane>& PaneNames();
    static bool Parse(const QStringList& arguments, RenderOptions* options, QString* error);
};

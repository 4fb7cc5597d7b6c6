#pragma once

#include <QString>
#include <QStringList>

#include "CheckOptions.h"

// The command line of veltrane-check.
struct CheckCommand {
    enum class Format { Text, Json, Sarif, Github };

    Format format = Format::Text;
    CheckOptions options;
    QStringList globs;  // file-name patterns for folders
    QStringList paths;
    int jobs = 2;
    bool help = false;
    bool version = false;

    static QString Usage();
    // Fills command from the arguments (program name excluded); false with a message if bad.
    static bool Parse(const QStringList& arguments, CheckCommand* command, QString* error);
};

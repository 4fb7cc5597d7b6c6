#pragma once

#include <QString>
#include <QStringList>

// The files a run checks: each PATH that is a file, and the files of each folder (searched
// recursively) whose names match one of the patterns, letter case ignored. Sorted and each
// once, so output is sorted by file; a PATH that does not exist is kept, to be reported as
// unreadable.
QStringList CollectScriptFiles(const QStringList& paths, const QStringList& patterns);

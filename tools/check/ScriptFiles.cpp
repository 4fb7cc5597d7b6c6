/*
 * Expands PATHs into files: a non-folder is kept as given, a folder is searched recursively,
 * following links, for matching names; the list is sorted before duplicates are dropped.
 */
#include "ScriptFiles.h"

#include <QDirIterator>
#include <QFileInfo>

QStringList CollectScriptFiles(const QStringList& paths, const QStringList& patterns) {
    QStringList files;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir()) {
            files.append(path);
            continue;
        }
        QDirIterator it(path, patterns, QDir::Files | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext())
            files.append(it.next());
    }
    files.sort();
    files.removeDuplicates();
    return files;
}

// The safe save and the open action on every system; tests/platform/posix holds what only POSIX
// systems have.
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns a marker instead of empty bytes when the file can't be opened, so a missing file shows
// up in the failed comparison.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Lists hidden and system entries too, so a temporary file left behind by the save would show
// here.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

TEST(TextFileSaveAnywhere, ReplacesOrCreatesTheFileAndLeavesNothingBeside) {
    QTemporaryDir dir;
    const QString path = dir.filePath("script.txt");
    // A long first content and then a short one: the exact bytes prove the file was replaced, not
    // written over in place.
    ASSERT_TRUE(TextFile::WriteAnsiLine(path, QString(5000, QLatin1Char('x'))));
    ASSERT_TRUE(TextFile::WriteAnsiLine(path, QStringLiteral("中")));
    EXPECT_EQ(ReadBytes(path), "\xD6\xD0\r\n");
    EXPECT_EQ(Entries(dir.path()), QStringList{"script.txt"});
}

TEST(TextFileSaveAnywhere, RefusesFoldersAndMissingFolders) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder");
    // An empty path, a path inside a missing folder and a folder itself are each refused, and the
    // folder is left unchanged each time.
    for (const QString& path :
         {QString(), dir.filePath("no/such/folder.txt"), dir.filePath("folder")}) {
        EXPECT_FALSE(TextFile::WriteAnsiLine(path, "new")) << path.toStdString();
        EXPECT_EQ(Entries(dir.path()), QStringList{"folder"}) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
}

}  // namespace

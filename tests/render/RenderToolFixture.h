#pragma once

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "CodePage.h"

// Runs the built veltrane-render on scripts written into a scratch folder.
class RenderToolFixture : public testing::Test {
protected:
    struct Result {
        int exitCode = -1;
        QStringList lines;
        QString errors;
    };

    // Writes text as a GBK script file and returns its path.
    QString Write(const QString& text) {
        const QString path = m_dir.filePath(QStringLiteral("script%1.txt").arg(m_files++));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(CodePage::FromUnicode(text));
        return path;
    }

    static Result Run(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral(VELTRANE_RENDER_PATH), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        Result result;
        result.exitCode = process.exitCode();
        // Windows writes the line ends as CR LF; a CR inside a text is written as "\r".
        const QString out =
            QString::fromUtf8(process.readAllStandardOutput().replace("\r\n", "\n"));
        result.lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        result.errors = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

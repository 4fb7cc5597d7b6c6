#pragma once

#include <QString>
#include <cstdio>
#include <vector>

#include "CheckCommand.h"
#include "Finding.h"

// Writes the findings of a run in one of the output forms, file by file as they come, so that
// nothing of a whole folder is kept.
class ReportWriter {
public:
    ReportWriter(CheckCommand::Format format, std::FILE* out) : m_format(format), m_out(out) {}

    // Before the first file; files is the number of files the run checks.
    void Begin(qsizetype files);
    void WriteFile(const QString& file, const std::vector<Finding>& findings);
    void End();

    // The forms' escapes, for tests.
    static QString JsonString(const QString& text);
    static QString GithubData(const QString& text);
    static QString GithubProperty(const QString& text);
    // A path as a SARIF artifact URI: relative paths stay relative, with "/" separators.
    static QString ArtifactUri(const QString& path);

private:
    void Write(const QString& text);
    void WriteJson(const QString& file, const Finding& finding);
    void WriteSarif(const QString& file, const Finding& finding);

    CheckCommand::Format m_format;
    std::FILE* m_out;
    bool m_first = true;
};

#pragma once

#include <QStringList>
#include <cstdio>

#include "CheckCommand.h"

// Checks the files on a number of threads and writes their findings in the files' order as
// soon as each file's turn comes, written by whichever thread finds it ready. A thread holds
// one file at a time, and no file is taken more than a window ahead of the first unwritten one,
// so memory follows the largest file, not the folder.
class CheckRun {
public:
    struct Result {
        bool anyProblem = false;     // an error or a warning
        bool anyUnreadable = false;  // a file that could not be read
    };

    CheckRun(const CheckCommand& command, std::FILE* out, std::FILE* err)
        : m_command(command), m_out(out), m_err(err) {}

    Result Run(const QStringList& files);

private:
    const CheckCommand& m_command;
    std::FILE* m_out;
    std::FILE* m_err;
};

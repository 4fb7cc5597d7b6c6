#pragma once

#include <QString>

enum class Severity { Error, Warning, Note };

// "error", "warning" or "note", as compilers print them.
QString SeverityName(Severity severity);

// One finding in a script: where (line and column from 1; the column counts characters, a tab
// is one), how bad, which rule, and what the author can do.
struct Finding {
    int line = 1;
    int column = 1;
    Severity severity = Severity::Warning;
    QString rule;
    QString message;

    bool operator==(const Finding&) const = default;
};

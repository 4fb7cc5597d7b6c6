#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "CheckOptions.h"

// One problem a check found in an editor's script, at the first character of its construct.
struct ScriptFinding {
    enum class Severity { Error, Warning, Note };

    int line = 1;    // from 1
    int column = 1;  // from 1, in characters (a tab is one)
    int length = 0;  // characters of the construct; 0 when the check does not say
    Severity severity = Severity::Warning;
    QString rule;  // the rule's fixed id, e.g. "missing-label"
    QString message;
};

// Checks a whole script as the given pane reads it. Runs on the editors' check thread, so it
// may use nothing but its arguments, what never changes after start-up (the palette, the font
// substitutions) and that thread's own state.
using FindingSource = std::function<QList<ScriptFinding>(const QString& text, CheckPane pane)>;

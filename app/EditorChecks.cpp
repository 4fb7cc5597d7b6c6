/*
 * Runs the script checker for an editor pane and converts its findings into the editor's
 * ScriptFinding form. One checker per pane is built on first use and kept in a thread-local map,
 * so later calls on the same thread reuse it.
 */
#include "EditorChecks.h"

#include <map>

#include "ScriptCheck.h"

namespace {

// Note, and any value the switch does not list, falls through to Note.
ScriptFinding::Severity ToSeverity(Severity severity) {
    switch (severity) {
        case Severity::Error:
            return ScriptFinding::Severity::Error;
        case Severity::Warning:
            return ScriptFinding::Severity::Warning;
        case Severity::Note:
            break;
    }
    return ScriptFinding::Severity::Note;
}

}  // namespace

QList<ScriptFinding> CheckEditorScript(const QString& text, CheckPane pane) {
    // A checker and its glyph caches belong to one thread.
    thread_local std::map<CheckPane, ScriptChecker> checkers;
    auto it = checkers.find(pane);
    if (it == checkers.end()) {
        CheckOptions options;
        options.pane = pane;
        it = checkers.emplace(pane, ScriptChecker(options)).first;
    }
    QList<ScriptFinding> findings;
    // Length stays 0 because the checker gives none, and the findings keep the checker's order.
    for (const Finding& finding : it->second.Check(text))
        findings.append({finding.line, finding.column, 0, ToSeverity(finding.severity),
                         finding.rule, finding.message});
    return findings;
}

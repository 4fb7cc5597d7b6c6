/*
 * Maps the render tool's pane to the checker's own pane, runs the script checker over the text
 * with those options and copies each finding into a ReviewFinding stamped with the given file
 * name, keeping the checker's order. A vector is returned on every call.
 */
#include "ScriptFindings.h"

#include "ScriptCheck.h"

namespace {

CheckPane CheckPaneOf(RenderOptions::Pane pane) {
    using Pane = RenderOptions::Pane;
    switch (pane) {
        case Pane::Large:
            return CheckPane::Large;
        case Pane::Dragon:
            return CheckPane::Dragon;
        case Pane::TaskLog:
            return CheckPane::Task;
        case Pane::TaskDesc:
            return CheckPane::TaskDescription;
        // Classic, notice and title all fall through to the classic reading below.
        case Pane::Classic:
        case Pane::Notice:
        case Pane::Title:
            break;
    }
    return CheckPane::Classic;
}

}  // namespace

std::optional<std::vector<ReviewFinding>> ScriptFindings(const QString& file, const QString& text,
                                                         RenderOptions::Pane pane) {
    CheckOptions options;
    options.pane = CheckPaneOf(pane);
    std::vector<ReviewFinding> findings;
    // SeverityName turns the checker's severity into the text the review page shows.
    for (const Finding& finding : ScriptChecker(options).Check(text))
        findings.push_back({file, finding.line, finding.column, SeverityName(finding.severity),
                            finding.rule, finding.message});
    return findings;
}

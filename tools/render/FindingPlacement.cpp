/*
 * Moves each finding into the page section whose line span holds its script line, or into the
 * document's other findings when no span holds it.
 */
#include "FindingPlacement.h"

void PlaceFindings(ReviewDocument& document, const std::vector<LineSpan>& spans,
                   std::vector<ReviewFinding> findings) {
    document.otherFindings.emplace();
    for (ReviewFinding& finding : findings) {
        const int line = finding.line - 1;
        std::vector<ReviewFinding>* home = &*document.otherFindings;
        // Only pairs present on both sides are tested; extra spans or extra sections are never
        // matched.
        for (size_t i = 0; i < spans.size() && i < document.sections.size(); ++i) {
            if (line >= spans[i].first && line <= spans[i].second) {
                home = &document.sections[i].findings;
                break;
            }
        }
        home->push_back(std::move(finding));
    }
}

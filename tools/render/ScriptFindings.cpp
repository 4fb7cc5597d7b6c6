#include "ScriptFindings.h"

std::optional<std::vector<ReviewFinding>> ScriptFindings(const QString&, const QString&,
                                                         RenderOptions::Pane) {
    return std::nullopt;
}

/*
 * Converts pane values to the names options use and back, both through one table, so the two
 * directions always agree.
 */
#include "CheckOptions.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<CheckPane, const char*>, 5> kPaneNames = {{
    {CheckPane::Classic, "classic"},
    {CheckPane::Large, "large"},
    {CheckPane::Dragon, "dragon"},
    {CheckPane::Task, "task"},
    {CheckPane::TaskDescription, "task-description"},
}};

}  // namespace

std::optional<CheckPane> CheckPaneFromName(QStringView name) {
    // Matching is exact and case-sensitive; a name not in the table gives no value.
    for (const auto& [pane, text] : kPaneNames)
        if (name == QLatin1String(text)) return pane;
    return std::nullopt;
}

QString CheckPaneName(CheckPane pane) {
    for (const auto& [known, text] : kPaneNames)
        if (known == pane) return QString::fromLatin1(text);
    // A pane value missing from the table is named "classic".
    return QStringLiteral("classic");
}

/*
 * Holds the fixed table of rules, each with an id, a severity and a one-sentence summary, and
 * looks rules up by id. The table's order has meaning beyond listing. CheckContext indexes its
 * ignore flags by position here. Findings at one character are reported in this order.
 */
#include "CheckRules.h"

#include <array>

namespace {

// Position is significant: a missing-label finding and a raw-markup finding at the same character
// are reported missing-label first, because it comes earlier here.
constexpr std::array<CheckRule, 14> kRules = {{
    {"missing-label", Severity::Error,
     "A link or GOTO names a section that no label of the file declares (letter case ignored)."},
    {"label-case", Severity::Warning,
     "A link names a section only in another letter case: the classic panes find it, the dragon "
     "and task link walk does not."},
    {"duplicate-label", Severity::Warning,
     "A label is declared again (letter case ignored): links and GOTO never reach the later one."},
    {"goto-cycle", Severity::Warning,
     "A chain of GOTO lines comes back to a section already in it: the preview ignores that "
     "jump."},
    {"colour-code", Severity::Error,
     "A colour tag makes the classic preview show one of its colour-code messages."},
    {"colour-list", Severity::Warning,
     "A colour code holds a comma list: the run is drawn red and the rest of the line is "
     "dropped."},
    {"colour-black", Severity::Warning,
     "A colour code the palette maps to black (000000): invisible on the dialogue's dark panel."},
    {"unclosed-tag", Severity::Warning,
     "A \"<\" with no \">\" on a drawn line: the rest of the line is never drawn."},
    {"not-gbk", Severity::Warning, "A character that GBK lacks: it is saved as \"?\"."},
    {"beyond-picture", Severity::Warning,
     "Text that the chosen pane draws past the right or bottom edge of its dialogue picture."},
    {"label-not-recognised", Severity::Warning,
     "A line starts with \"[@\" but is no label: it opens no section."},
    {"section-cut", Severity::Warning,
     "A \"[\" inside a section that opens no label: the section engine ends the section there."},
    {"no-section", Severity::Warning, "The file has no label at all: the preview shows nothing."},
    {"raw-markup", Severity::Note,
     "Markup that the preview prints as text (an image tag, a variable, an FCOLOR= tag)."},
}};

}  // namespace

std::span<const CheckRule> CheckRules() {
    // The span views the static table, so it stays valid for the whole run.
    return kRules;
}

const CheckRule* FindCheckRule(QStringView id) {
    // The id must match exactly, letter case included.
    for (const CheckRule& rule : kRules)
        if (id == QLatin1StringView(rule.id)) return &rule;
    return nullptr;
}

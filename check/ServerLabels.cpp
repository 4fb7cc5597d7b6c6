/*
 * Decides which link targets need no section in the script: a fixed list of server labels, two
 * label prefixes followed by a positive number, any caller-supplied extra names, and targets that
 * are prompts or are computed by the server. Every name comparison ignores letter case.
 */
#include "ServerLabels.h"

#include <array>

#include "ScriptText.h"

namespace ServerLabels {
namespace {

constexpr std::array<const char*, 19> kFixed = {"exit",
                                                "close",
                                                "buy",
                                                "sell",
                                                "repair",
                                                "s_repair",
                                                "makedrug",
                                                "prices",
                                                "storage",
                                                "getback",
                                                "upgradenow",
                                                "getbackupgnow",
                                                "requestcastlewarnow",
                                                "repairdoornow",
                                                "repairwallnow1",
                                                "repairwallnow2",
                                                "repairwallnow3",
                                                "withdrawal",
                                                "receipts"};

// Labels that go on with a number from 1: hirearchernow1, hireguardnow2, …
constexpr std::array<const char*, 2> kNumbered = {"hirearchernow", "hireguardnow"};

// A positive decimal with no leading zero, in ASCII digits only: "12" passes, while "", "0", "07"
// and "1a" fail.
bool IsNumber(QStringView text) {
    if (text.isEmpty() || text[0] == QLatin1Char('0')) return false;
    for (QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    return true;
}

}  // namespace

bool IsServerLabel(QStringView name, const QStringList& extra) {
    // Asked for every link a script's sections do not answer: the lengths rule most out.
    for (const char* label : kFixed) {
        const QLatin1String fixed(label);
        // The length test runs first, so most names are rejected without a text comparison.
        if (name.size() == fixed.size() && name.compare(fixed, Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const char* prefix : kNumbered) {
        const QLatin1String start(prefix);
        // "HireGuardNow2" matches the prefix and leaves "2", so it is a server label;
        // "hireguardnow" alone leaves an empty rest and is not.
        if (name.startsWith(start, Qt::CaseInsensitive) && IsNumber(name.mid(start.size())))
            return true;
    }
    for (const QString& label : extra)
        if (name.compare(label, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool IsUncheckedTarget(QStringView target) {
    // A leading "@", a "<" paired with "$" as ScriptText::ContainsPair judges it, or a "%"
    // anywhere.
    return target.startsWith(QLatin1Char('@')) || ScriptText::ContainsPair(target, u'<', u'$') ||
           target.contains(QLatin1Char('%'));
}

}  // namespace ServerLabels

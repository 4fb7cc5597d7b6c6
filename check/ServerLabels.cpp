#include "ServerLabels.h"

#include <array>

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

bool IsNumber(QStringView text) {
    if (text.isEmpty() || text[0] == QLatin1Char('0')) return false;
    for (QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    return true;
}

}  // namespace

bool IsServerLabel(QStringView name, const QStringList& extra) {
    for (const char* label : kFixed)
        if (name.compare(QLatin1String(label), Qt::CaseInsensitive) == 0) return true;
    for (const char* prefix : kNumbered) {
        const QLatin1String start(prefix);
        if (name.startsWith(start, Qt::CaseInsensitive) && IsNumber(name.mid(start.size())))
            return true;
    }
    for (const QString& label : extra)
        if (name.compare(label, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool IsUncheckedTarget(QStringView target) {
    return target.startsWith(QLatin1Char('@')) || target.contains(QLatin1String("<$")) ||
           target.contains(QLatin1Char('%'));
}

}  // namespace ServerLabels

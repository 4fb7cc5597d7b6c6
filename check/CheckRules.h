#pragma once

#include <QString>
#include <span>

#include "Finding.h"

// The rules the checker knows. Their ids are fixed: editors and CI configurations key on them.
struct CheckRule {
    const char* id;
    Severity severity;
    const char* summary;  // one sentence, for --help and SARIF rule descriptions
};

std::span<const CheckRule> CheckRules();
// The rule with this id, or null.
const CheckRule* FindCheckRule(QStringView id);

/*
 * Gives each severity its lower-case printed name, falling back to "warning" for any other value.
 */
#include "Finding.h"

QString SeverityName(Severity severity) {
    switch (severity) {
        case Severity::Error:
            return QStringLiteral("error");
        case Severity::Warning:
            return QStringLiteral("warning");
        case Severity::Note:
            return QStringLiteral("note");
    }
    return QStringLiteral("warning");
}

/*
 * Parses the veltrane-render command line into RenderOptions and supplies its usage and help
 * texts. Parse reads the pane name and the file first, then flag/value pairs. Only after every
 * flag is read does it check that the flags fit the pane and that --all-sections is not mixed with
 * single-picture flags. PaneNames maps command-line names to panes, and PaneName looks back
 * through the same table.
 */
#include "RenderOptions.h"

#include <QHash>

namespace {

// Accepts only a decimal integer of zero or more; on failure *value is left as it was.
bool ParseCount(const QString& text, int* value) {
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 0) return false;
    *value = number;
    return true;
}

}  // namespace

QString RenderOptions::Usage() {
    return QStringLiteral(
        "usage: veltrane-render classic|large|dragon|task-log|task-desc|notice|title FILE "
        "[--select N] [--follow N] [--png OUT.png] [--scale N]\n"
        "       veltrane-render classic|large|dragon|task-log|task-desc FILE --all-sections DIR "
        "[--scale N]");
}

QString RenderOptions::Help() {
    return QStringLiteral(
        "Draws the preview of a script, notice or title file (read as GBK) without a display and\n"
        "prints every drawing event, one a line.\n"
        "  --select N   click row N of the section list (classic, large)\n"
        "  --follow N   click the link list N times (dragon)\n"
        "  --png FILE   save the preview picture\n"
        "  --help       print this text and exit\n"
        "  --version    print the version and exit\n"
        "Exit status: 0 done, 1 the file cannot be read, 2 bad arguments.");
}

// The panes by the names the command line gives them.
const QHash<QString, RenderOptions::Pane>& RenderOptions::PaneNames() {
    // Built once on first use and shared by Parse and PaneName.
    static const QHash<QString, Pane> panes = {
        {QStringLiteral("classic"), Pane::Classic},    {QStringLiteral("large"), Pane::Large},
        {QStringLiteral("dragon"), Pane::Dragon},      {QStringLiteral("task-log"), Pane::TaskLog},
        {QStringLiteral("task-desc"), Pane::TaskDesc}, {QStringLiteral("notice"), Pane::Notice},
        {QStringLiteral("title"), Pane::Title},
    };
    return panes;
}

QString RenderOptions::PaneName(Pane pane) {
    // Reverse lookup in the same table; a pane with no name yields an empty string, QHash::key's
    // default value.
    return PaneNames().key(pane);
}

bool RenderOptions::Parse(const QStringList& arguments, RenderOptions* options, QString* error) {
    const QHash<QString, Pane>& panes = PaneNames();
    if (arguments.size() < 2) {
        *error = QStringLiteral("missing PANE or FILE");
        return false;
    }
    if (!panes.contains(arguments[0])) {
        *error = QStringLiteral("unknown pane: ") + arguments[0];
        return false;
    }
    options->pane = panes.value(arguments[0]);
    options->file = arguments[1];
    // Arguments after the file are taken two at a time, each flag followed by its value, so a
    // trailing flag with no value is refused.
    for (qsizetype i = 2; i < arguments.size(); i += 2) {
        const QString& flag = arguments[i];
        if (i + 1 >= arguments.size()) {
            *error = QStringLiteral("missing value for ") + flag;
            return false;
        }
        const QString& value = arguments[i + 1];
        // An unknown flag is rejected before its value is looked at.
        const bool known = flag == QLatin1String("--select") || flag == QLatin1String("--follow") ||
                           flag == QLatin1String("--png") || flag == QLatin1String("--scale") ||
                           flag == QLatin1String("--all-sections");
        if (!known) {
            *error = QStringLiteral("unknown option: ") + flag;
            return false;
        }
        // ok starts true because --png takes any value, the empty one included.
        bool ok = true;
        if (flag == QLatin1String("--select")) ok = ParseCount(value, &options->select);
        if (flag == QLatin1String("--follow")) ok = ParseCount(value, &options->follow);
        if (flag == QLatin1String("--png")) options->png = value;
        // An empty folder would read as "not set" later, so it is refused here.
        if (flag == QLatin1String("--all-sections")) {
            options->allSections = value;
            ok = !value.isEmpty();
        }
        // The scale must be 1 to 4: "--scale 0" parses as a count but fails the range test.
        if (flag == QLatin1String("--scale"))
            ok = ParseCount(value, &options->scale) && options->scale >= 1 && options->scale <= 4;
        // The first bad value stops parsing; a flag given twice keeps its last good value.
        if (!ok) {
            *error = QStringLiteral("bad value for ") + flag + QStringLiteral(": ") + value;
            return false;
        }
    }
    // These cross-checks come after the loop, so the order of flags on the line does not matter.
    const bool hasList = options->pane == Pane::Classic || options->pane == Pane::Large;
    // select stays -1 unless given, so "--select 0" counts as a request, while "--follow 0" is
    // allowed with any pane.
    if (options->select >= 0 && !hasList) {
        *error = QStringLiteral("--select needs the classic or large pane");
        return false;
    }
    if (options->follow > 0 && options->pane != Pane::Dragon) {
        *error = QStringLiteral("--follow needs the dragon pane");
        return false;
    }
    // Notice and title panes have no sections to draw one by one.
    if (!options->allSections.isEmpty()) {
        if (options->pane == Pane::Notice || options->pane == Pane::Title) {
            *error = QStringLiteral("--all-sections needs a dialogue pane");
            return false;
        }
        // Every section is drawn by itself, so a single picture or click makes no sense.
        if (options->select >= 0 || options->follow > 0 || !options->png.isEmpty()) {
            *error = QStringLiteral(
                "--all-sections draws every section: no --select, --follow "
                "or --png with it");
            return false;
        }
    }
    return true;
}

/*
 * Turns the tool's command-line words into a CheckCommand and builds the help text. Parse walks
 * the words once: plain words become paths, and option words are split into a name and a value and
 * then checked. The caller's command is written only after the whole list is accepted, so a failed
 * parse leaves it untouched. Pane names and rule ids are checked against CheckPaneFromName and
 * FindCheckRule, so the accepted values follow those tables. Usage appends one line per entry of
 * CheckRules after the fixed text.
 */
#include "CheckCommand.h"

#include "CheckRules.h"

namespace {

// Names are compared exactly, so "JSON" is refused. On an unknown name *format is left as it was
// and false is returned.
bool FormatFromName(const QString& name, CheckCommand::Format* format) {
    using Format = CheckCommand::Format;
    if (name == QLatin1String("text"))
        *format = Format::Text;
    else if (name == QLatin1String("json"))
        *format = Format::Json;
    else if (name == QLatin1String("sarif"))
        *format = Format::Sarif;
    else if (name == QLatin1String("github"))
        *format = Format::Github;
    else
        return false;
    return true;
}

}  // namespace

QString CheckCommand::Usage() {
    QString usage = QStringLiteral(
        "Usage: veltrane-check [OPTIONS] PATH...\n"
        "Checks NPC dialogue scripts as the previews read them. PATH is a file, or a folder\n"
        "searched for *.txt. Files are read as GBK; a lone LF ends a line.\n"
        "\n"
        "Options:\n"
        "  --format text|json|sarif|github  output form (default text:\n"
        "                                   FILE:LINE:COLUMN: SEVERITY: MESSAGE [RULE])\n"
        "  --glob PATTERN     file names to take from folders, instead of *.txt (repeatable)\n"
        "  --pane classic|large|dragon|task|task-description\n"
        "                     whose drawing the picture rules use (default classic)\n"
        "  --label NAME       a label the server provides itself (repeatable)\n"
        "  --ignore RULE      leave a rule out (repeatable)\n"
        "  --jobs N           files checked at once (default 2)\n"
        "  --help             show this help\n"
        "  --version          show the version\n"
        "\n"
        "Exit status: 0 no error or warning, 1 errors or warnings, 2 bad arguments or a file\n"
        "that cannot be read.\n"
        "\n"
        "Rules:\n");
    // Each rule line pads the id to 21 and the severity name to 8 characters so they line up in
    // columns; leftJustified pads but never cuts, so a longer id shifts its own line. Only the id
    // and severity are listed.
    for (const CheckRule& rule : CheckRules())
        usage += QStringLiteral("  %1 %2\n")
                     .arg(QString::fromLatin1(rule.id).leftJustified(21),
                          SeverityName(rule.severity).leftJustified(8));
    return usage;
}

bool CheckCommand::Parse(const QStringList& arguments, CheckCommand* command, QString* error) {
    // Parsing into a local copy means *command is written only by the final move, after every word
    // and the closing checks have passed.
    CheckCommand parsed;
    bool onlyPaths = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString argument = arguments[i];
        // After "--" every word is a path, even one starting with "--". A word with one dash, such
        // as "-x", is also taken as a path, since only a "--" prefix marks an option.
        if (onlyPaths || !argument.startsWith(QLatin1String("--"))) {
            parsed.paths.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            onlyPaths = true;
            continue;
        }
        if (argument == QLatin1String("--help")) {
            parsed.help = true;
            continue;
        }
        if (argument == QLatin1String("--version")) {
            parsed.version = true;
            continue;
        }
        // --name VALUE or --name=VALUE
        QString value;
        // The split is at the first '=', so "--label=a=b" gives the name "--label" and the value
        // "a=b". Without '=', the next word is consumed even if it looks like an option: "--glob
        // --help" takes "--help" as the pattern.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            value = argument.mid(equals + 1);
            argument.truncate(equals);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            *error = QStringLiteral("%1 needs a value").arg(argument);
            return false;
        }
        if (argument == QLatin1String("--format")) {
            if (!FormatFromName(value, &parsed.format)) {
                *error = QStringLiteral("unknown format: %1").arg(value);
                return false;
            }
        } else if (argument == QLatin1String("--glob")) {
            parsed.globs.append(value);
        } else if (argument == QLatin1String("--pane")) {
            const auto pane = CheckPaneFromName(value);
            if (!pane) {
                *error = QStringLiteral("unknown pane: %1").arg(value);
                return false;
            }
            parsed.options.pane = *pane;
        } else if (argument == QLatin1String("--label")) {
            parsed.options.labels.append(value);
        } else if (argument == QLatin1String("--ignore")) {
            if (!FindCheckRule(value)) {
                *error = QStringLiteral("unknown rule: %1").arg(value);
                return false;
            }
            parsed.options.ignore.append(value);
        } else if (argument == QLatin1String("--jobs")) {
            bool ok = false;
            // toInt fails on "" or "4x", and the range check then refuses 0 and 65. parsed.jobs is
            // already overwritten at that point, but parsed is thrown away on failure.
            parsed.jobs = value.toInt(&ok);
            if (!ok || parsed.jobs < 1 || parsed.jobs > 64) {
                *error = QStringLiteral("--jobs wants a number from 1 to 64");
                return false;
            }
        } else {
            *error = QStringLiteral("unknown option: %1").arg(argument);
            return false;
        }
    }
    // *.txt is only the default: any --glob replaces it rather than adding to it.
    if (parsed.globs.isEmpty()) parsed.globs.append(QStringLiteral("*.txt"));
    // --help or --version alone is accepted without a PATH, because main handles both before paths
    // are used.
    if (parsed.paths.isEmpty() && !parsed.help && !parsed.version) {
        *error = QStringLiteral("no PATH given");
        return false;
    }
    *command = std::move(parsed);
    return true;
}

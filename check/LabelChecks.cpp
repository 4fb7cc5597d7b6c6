/*
 * Runs the label rules over one script. It reports files with no section, labels declared twice,
 * lines that start like a label but open no section, link and GOTO targets that reach no section
 * or reach one only in another letter case, and GOTO chains that loop. TargetResolver decides for
 * each target whether the classic lookup, the section engine's exact labels, the server's labels
 * or a prefix label reaches it. CheckJumps and CheckLinks share one resolver, so the section
 * engine's labels are read at most once. CheckLabels skips each part whose rules are all ignored.
 */
#include "LabelChecks.h"

#include <QSet>

#include "CheckContext.h"
#include "LinkReading.h"
#include "SectionLabels.h"
#include "ServerLabels.h"

namespace {

// Joins section labels in a goto-cycle message.
const QString kArrow = QStringLiteral(" → ");

QString Label(QStringView name) {
    return QStringLiteral("[@") + name.toString() + QLatin1Char(']');
}

// Whether a target reaches a section: the classic engine's lookup (letter case ignored), the
// section engine's exact labels, the server's own labels and prefix labels.
class TargetResolver {
public:
    // OtherCase is returned only when the target is checked for case, that is, for links.
    enum class Result { Found, OtherCase, Missing };

    // A section name ending in "_" is a prefix label; collecting them once here serves every later
    // lookup.
    explicit TargetResolver(CheckContext& context) : m_context(context) {
        const ClassicPaneState& state = context.ClassicState();
        for (qint32 k = 0; k < state.SectionCount; ++k) {
            const QString& name = state.SectionNames[size_t(k)];
            if (name.endsWith(QLatin1Char('_'))) m_prefixes.append(name);
        }
    }

    // checkCase: the target is a link, which the section engine matches exactly.
    Result Resolve(QStringView target, bool checkCase, QString* classicName) {
        // Most targets name a section of the file: that lookup comes first.
        const int k = m_context.Classic().FindSectionByName(target);
        // The classic lookup found a section, and its stored name is handed back for the
        // label-case advice.
        if (k >= 0) {
            *classicName = m_context.ClassicState().SectionNames[size_t(k)];
            // The classic name equal to the target is the common case, and then the section
            // engine finds the same label unless the name holds a "]".
            const bool plainlySame =
                *classicName == target && !classicName->contains(QLatin1Char(']'));
            // Example: link "Main" with only [@main] declared. The classic lookup gives "main",
            // which is not plainly the same name. With no exact label "Main" and no server label
            // of that name, the result is OtherCase.
            if (checkCase && !plainlySame && !HasExact(target) && !IsServerTarget(target))
                return Result::OtherCase;
            return Result::Found;
        }
        // A target outside the file still counts as found when the server handles it.
        if (IsServerTarget(target)) return Result::Found;
        // Servers send every target that begins with a prefix label there.
        for (const QString& prefix : m_prefixes)
            if (target.startsWith(prefix, Qt::CaseInsensitive)) return Result::Found;
        // Reached only when neither the file, the server's labels nor a prefix label covers the
        // target.
        return Result::Missing;
    }

    // Whether the section engine has a label of exactly this name.
    bool HasExact(QStringView target) {
        // The first call walks the text once and collects every exact label name. The flag, not
        // the set's size, records that the walk happened, so a file with no labels is not read
        // again.
        if (!m_exactRead) {
            const QStringView text(m_context.Text());
            SectionLabels::ForEach(text, [&](qsizetype start, qsizetype close) {
                m_exact.insert(SectionLabels::Name(text, start, close).toString());
                return false;
            });
            m_exactRead = true;
        }
        return m_exact.contains(target.toString());
    }

private:
    // A target counts as the server's when it is an unchecked server target or one of the server
    // labels given in the options.
    bool IsServerTarget(QStringView target) const {
        return ServerLabels::IsUncheckedTarget(target) ||
               ServerLabels::IsServerLabel(target, m_context.Options().labels);
    }

    CheckContext& m_context;
    // The section engine's labels, read when first needed.
    QSet<QString> m_exact;
    bool m_exactRead = false;
    QStringList m_prefixes;
};

// A file with no section gets one finding, at the text's first character.
void CheckNoSection(CheckContext& c) {
    if (c.ClassicState().SectionCount == 0)
        c.Add(0, "no-section",
              QStringLiteral("no section label in this file: the preview shows nothing; start a "
                             "section with a line [@main]"));
}

// A section whose name the classic lookup resolves to another section is never reached. It is
// reported at its own line, citing the other section's line as one-based.
void CheckDuplicates(CheckContext& c) {
    const ClassicPaneState& state = c.ClassicState();
    for (qint32 k = 0; k < state.SectionCount; ++k) {
        const QString& name = state.SectionNames[size_t(k)];
        const int first = c.Classic().FindSectionByName(name);
        if (first == k || first < 0) continue;
        const qint32 line = state.SectionStarts[size_t(k)];
        c.Add(c.OffsetOfLine(line), "duplicate-label",
              QStringLiteral("label %1 is declared again (first at line %2): links and GOTO never "
                             "reach this one; rename or remove it")
                  .arg(Label(name), QString::number(state.SectionStarts[size_t(first)] + 1)));
    }
}

// Space, tab and the full-width space U+3000 count as indentation before "[@".
bool IsIndent(QChar ch) {
    return ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QChar(0x3000);
}

// Only lines the classic parse did not take as labels are examined. The reason given is the first
// that applies, in the order below.
void CheckUnrecognisedLabels(CheckContext& c) {
    for (qsizetype line = 0; line < c.LineCount(); ++line) {
        if (c.IsLabelLine(line)) continue;
        const QStringView raw = c.RawLine(line);
        qsizetype at = 0;
        while (at < raw.size() && IsIndent(raw[at]))
            ++at;
        const QStringView rest = raw.mid(at);
        if (!rest.startsWith(QLatin1String("[@"))) continue;
        QString why;
        const QStringView trimmed = rest.trimmed();
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        // Indentation made only of spaces passes this test and goes on to the later reasons.
        if (raw.left(at).contains(QLatin1Char('\t')) || raw.left(at).contains(QChar(0x3000))) {
            why = QStringLiteral(
                "it is indented with a tab or full-width space; start the line "
                "with \"[@\"");
        } else if (close < 0) {
            why = QStringLiteral("it has no closing \"]\"");
        } else if (rest.endsWith(QLatin1Char('\r'))) {
            why = QStringLiteral(
                "a CR is left before the line end; save the file with plain "
                "line ends");
        } else if (trimmed.size() > close + 1) {
            why = QStringLiteral("text follows the \"]\"; move %1 to a line of its own")
                      .arg(CheckContext::Quoted(trimmed.mid(close + 1).trimmed()));
        } else {
            // Covers, for example, a line where a further "]" follows later text.
            why = QStringLiteral("the line must end with \"]\"");
        }
        // The finding points at the "[" after the indentation, not at the line start.
        c.Add(c.LineStart(line) + at, "label-not-recognised",
              QStringLiteral("this line is no label, so it opens no section: ") + why);
    }
}

// Adds a hint when the section engine does declare the target exactly, or else when spaces sit
// inside or around the name.
QString MissingMessage(const char* what, QStringView target, TargetResolver& resolver) {
    QString message = QStringLiteral(
                          "%1 target %2 names no section of this file; add a label "
                          "%3 or correct the name")
                          .arg(QLatin1String(what), CheckContext::Quoted(target), Label(target));
    if (resolver.HasExact(target))
        message += QStringLiteral(" (the line declaring it is no label for the classic panes)");
    else if (target != target.trimmed() || target.contains(QLatin1Char(' ')))
        message += QStringLiteral(" (spaces are part of the name)");
    return message;
}

// The first jump of a section that the preview follows when drawing it from its start, and
// every jump for the missing-label check.
struct Jump {
    // Where the GOTO line starts in the text.
    qsizetype offset;
    // The section the jump goes to, or -1 when the section follows none.
    int target;
};

// First pass: every GOTO line in each section body has its target checked for missing-label. Only
// the first jump to another existing section is recorded as followed. A jump to the section itself
// is reported as a cycle and skipped, so a later jump can still be followed.
void CheckJumps(CheckContext& c, TargetResolver& resolver) {
    const ClassicPaneState& state = c.ClassicState();
    std::vector<Jump> followed(size_t(state.SectionCount), Jump{0, -1});
    for (qint32 k = 0; k < state.SectionCount; ++k) {
        const ClassicPane::BodyLines& body = c.Body(k);
        for (qint32 line = body.First; line < body.Stop; ++line) {
            const QStringView text = state.ScriptLines[size_t(line)];
            QStringView target;
            if (!ClassicPane::JumpTarget(text, &target)) continue;
            const qsizetype offset = c.OffsetOf(text);
            QString name;
            if (resolver.Resolve(target, false, &name) == TargetResolver::Result::Missing)
                c.Add(offset, "missing-label", MissingMessage("GOTO", target, resolver));
            const int to = c.Classic().FindSectionByName(target);
            // Once a section follows a jump, its later jumps are still checked for missing targets
            // but not followed.
            if (to < 0 || followed[size_t(k)].target >= 0) continue;
            if (to == k) {
                c.Add(offset, "goto-cycle",
                      QStringLiteral("GOTO jumps back to its own section %1: the preview ignores "
                                     "this jump")
                          .arg(Label(state.SectionNames[size_t(k)])));
                continue;
            }
            followed[size_t(k)] = {offset, to};
        }
    }
    // Each section follows at most one jump, so the chains form a functional graph: walk each
    // path once and report every cycle once, at the jump that closes it on its first section.
    std::vector<char> mark(followed.size(), 0);  // 0 new, 1 on the current path, 2 done
    // Mark 1 means the section is on the path being walked; meeting such a section closes a cycle.
    // Example: 0→1, 1→2, 2→1. Starting at 0 gives path [0,1,2] and stops at 1, so the cycle is
    // [1,2], named [@s1] → [@s2] → [@s1], and reported at section 2's jump.
    for (size_t start = 0; start < followed.size(); ++start) {
        std::vector<int> path;
        int k = int(start);
        while (k >= 0 && mark[size_t(k)] == 0) {
            mark[size_t(k)] = 1;
            path.push_back(k);
            k = followed[size_t(k)].target;
        }
        if (k >= 0 && mark[size_t(k)] == 1) {
            const auto from = std::find(path.begin(), path.end(), k);
            const std::vector<int> cycle(from, path.end());
            // Starting the names at the lowest section index gives the same message whichever
            // start reaches the cycle first.
            const int first = *std::min_element(cycle.begin(), cycle.end());
            const auto at = std::find(cycle.begin(), cycle.end(), first);
            QStringList names;
            // The loop runs one step past the cycle's length so the first section is named again
            // at the end.
            for (size_t i = 0; i <= cycle.size(); ++i) {
                const int s = cycle[(size_t(at - cycle.begin()) + i) % cycle.size()];
                names.append(Label(state.SectionNames[size_t(s)]));
            }
            // The closing section is the one just before the lowest-index section in the cycle's
            // order, and its followed jump is where the finding goes.
            const int closing =
                cycle[(size_t(at - cycle.begin()) + cycle.size() - 1) % cycle.size()];
            c.Add(followed[size_t(closing)].offset, "goto-cycle",
                  QStringLiteral("GOTO chain %1 comes back to a section already in it: the preview "
                                 "ignores this jump")
                      .arg(names.join(kArrow)));
        }
        // Marking the path done means a later start stops at these sections, so each section is
        // walked once and each cycle is reported once.
        for (int s : path)
            mark[size_t(s)] = 2;
    }
}

// Links come from the section engine's reading of the whole text. An OtherCase finding quotes the
// name in the case the classic lookup found.
void CheckLinks(CheckContext& c, TargetResolver& resolver) {
    const LinkReading reading(c.Text());
    for (const LinkReading::Link& link : reading.Links()) {
        QString name;
        switch (resolver.Resolve(link.target, true, &name)) {
            case TargetResolver::Result::Found:
                break;
            case TargetResolver::Result::OtherCase:
                c.Add(link.offset, "label-case",
                      QStringLiteral("link target %1 matches %2 only in another letter case: the "
                                     "dragon and task panes do not follow it; write %3")
                          .arg(CheckContext::Quoted(link.target), Label(name),
                               CheckContext::Quoted(name)));
                break;
            case TargetResolver::Result::Missing:
                c.Add(link.offset, "missing-label", MissingMessage("link", link.target, resolver));
                break;
        }
    }
}

}  // namespace

// The three simpler checks run first, each only when its rule is wanted.
void CheckLabels(CheckContext& context) {
    if (context.Wants("no-section")) CheckNoSection(context);
    if (context.Wants("duplicate-label")) CheckDuplicates(context);
    if (context.Wants("label-not-recognised")) CheckUnrecognisedLabels(context);
    const bool targets = context.Wants("missing-label") || context.Wants("label-case");
    // The resolver and the jump walk are needed only for missing-label, label-case or goto-cycle.
    if (!targets && !context.Wants("goto-cycle")) return;
    TargetResolver resolver(context);
    CheckJumps(context, resolver);
    // CheckJumps runs whenever this point is reached; link targets are read only for the target
    // rules.
    if (targets) CheckLinks(context, resolver);
}

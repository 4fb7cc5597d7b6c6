/*
 * Runs the section engine's rules for panes that do not use the classic engine. Labels are
 * collected once and shared by both rules. section-cut flags a section whose end is neither the
 * text's end nor another label's start. beyond-picture renders every section through SectionPane
 * onto a MeasuringTarget, whose watcher maps each overflow back to an offset in the script.
 */
#include "SectionChecks.h"

#include <QSet>
#include <map>

#include "CheckContext.h"
#include "MeasuringTarget.h"
#include "PaneGeometry.h"
#include "SectionLabels.h"
#include "SectionPane.h"

namespace {

struct Label {
    qsizetype start;
    qsizetype close;
};

// Collects the start and close offsets that SectionLabels::ForEach reports, in its order; the
// callback answers false each time.
std::vector<Label> LabelsOf(QStringView text) {
    std::vector<Label> labels;
    SectionLabels::ForEach(text, [&](qsizetype start, qsizetype close) {
        labels.push_back({start, close});
        return false;
    });
    return labels;
}

void CheckCuts(CheckContext& c, const std::vector<Label>& labels, const PaneGeometry& geometry) {
    const QStringView text(c.Text());
    QSet<qsizetype> starts;
    for (const Label& label : labels)
        starts.insert(label.start);
    for (const Label& label : labels) {
        const qsizetype end = SectionLabels::SectionEnd(text, label.close);
        // An end at the text's end or exactly at the next label's start is normal; any other end
        // means a "[" inside the section's text cut it short.
        if (end >= text.size() || starts.contains(end)) continue;
        c.Add(end, "section-cut",
              QStringLiteral("this \"[\" ends section [@%1] for the %2 pane: nothing after it up "
                             "to the next label is drawn; keep \"[\" out of section text")
                  .arg(SectionLabels::Name(text, label.start, label.close).toString(),
                       QLatin1String(geometry.title)));
    }
}

// Draws every section through the section engine onto a measuring picture, and reports each
// script line that reaches past the picture once, at its first such character.
void CheckPicture(CheckContext& c, const std::vector<Label>& labels, const PaneGeometry& geometry) {
    const QString& text = c.Text();
    MeasuringTarget picture(c.Fonts().GlyphsOf(geometry), geometry.origin, geometry.Visible());
    SectionPane pane(picture, nullptr);
    struct Overflow {
        qsizetype offset;
        int right;
        int bottom;
    };
    std::map<qsizetype, Overflow> byLine;  // by line of the text
    SourceMap sourceMap;
    qsizetype sectionStart = 0;
    picture.SetWatcher([&](int right, int bottom, qsizetype) {
        // ReadingAt is a position in the prepared text; the source map turns it into an offset in
        // the section's slice, and adding sectionStart gives an offset in the whole script.
        const qsizetype offset = sectionStart + sourceMap.SourceOf(pane.ReadingAt());
        auto [it, added] = byLine.try_emplace(c.LineOf(offset), Overflow{offset, right, bottom});
        // The first overflow on a line keeps its offset; later ones on that line only widen the
        // reported distances to the largest seen.
        if (added) return;
        it->second.right = std::max(it->second.right, right);
        it->second.bottom = std::max(it->second.bottom, bottom);
    });
    for (const Label& label : labels) {
        sectionStart = label.start;
        const qsizetype end = SectionLabels::SectionEnd(text, label.close);
        const QString prepared =
            SectionPane::PrepareText(text.mid(label.start, end - label.start), &sourceMap);
        pane.RenderPreparedText(prepared);
    }
    // The map is ordered by line, so findings are added line by line.
    for (const auto& [line, overflow] : byLine)
        c.Add(overflow.offset, "beyond-picture",
              BeyondPictureMessage(geometry, overflow.right, overflow.bottom));
}

}  // namespace

void CheckSections(CheckContext& context) {
    const PaneGeometry& geometry = GeometryOf(context.Options().pane);
    if (geometry.classicEngine) return;
    const std::vector<Label> labels = LabelsOf(context.Text());
    if (context.Wants("section-cut")) CheckCuts(context, labels, geometry);
    if (context.Wants("beyond-picture")) CheckPicture(context, labels, geometry);
}

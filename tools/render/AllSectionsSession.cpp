/*
 * Draws every section of one dialogue script into PNG pictures in a folder and writes an HTML
 * review page for them. Run reads the script and loads the stored form onto a hidden window to
 * build the preview panes. It then passes the text through a TextBox so it matches what the editor
 * would hold. The classic and large panes are drawn from their own parse state; the other panes
 * are drawn from the labels found in the text, one entry per distinct name. WriteSection draws
 * each section, collects the message-box texts it raises, saves the picture and fills in the
 * section. m_spans keeps each section's line range so findings can be placed once every section is
 * drawn.
 */
#include "AllSectionsSession.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QSaveFile>
#include <QWidget>
#include <cstdio>

#include "FindSection.h"
#include "FindingPlacement.h"
#include "LoadedForm.h"
#include "MarkupLinks.h"
#include "MessageBoxRecorder.h"
#include "MessageBoxSink.h"
#include "PictureBox.h"
#include "PictureScale.h"
#include "PreviewPanes.h"
#include "ReviewPage.h"
#include "ScriptFindings.h"
#include "ScriptLineIndex.h"
#include "SectionFileName.h"
#include "SectionLabels.h"
#include "TextBox.h"
#include "TextFile.h"

namespace {

using Pane = RenderOptions::Pane;

// The message is sent as UTF-8 bytes, so non-ASCII paths reach stderr as they are.
void PrintError(const QString& text) {
    const QByteArray bytes =
        (QStringLiteral("veltrane-render: ") + text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

// Lines are held zero-based and printed one-based, so {4, 9} gives "5, 10".
QString LineNumbers(const std::vector<int>& lines) {
    QStringList numbers;
    for (int line : lines)
        numbers.append(QString::number(line + 1));
    return numbers.join(QStringLiteral(", "));
}

}  // namespace

int AllSectionsSession::Run() {
    const auto text = TextFile::ReadAnsiText(m_options.file);
    if (!text) {
        PrintError(QStringLiteral("cannot read ") + m_options.file);
        return 1;
    }
    // mkpath also succeeds when the folder already exists, so a run may write into an earlier
    // run's folder.
    if (!QDir().mkpath(m_options.allSections)) {
        PrintError(QStringLiteral("cannot create ") + m_options.allSections);
        return 1;
    }
    // While the recorder lives, every message box raised during drawing is appended to m_messages
    // instead of being shown.
    const MessageBoxRecorder messages(
        [this](const MessageBox::Record& record) { m_messages.append(record.text); });
    MessageBoxSink sink;
    // The previews as the window's stored data builds them, on a window that is never shown.
    QWidget window;
    LoadedForm form(StoredForm::FromResource(QStringLiteral("form1")), &window);
    PreviewPanes previews(form, sink);
    // The script as the pane's editor holds it once the open action has put it there.
    TextBox editor;
    editor.SetText(*text);
    // Reading the text back means the script carries whatever changes SetText makes, as the
    // editor's copy would.
    const QString script = editor.Text();
    const ScriptLineIndex lines(script);

    m_document.script = QFileInfo(m_options.file).fileName();
    m_document.pane = RenderOptions::PaneName(m_options.pane);
    // The large pane shares the classic pane's parse; all other panes go by labels.
    const bool classic = m_options.pane == Pane::Classic || m_options.pane == Pane::Large;
    const bool drawn = classic ? DrawClassicSections(previews, script, lines)
                               : DrawLabelledSections(previews, script, lines);
    if (!drawn) return 1;
    // Findings are placed only after every section is drawn, because PlaceFindings needs the
    // complete m_spans.
    if (auto findings = ScriptFindings(m_options.file, script, m_options.pane))
        PlaceFindings(m_document, m_spans, std::move(*findings));
    return WritePage() ? 0 : 1;
}

bool AllSectionsSession::DrawClassicSections(PreviewPanes& previews, const QString& script,
                                             const ScriptLineIndex& lines) {
    const bool large = m_options.pane == Pane::Large;
    m_picture = large ? previews.Picture3 : previews.Picture1;
    large ? previews.ShowLarge(script) : previews.ShowClassic(script);
    const ClassicPane& pane = large ? previews.Large() : previews.Classic();
    const ClassicPaneState& state = pane.State();
    const int count = state.SectionCount;
    // Jumps find the first section of a name, letter case ignored; links are read alike.
    QHash<QString, int> rowOf;
    // Walking backwards lets the lowest index overwrite, so each name maps to its first section.
    // For example, "A" at 0 and "a" at 3: 3 is inserted, then 0 replaces it.
    for (int k = count - 1; k >= 0; --k)
        rowOf.insert(state.SectionNames[size_t(k)].toUpper(), k);

    for (int k = 0; k < count; ++k) {
        ReviewSection section;
        section.name = state.SectionNames[size_t(k)];
        const int first = state.SectionStarts[size_t(k)];
        const int last = k + 1 < count ? state.SectionStarts[size_t(k) + 1] - 1
                                       : state.SectionStarts[size_t(count)];
        section.firstLine = first + 1;
        section.lines = lines.Slice(first, last);
        // The body lines the preview reads, as the parse left them.
        const ClassicPane::BodyLines body = pane.SectionBody(k);
        for (int i = body.First; i < body.Stop; ++i)
            for (const MarkupLink& link : ClassicLineLinks(state.ScriptLines[size_t(i)]))
                section.links.push_back(
                    {link.text, link.target, rowOf.value(link.target.toUpper(), -1), link.jump});
        // The next label stops every section; a "[@" inside the body stops it early.
        if (body.Cut && body.Stop <= last)
            section.notes.append(
                QStringLiteral("Line %1 holds “[@”: the preview stops there.").arg(body.Stop + 1));
        m_spans.emplace_back(first, last);
        // select is the draw step handed to WriteSection, so the pane shows section k before its
        // picture is taken.
        const auto select = [&] {
            large ? previews.SelectLargeSection(k) : previews.SelectClassicSection(k);
        };
        if (!WriteSection(section, k, count, select)) return false;
        m_document.sections.push_back(std::move(section));
    }
    return true;
}

bool AllSectionsSession::DrawLabelledSections(PreviewPanes& previews, const QString& script,
                                              const ScriptLineIndex& lines) {
    // Every label as the link walk finds labels, repeated names included.
    struct Label {
        qsizetype start;
        QString name;
    };
    std::vector<Label> labels;
    // Each label found in the text is recorded with its start offset and name, in the order the
    // text gives them.
    SectionLabels::ForEach(script, [&](qsizetype start, qsizetype close) {
        labels.push_back({start, SectionLabels::Name(script, start, close).toString()});
        return false;
    });
    // A link opens the first section of its name, so each name is one entry; the lines of the
    // later sections of a name are remembered for a note.
    std::vector<const Label*> entries;
    QHash<QString, int> rowOf;
    std::vector<std::vector<int>> repeats;
    for (const Label& label : labels) {
        // Unlike the classic pane, names here are matched with case significant.
        if (const auto row = rowOf.constFind(label.name); row != rowOf.cend()) {
            repeats[size_t(*row)].push_back(lines.LineOf(label.start));
            continue;
        }
        rowOf.insert(label.name, int(entries.size()));
        // Pointers into labels stay valid because labels is not changed after this loop.
        entries.push_back(&label);
        repeats.emplace_back();
    }

    const SectionPane* pane = nullptr;
    std::function<void(const QString&)> draw;
    switch (m_options.pane) {
        case Pane::TaskLog:
            m_picture = previews.Picture4;
            pane = &previews.TaskLog();
            draw = [&](const QString& text) { previews.DrawTaskLogSection(text); };
            break;
        case Pane::TaskDesc:
            m_picture = previews.Picture14;
            pane = &previews.TaskDescription();
            draw = [&](const QString& text) { previews.DrawTaskDescriptionSection(text); };
            break;
        // The dragon pane also covers any pane not named above.
        default:
            m_picture = previews.Picture2;
            pane = &previews.Dragon();
            draw = [&](const QString& text) { previews.DrawDragonSection(text); };
            break;
    }

    const int count = int(entries.size());
    for (int row = 0; row < count; ++row) {
        const Label& label = *entries[size_t(row)];
        ReviewSection section;
        section.name = label.name;
        // An empty name opens the first section of the script, whatever its name.
        const qsizetype start = label.name.isEmpty() ? labels.front().start : label.start;
        const QString text = FindSection(script, label.name);
        const int first = lines.LineOf(start);
        // The last line is the line of the section's final character: with start 100 and 40
        // characters of text, that is the line holding offset 139.
        const int last = lines.LineOf(start + text.size() - 1);
        section.firstLine = first + 1;
        section.lines = lines.Slice(first, last);
        if (start != label.start)
            section.notes.append(
                QStringLiteral("A link to an empty name opens the first section of the script, "
                               "shown here; the section labelled on line %1 is never opened.")
                    .arg(lines.LineOf(label.start) + 1));
        if (!repeats[size_t(row)].empty())
            section.notes.append(
                QStringLiteral("Labelled again on line %1: links open this first section, "
                               "never the later ones.")
                    .arg(LineNumbers(repeats[size_t(row)])));
        m_spans.emplace_back(first, last);
        if (!WriteSection(section, row, count, [&] { draw(text); })) return false;
        // The links are read after WriteSection because drawing the section is what fills the
        // pane's link table.
        const LinkTable& links = pane->Links();
        const QStringList& linkTexts = pane->LinkTexts();
        // The link table is indexed from 1 and LinkTexts from 0, so link i takes its text from
        // linkTexts[i - 1]; a missing text is left empty.
        for (int i = 1; i <= links.LastIndex(); ++i) {
            const QString& target = links[i].Target;
            QString shown = i - 1 < linkTexts.size() ? linkTexts[i - 1] : QString();
            // A line break in a link's text came from a backslash.
            shown.replace(QLatin1String("\r\n"), QLatin1String("\\"));
            // An empty target opens row 0, the first entry, in line with the empty-name rule
            // above.
            const int opens = target.isEmpty() ? 0 : rowOf.value(target, -1);
            section.links.push_back({shown, target, opens, false});
        }
        m_document.sections.push_back(std::move(section));
    }
    return true;
}

bool AllSectionsSession::WriteSection(ReviewSection& section, int row, int rowCount,
                                      const std::function<void()>& draw) {
    // Cleared before each draw, so section.messages holds only the messages this section raised.
    m_messages.clear();
    draw();
    section.messages = m_messages;
    for (const QString& message : m_messages) {
        const QByteArray bytes =
            QStringLiteral("section %1 [@%2]: %3\n")
                .arg(QStringLiteral("%1").arg(row, 3, 10, QLatin1Char('0')), section.name, message)
                .toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    }
    // The picture is taken after draw has run, then scaled by the run's scale option.
    const QImage picture = ScaleUp(m_picture->Image(), m_options.scale);
    section.picture = SectionFileName(row, rowCount, section.name);
    section.pictureSize = picture.size();
    const QString path = QDir(m_options.allSections).filePath(section.picture);
    QImageWriter writer(path, "png");
    // Qt spreads 0-100 over zlib's levels 0-9: 20 is level 1. The textured backgrounds pack
    // nearly as small as with the default level, in a third of the time.
    writer.setCompression(20);
    if (!writer.write(picture)) {
        PrintError(QStringLiteral("cannot write ") + path);
        return false;
    }
    return true;
}

bool AllSectionsSession::WritePage() const {
    const QString path = QDir(m_options.allSections).filePath(QStringLiteral("index.html"));
    // QSaveFile writes to a temporary file and replaces index.html only on commit, so a failed
    // write leaves any existing page as it was.
    QSaveFile page(path);
    if (!page.open(QIODevice::WriteOnly) || page.write(ReviewPageHtml(m_document).toUtf8()) < 0 ||
        !page.commit()) {
        PrintError(QStringLiteral("cannot write ") + path);
        return false;
    }
    return true;
}

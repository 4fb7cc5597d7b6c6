/*
 * Draws one file in a chosen preview pane without a display and prints each drawing event to
 * standard output as one line. Run reads the file and builds the panes from the stored window
 * form. It then hooks picture, list and link signals to Emit and sets the text into an editor
 * whose change signal redraws the chosen pane, as the main window's handlers do. Clicks asked for
 * on the command line are then replayed through the lists. Last, the picture is scaled and saved
 * when --png is given. Every event line passes through Escaped, so a line break inside drawn text
 * cannot split one event.
 */
#include "RenderSession.h"

#include <cstdio>

#include "Label.h"
#include "ListBox.h"
#include "LoadedForm.h"
#include "MessageBoxRecorder.h"
#include "MessageBoxSink.h"
#include "NoticePreview.h"
#include "PictureBox.h"
#include "PictureScale.h"
#include "PreviewPanes.h"
#include "TextBox.h"
#include "TextFile.h"
#include "TitlePreview.h"
#include "xButton.h"

int RenderSession::Run() {
    const auto text = TextFile::ReadAnsiText(m_options.file);
    // An unreadable file exits with 1, as the help text states.
    if (!text) {
        std::fprintf(stderr, "veltrane-render: cannot read %s\n", qPrintable(m_options.file));
        return 1;
    }
    // Each recorded message box is printed as a "message" line.
    const MessageBoxRecorder messages(
        [](const MessageBox::Record& record) { Emit(QStringLiteral("message ") + record.text); });
    MessageBoxSink sink;
    // The previews as the window's stored data builds them, on a window that is never shown.
    QWidget window;
    LoadedForm form(StoredForm::FromResource(QStringLiteral("form1")), &window);
    PreviewPanes previews(form, sink);
    Label* const title = form.Require<Label>(QStringLiteral("Label14"));
    xButton* const titleButton = form.Require<xButton>(QStringLiteral("xButton3"));
    // The watches are connected before the text is set, so the first drawing is already reported.
    PictureBox* picture = PictureOf(previews, form, m_options.pane);
    WatchPicture(picture);
    WatchList(previews.List1, QStringLiteral("List1"));
    WatchList(previews.List2, QStringLiteral("List2"));
    WatchList(previews.List3, QStringLiteral("List3"));
    WatchList(previews.List4, QStringLiteral("List4"));
    WatchLinks(previews.Dragon());
    WatchLinks(previews.TaskLog());
    WatchLinks(previews.TaskDescription());

    // The file goes through an editor as the program's open action puts it there, and the
    // editor's change and the list clicks do what the main window's handlers do.
    TextBox editor;
    // Connected before SetText below, so the text it sets is drawn through this handler; it
    // captures locals by reference, which outlive every use within Run.
    QObject::connect(&editor, &TextBox::Change, [&] {
        using Pane = RenderOptions::Pane;
        switch (m_options.pane) {
            case Pane::Classic:
                return previews.ShowClassic(editor.Text());
            case Pane::Large:
                return previews.ShowLarge(editor.Text());
            case Pane::Dragon:
                return previews.ShowDragon(editor.Text());
            case Pane::TaskLog:
                return previews.ShowTaskLog(editor.Text());
            case Pane::TaskDesc:
                return previews.ShowTaskDescription(editor.Text());
            case Pane::Notice:
                return ShowNotice(*picture, editor.Text());
            case Pane::Title:
                // The title pane is drawn only by its button below, so a text change draws nothing
                // here.
                return;
        }
    });
    // The title is shown by its button, as in the window; the label's lines are reported after.
    QObject::connect(titleButton, &xButton::Click, [&] { PreviewTitle(editor.Text(), *title); });
    QObject::connect(previews.List1, &ListBox::Click,
                     [&] { previews.SelectClassicSection(previews.List1->ListIndex()); });
    QObject::connect(previews.List2, &ListBox::Click,
                     [&] { previews.SelectLargeSection(previews.List2->ListIndex()); });
    QObject::connect(previews.List3, &ListBox::Click,
                     [&] { previews.FollowDragonLink(editor.Text()); });

    editor.SetText(*text);
    if (m_options.pane == RenderOptions::Pane::Title) {
        // The caption is cleared first so that only what the button writes is reported as label
        // lines.
        title->SetCaption(QString());
        emit titleButton->Click();
        EmitLabelLines(*title);
    }
    // Only the classic and large panes have a section list; Parse has already refused --select for
    // the others.
    ListBox* sectionList = m_options.pane == RenderOptions::Pane::Classic ? previews.List1
                           : m_options.pane == RenderOptions::Pane::Large ? previews.List2
                                                                          : nullptr;
    if (sectionList && m_options.select >= 0) sectionList->ClickRow(m_options.select);
    // Each follow is a click on List3's first row, which the handler above turns into
    // FollowDragonLink on the current text.
    for (int i = 0; i < m_options.follow; ++i)
        previews.List3->ClickRow(0);

    // From here on nothing done to the picture is printed as a drawing event.
    QObject::disconnect(picture, nullptr, nullptr, nullptr);
    // Events are flushed before the picture is written, so the event output is complete even if
    // saving fails.
    std::fflush(stdout);
    // The title label lies over its picture as a window of its own.
    const QImage shown = ScaleUp(m_options.pane == RenderOptions::Pane::Title
                                     ? picture->grab(picture->rect()).toImage()
                                     : picture->Image(),
                                 m_options.scale);
    // A failed save also exits with 1.
    if (!m_options.png.isEmpty() && !shown.save(m_options.png, "PNG")) {
        std::fprintf(stderr, "veltrane-render: cannot write %s\n", qPrintable(m_options.png));
        return 1;
    }
    return 0;
}

PictureBox* RenderSession::PictureOf(const PreviewPanes& previews, LoadedForm& form,
                                     RenderOptions::Pane pane) {
    using Pane = RenderOptions::Pane;
    switch (pane) {
        case Pane::Classic:
            return previews.Picture1;
        case Pane::Large:
            return previews.Picture3;
        case Pane::Dragon:
            return previews.Picture2;
        case Pane::TaskLog:
            return previews.Picture4;
        case Pane::TaskDesc:
            return previews.Picture14;
        case Pane::Notice:
            return form.Require<PictureBox>(QStringLiteral("Picture6"));
        case Pane::Title:
            return form.Require<PictureBox>(QStringLiteral("Picture7"));
    }
    // Reached only if pane holds a value outside the enum.
    return previews.Picture1;
}

void RenderSession::WatchPicture(PictureBox* picture) {
    QObject::connect(picture, &PictureBox::Cleared, [] { Emit(QStringLiteral("clear")); });
    QObject::connect(picture, &PictureBox::TextPrinted,
                     [](int x, int y, quint32 color, const QString& text) {
                         // The colour prints as six hex digits with the top byte masked off:
                         // 0x12FF8000 prints as FF8000.
                         Emit(QStringLiteral("text %1 %2 %3 %4")
                                  .arg(x)
                                  .arg(y)
                                  .arg(QString::asprintf("%06X", color & 0xFFFFFFu), text));
                     });
}

void RenderSession::EmitLabelLines(const Label& label) {
    QStringList lines = label.Caption().split(QStringLiteral("\r\n"));
    // A caption ending in CRLF splits into a trailing empty string, which is dropped: "a\r\nb\r\n"
    // prints "label a" and "label b", and an empty caption prints nothing.
    if (lines.last().isEmpty()) lines.removeLast();
    for (const QString& line : lines)
        Emit(QStringLiteral("label ") + line);
}

void RenderSession::WatchList(ListBox* list, const QString& name) {
    QObject::connect(list, &ListBox::Cleared, [name] { Emit(QStringLiteral("list ") + name); });
    QObject::connect(list, &ListBox::ItemAdded, [name](const QString& row) {
        Emit(QStringLiteral("row ") + name + QLatin1Char(' ') + row);
    });
}

void RenderSession::WatchLinks(const SectionPane& pane) {
    QObject::connect(&pane, &SectionPane::LinkAdded, [](const LinkRecord& link) {
        // One substitution pass, so a "%1" inside a target stays as it is.
        Emit(QStringLiteral("link %1 %2 %3 %4 %5")
                 .arg(link.Target, QString::number(link.X), QString::number(link.Y),
                      QString::number(link.Width), QString::number(link.Height)));
    });
}

// CR and LF become the two-character sequences \r and \n, so each event stays on one output line.
QString RenderSession::Escaped(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return escaped;
}

void RenderSession::Emit(const QString& line) {
    // Written as UTF-8 bytes, whatever the locale, and ended by a bare newline.
    const QByteArray bytes = Escaped(line).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

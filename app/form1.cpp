/*
 * Builds the main window from its stored form data, looks its controls up by name and wires their
 * events to handlers that pass each editor's text to a preview pane. Four editors have open and
 * save buttons, Ctrl+O and Ctrl+S, and file drops, and all of these go through EditorGuard, which
 * asks before unsaved text is lost. The five script editors also get markup colouring and finding
 * marks. The constructor's order matters: the form must exist before the previews and the control
 * lookups, and controls must be found before anything is connected. Samples go in before the load
 * handler runs, and the guard watches only after that.
 */
#include "form1.h"

#include <QCloseEvent>
#include <QShortcut>

#include "EditorChecks.h"
#include "EditorGuard.h"
#include "FileDrop.h"
#include "FindingMarks.h"
#include "Label.h"
#include "ListBox.h"
#include "LoadedForm.h"
#include "NoticePreview.h"
#include "PictureBox.h"
#include "PreviewPanes.h"
#include "Resources.h"
#include "ScriptHighlighter.h"
#include "TextBox.h"
#include "TitlePreview.h"
#include "YCommand.h"
#include "safetabs.h"
#include "xButton.h"

form1::form1(bool withSamples, QWidget* parent) : QWidget(parent) {
    // The preview panes are built on this form and report through m_messages, so both must exist
    // first.
    m_form = std::make_unique<LoadedForm>(StoredForm::FromResource(QStringLiteral("form1")), this);
    m_previews = std::make_unique<PreviewPanes>(*m_form, m_messages);
    m_guard = std::make_unique<EditorGuard>();
    FindControls();
    ConnectHandlers();
    ConnectFileButtons();
    ConnectFileKeys();
    ConnectScriptAids();
    if (withSamples) FillSamples();
    // Draws every preview once from the editors' current text, sample or empty.
    Form_Load();
    // What the editors hold now is what closing or opening may not lose unasked.
    for (const FileEditor& fileEditor : FileEditors())
        m_guard->Watch(fileEditor.editor, TabCaptionOf(fileEditor));
}

form1::~form1() = default;

void form1::FindControls() {
    LoadedForm& form = *m_form;
    safetabs1 = form.Require<safetabs>(QStringLiteral("safetabs1"));
    safetabs2 = form.Require<safetabs>(QStringLiteral("safetabs2"));
    Text1 = form.Require<TextBox>(QStringLiteral("Text1"));
    Text2 = form.Require<TextBox>(QStringLiteral("Text2"));
    Text3 = form.Require<TextBox>(QStringLiteral("Text3"));
    Text4 = form.Require<TextBox>(QStringLiteral("Text4"));
    Text5 = form.Require<TextBox>(QStringLiteral("Text5"));
    Text6 = form.Require<TextBox>(QStringLiteral("Text6"));
    Text7 = form.Require<TextBox>(QStringLiteral("Text7"));
    Picture1 = m_previews->Picture1;
    Picture2 = m_previews->Picture2;
    Picture3 = m_previews->Picture3;
    Picture4 = m_previews->Picture4;
    Picture14 = m_previews->Picture14;
    Picture6 = form.Require<PictureBox>(QStringLiteral("Picture6"));
    Picture7 = form.Require<PictureBox>(QStringLiteral("Picture7"));
    List1 = m_previews->List1;
    List2 = m_previews->List2;
    List3 = m_previews->List3;
    List4 = m_previews->List4;
    Label14 = form.Require<Label>(QStringLiteral("Label14"));
    xButton3 = form.Require<xButton>(QStringLiteral("xButton3"));
}

void form1::ConnectHandlers() {
    connect(Text1, &TextBox::Change, this, &form1::Text1_Change);
    connect(Text2, &TextBox::Change, this, &form1::Text2_Change);
    connect(Text3, &TextBox::Change, this, &form1::Text3_Change);
    connect(Text4, &TextBox::Change, this, &form1::Text4_Change);
    connect(Text6, &TextBox::Change, this, &form1::Text6_Change);
    connect(Text7, &TextBox::Change, this, &form1::Text7_Change);
    connect(List1, &ListBox::Click, this, &form1::List1_Click);
    connect(List2, &ListBox::Click, this, &form1::List2_Click);
    connect(List3, &ListBox::Click, this, &form1::List3_Click);
    connect(xButton3, &xButton::Click, this, &form1::xButton3_Click);
}

QList<form1::FileEditor> form1::FileEditors() const {
    // Each entry gives the editor, the names of its open and save buttons, its outer tab and its
    // inner tab. Text1 to Text3 sit on inner tabs 0 to 2 of outer tab 0, and Text4 sits on outer
    // tab 2 with no inner tab.
    return {{Text1, "YCommand1", "YCommand2", 0, 0},
            {Text2, "YCommand5", "YCommand6", 0, 1},
            {Text3, "YCommand9", "YCommand10", 0, 2},
            {Text4, "YCommand3", "YCommand4", 2, -1}};
}

QString form1::TabCaptionOf(const FileEditor& fileEditor) const {
    const QStringList captions =
        fileEditor.innerTab >= 0 ? safetabs2->Captions() : safetabs1->Captions();
    const int tab = fileEditor.innerTab >= 0 ? fileEditor.innerTab : fileEditor.outerTab;
    // An index beyond the captions falls back to the editor's object name.
    return tab < captions.size() ? captions[tab] : fileEditor.editor->objectName();
}

void form1::ConnectFileButtons() {
    for (const FileEditor& fileEditor : FileEditors()) {
        TextBox* editor = fileEditor.editor;
        // Each lambda captures its own editor, so each button pair acts only on its own editor.
        connect(m_form->Require<YCommand>(QString::fromLatin1(fileEditor.open)), &YCommand::Click,
                this, [this, editor] { OpenInto(editor); });
        connect(m_form->Require<YCommand>(QString::fromLatin1(fileEditor.save)), &YCommand::Click,
                this, [this, editor] { SaveFrom(editor); });
        // A dropped file goes straight to the guard with its path, without the file dialog that
        // OpenInto may show.
        connect(new FileDrop(editor), &FileDrop::Dropped, this,
                [this, editor](const QString& path) { m_guard->OpenFile(editor, path); });
    }
}

void form1::ConnectFileKeys() {
    auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    connect(open, &QShortcut::activated, this, [this] {
        // On tabs without a file editor the key does nothing.
        if (TextBox* editor = VisibleFileEditor()) OpenInto(editor);
    });
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(save, &QShortcut::activated, this, [this] {
        if (TextBox* editor = VisibleFileEditor()) SaveFrom(editor);
    });
}

void form1::ConnectScriptAids() {
    // The script editors, each checked as its own pane reads it; the notice and title editors
    // stay plain.
    const std::pair<TextBox*, CheckPane> editors[] = {{Text1, CheckPane::Classic},
                                                      {Text2, CheckPane::Dragon},
                                                      {Text3, CheckPane::Large},
                                                      {Text6, CheckPane::Task},
                                                      {Text7, CheckPane::TaskDescription}};
    for (const auto& [editor, pane] : editors) {
        new ScriptHighlighter(editor);
        new FindingMarks(editor, pane, CheckEditorScript);
    }
}

TextBox* form1::VisibleFileEditor() const {
    for (const FileEditor& fileEditor : FileEditors()) {
        // The outer tab must match. An entry with no inner tab is then chosen; otherwise
        // safetabs2's active tab must match too. Outer tab 0 with inner tab 1 gives Text2, and
        // outer tab 1 gives null.
        if (safetabs1->activeTab() != fileEditor.outerTab) continue;
        if (fileEditor.innerTab < 0 || safetabs2->activeTab() == fileEditor.innerTab)
            return fileEditor.editor;
    }
    return nullptr;
}

void form1::OpenInto(TextBox* editor) {
    m_guard->Open(editor);
}

void form1::SaveFrom(TextBox* editor) {
    m_guard->Save(editor);
}

void form1::closeEvent(QCloseEvent* event) {
    // The guard asks about changed editors; ignoring the event keeps the window open.
    if (!m_guard->MayClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void form1::FillSamples() {
    // Filled before the handlers run, so the load handler draws each preview once.
    for (TextBox* editor : {Text1, Text2, Text3, Text4, Text5, Text6, Text7}) {
        // The blocker keeps SetText from firing Change while the sample text is put in.
        const QSignalBlocker blocker(editor);
        editor->SetText(Resources::SampleText(editor->objectName()));
    }
}

void form1::Form_Load() {
    Label14->SetCaption(QString());
    // Text5 has no change handler; its title is drawn only by xButton3.
    Text1_Change();
    Text2_Change();
    Text3_Change();
    Text4_Change();
    Text6_Change();
    Text7_Change();
}

void form1::Text1_Change() {
    m_previews->ShowClassic(Text1->Text());
}

void form1::Text3_Change() {
    m_previews->ShowLarge(Text3->Text());
}

void form1::Text2_Change() {
    // Text2, Text6 and Text7 record their text in CodeString before drawing, while Text1 and Text3
    // leave it as it is.
    CodeString = Text2->Text();
    m_previews->ShowDragon(CodeString);
}

void form1::Text4_Change() {
    // The notice is drawn into Picture6 directly rather than through the preview panes.
    ShowNotice(*Picture6, Text4->Text());
}

void form1::Text6_Change() {
    CodeString = Text6->Text();
    m_previews->ShowTaskLog(CodeString);
}

void form1::Text7_Change() {
    CodeString = Text7->Text();
    m_previews->ShowTaskDescription(CodeString);
}

void form1::List1_Click() {
    m_previews->SelectClassicSection(List1->ListIndex());
}

void form1::List2_Click() {
    m_previews->SelectLargeSection(List2->ListIndex());
}

void form1::List3_Click() {
    // Link targets are looked up in the dragon-style editor's own text.
    m_previews->FollowDragonLink(Text2->Text());
}

void form1::xButton3_Click() {
    // The title preview is redrawn only on the button, not on each edit of Text5.
    PreviewTitle(Text5->Text(), *Label14);
}

/*
 * Builds the five dialogue previews from a loaded form's widgets and routes editor changes and
 * list clicks to their engines. Two ClassicPane engines parse whole scripts. Three SectionPane
 * engines draw the section text that FindSection takes from a script. Both task panes feed the
 * shared List4, which is rebuilt after either of them redraws.
 */
#include "PreviewPanes.h"

#include "FindSection.h"
#include "ListBox.h"
#include "LoadedForm.h"
#include "Navigation.h"
#include "PictureBox.h"

// The widget pointers are declared before the pane engines, so they are already set when the
// engines take them.
PreviewPanes::PreviewPanes(LoadedForm& form, MessageSink& messages)
    : Picture1(form.Require<PictureBox>(QStringLiteral("Picture1"))),
      Picture2(form.Require<PictureBox>(QStringLiteral("Picture2"))),
      Picture3(form.Require<PictureBox>(QStringLiteral("Picture3"))),
      Picture4(form.Require<PictureBox>(QStringLiteral("Picture4"))),
      Picture14(form.Require<PictureBox>(QStringLiteral("Picture14"))),
      List1(form.Require<ListBox>(QStringLiteral("List1"))),
      List2(form.Require<ListBox>(QStringLiteral("List2"))),
      List3(form.Require<ListBox>(QStringLiteral("List3"))),
      List4(form.Require<ListBox>(QStringLiteral("List4"))),
      m_paneA(std::make_unique<ClassicPane>(*Picture1, *List1, messages)),
      m_paneB(std::make_unique<ClassicPane>(*Picture3, *List2, messages)),
      m_paneC(std::make_unique<SectionPane>(*Picture2, List3)),
      // The task panes share List4, rebuilt from both after each redraw.
      m_paneD(std::make_unique<SectionPane>(*Picture4, nullptr)),
      m_paneE(std::make_unique<SectionPane>(*Picture14, nullptr)) {}

PreviewPanes::~PreviewPanes() = default;

// The section FindSection returns for the whole script is drawn as the pane's first section.
void PreviewPanes::ShowDragon(const QString& script) {
    DrawDragonSection(FindSection(script, QString()));
}

void PreviewPanes::ShowTaskLog(const QString& script) {
    DrawTaskLogSection(FindSection(script, QString()));
}

void PreviewPanes::ShowTaskDescription(const QString& script) {
    DrawTaskDescriptionSection(FindSection(script, QString()));
}

void PreviewPanes::DrawDragonSection(const QString& sectionText) {
    // List3 is emptied before the redraw, so no entries from an earlier drawing stay.
    List3->Clear();
    m_paneC->RenderSectionText(sectionText);
}

void PreviewPanes::DrawTaskLogSection(const QString& sectionText) {
    m_paneD->RenderSectionText(sectionText);
    RebuildTaskLinkList();
}

void PreviewPanes::DrawTaskDescriptionSection(const QString& sectionText) {
    m_paneE->RenderSectionText(sectionText);
    RebuildTaskLinkList();
}

// Clearing and refilling from both panes, D's links before E's, keeps the other task pane's links
// from its last drawing.
void PreviewPanes::RebuildTaskLinkList() {
    List4->Clear();
    for (const QString& text : m_paneD->LinkTexts())
        List4->AddItem(text);
    for (const QString& text : m_paneE->LinkTexts())
        List4->AddItem(text);
}

void PreviewPanes::FollowDragonLink(const QString& script) {
    // Searches pane C's recorded links against script, with List3 as the link list.
    FollowFirstLink(*m_paneC, script, *List3);
}

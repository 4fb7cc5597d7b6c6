#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "FindingPlacement.h"
#include "RenderOptions.h"
#include "ReviewSection.h"

class PictureBox;
class PreviewPanes;
class ScriptLineIndex;

// veltrane-render --all-sections: every section of a script drawn as the chosen pane draws it,
// one picture file each, and the review page that lists them.
class AllSectionsSession {
public:
    explicit AllSectionsSession(const RenderOptions& options) : m_options(options) {}

    // Returns the process exit code.
    int Run();

private:
    // One entry per row of the classic pane's section list, drawn as a click on the row draws it.
    bool DrawClassicSections(PreviewPanes& previews, const QString& script,
                             const ScriptLineIndex& lines);
    // One entry per label, drawn as the link list draws a section it opens.
    bool DrawLabelledSections(PreviewPanes& previews, const QString& script,
                              const ScriptLineIndex& lines);
    // Draws one section with draw and writes its picture; messages shown meanwhile go to
    // standard error and to the section.
    bool WriteSection(ReviewSection& section, int row, int rowCount,
                      const std::function<void()>& draw);
    bool WritePage() const;

    RenderOptions m_options;
    PictureBox* m_picture = nullptr;
    ReviewDocument m_document;
    // The script lines (from 0, both ends included) that each section spans.
    std::vector<LineSpan> m_spans;
    QStringList m_messages;
};

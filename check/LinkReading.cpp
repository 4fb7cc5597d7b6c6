#include "LinkReading.h"

#include "QuietTargets.h"
#include "SectionPane.h"

std::vector<ReadLink> ReadLinks(const QString& text) {
    SourceMap sourceMap;
    const QString prepared = SectionPane::PrepareText(text, &sourceMap);
    QuietPrintTarget picture;
    SectionPane pane(picture, nullptr);
    std::vector<ReadLink> links;
    QObject::connect(&pane, &SectionPane::LinkAdded, [&](const LinkRecord& link) {
        links.push_back({sourceMap.SourceOf(pane.ReadingAt()), link.Target});
    });
    pane.RenderPreparedText(prepared);
    return links;
}

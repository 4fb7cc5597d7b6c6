#include "LinkReading.h"

#include "PreviewColors.h"
#include "QuietTargets.h"
#include "SectionPane.h"

namespace {

// Draws nothing, but notes where the engine reads each link: it prints every link, and only
// links, in the link colour, right after recording it.
class LinkPlaces : public QuietPrintTarget {
public:
    const SectionPane* pane = nullptr;
    std::vector<qsizetype> places;  // in the prepared text
    void SetForeColor(quint32 color) override {
        if (color == PreviewColors::kLinkYellow) places.push_back(pane->ReadingAt());
    }
};

}  // namespace

std::vector<ReadLink> ReadLinks(const QString& text) {
    SourceMap sourceMap;
    const QString prepared = SectionPane::PrepareText(text, &sourceMap);
    LinkPlaces picture;
    SectionPane pane(picture, nullptr);
    picture.pane = &pane;
    pane.RenderPreparedText(prepared);
    const LinkTable& table = pane.Links();
    std::vector<ReadLink> links;
    links.reserve(picture.places.size());
    for (int i = 1; i <= table.LastIndex() && size_t(i - 1) < picture.places.size(); ++i)
        links.push_back({sourceMap.SourceOf(picture.places[size_t(i - 1)]), table[i].Target});
    return links;
}

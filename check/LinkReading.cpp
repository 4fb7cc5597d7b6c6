#include "LinkReading.h"

#include "SectionPane.h"
#include "SectionScan.h"

namespace {

// Takes the links of the section engine's reading and nothing else.
class LinkCollector {
public:
    explicit LinkCollector(const SourceMap& sourceMap) : m_sourceMap(sourceMap) {}
    void Header(qsizetype) {}
    void NewLine(qsizetype) {}
    void Text(qsizetype, QStringView) {}
    void Tag(qsizetype at, QStringView tag) {
        QStringView text;
        QStringView target;
        if (SplitLinkTag(tag, &text, &target))
            links.push_back({m_sourceMap.SourceOf(at), target.toString()});
    }
    std::vector<ReadLink> links;

private:
    const SourceMap& m_sourceMap;
};

}  // namespace

std::vector<ReadLink> ReadLinks(const QString& text) {
    SourceMap sourceMap;
    const QString prepared = SectionPane::PrepareText(text, &sourceMap);
    LinkCollector collector(sourceMap);
    ScanSectionText(prepared, collector);
    return std::move(collector.links);
}

#include "LinkReading.h"

#include "SectionPane.h"
#include "SectionScan.h"

namespace {

// Takes the links of the section engine's reading and nothing else.
class LinkCollector {
public:
    LinkCollector(const SourceMap& sourceMap, std::vector<LinkReading::Link>& links)
        : m_sourceMap(sourceMap), m_links(links) {}
    void Header(qsizetype) {}
    void NewLine(qsizetype) {}
    void Text(qsizetype, QStringView) {}
    void Tag(qsizetype at, QStringView tag) {
        QStringView text;
        QStringView target;
        if (SplitLinkTag(tag, &text, &target))
            m_links.push_back({m_sourceMap.SourceOfForward(at, &m_mapAt), target});
    }

private:
    const SourceMap& m_sourceMap;
    std::vector<LinkReading::Link>& m_links;
    size_t m_mapAt = 0;  // tags come in order: the source map is walked forward
};

}  // namespace

LinkReading::LinkReading(const QString& text) {
    SourceMap sourceMap;
    m_prepared = SectionPane::PrepareText(text, &sourceMap);
    LinkCollector collector(sourceMap, m_links);
    ScanSectionText(m_prepared, collector);
}

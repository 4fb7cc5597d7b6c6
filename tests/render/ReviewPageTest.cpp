/*
 * Builds a review document by hand, then checks how PlaceFindings sorts findings into sections and
 * how ReviewPageHtml counts, links and escapes them. No render tool runs here.
 */
#include <gtest/gtest.h>

#include "FindingPlacement.h"
#include "ReviewPage.h"

namespace {

ReviewDocument TwoSections() {
    ReviewDocument document;
    document.script = "npc.txt";
    document.pane = "classic";
    for (const char* name : {"main", "shop"}) {
        ReviewSection section;
        section.name = QString::fromUtf8(name);
        section.picture = section.name + ".png";
        section.pictureSize = QSize(401, 177);
        document.sections.push_back(section);
    }
    document.sections[0].firstLine = 2;
    document.sections[0].lines = QStringList{"[@main]", "<Buy/@shop>"};
    document.sections[1].firstLine = 4;
    document.sections[1].lines = QStringList{"[@shop]", "x"};
    return document;
}

ReviewFinding Finding(int line, const char* severity, const char* rule) {
    return {"npc.txt", line, 3, QString::fromUtf8(severity), QString::fromUtf8(rule), "say why"};
}

TEST(ReviewPageTest, FindingsGoToTheSectionOfTheirLineAndAreCounted) {
    ReviewDocument document = TwoSections();
    PlaceFindings(
        document, {{1, 2}, {3, 4}},
        {Finding(1, "warning", "not-gbk"), Finding(3, "error", "missing-label"),
         Finding(5, "warning", "colour-black"), Finding(5, "note", "n"), Finding(9, "error", "x")});
    ASSERT_EQ(document.sections[0].findings.size(), 1u);
    EXPECT_EQ(document.sections[0].findings[0].rule, "missing-label");
    ASSERT_EQ(document.sections[1].findings.size(), 2u);
    ASSERT_EQ(document.otherFindings->size(), 2u);  // lines 1 and 9 lie in no section

    const QString html = ReviewPageHtml(document);
    for (const char* part :
         {"<p class=\"counts\">2 errors, 2 warnings</p>",
          "<li class=\"error\"><a href=\"#s000-L3\">npc.txt:3:3</a>: error: say why "
          "[missing-label]</li>",
          "<tr id=\"s000-L3\" class=\"flagged\"><td class=\"n\">3</td>",
          "<tr id=\"s000-L2\"><td class=\"n\">2</td>",
          "Outside every section:", "<li class=\"warning\">npc.txt:1:3: warning:"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(part))) << part;
    // Findings outside every section are listed before the first section.
    EXPECT_LT(html.indexOf("Outside every section:"), html.indexOf("<section id=\"s000\">"));
}

TEST(ReviewPageTest, NoCountsWithoutAChecker) {
    EXPECT_FALSE(ReviewPageHtml(TwoSections()).contains("class=\"counts\""));
    ReviewDocument checked = TwoSections();
    // Calling PlaceFindings, even with no findings, is what turns the counts line on.
    PlaceFindings(checked, {{1, 2}, {3, 4}}, {});
    EXPECT_TRUE(ReviewPageHtml(checked).contains("<p class=\"counts\">0 errors, 0 warnings</p>"));
}

// Names, lines and messages are text on the page, never markup.
TEST(ReviewPageTest, TextIsEscapedAndPlaceholdersStayAsWritten) {
    ReviewDocument document = TwoSections();
    document.sections[0].name = "<b>%1&";
    document.sections[0].lines = QStringList{"a\rb<i>"};
    // The link shows its text %2 and points at section index 1, which is written as #s001 and 001
    // [@shop].
    document.sections[0].links.push_back({"%2", "%1", 1, false});
    const QString html = ReviewPageHtml(document);
    EXPECT_TRUE(html.contains("<h2>000 [@&lt;b&gt;%1&amp;]</h2>"));
    // A carriage return is shown as the visible symbol ␍ instead of breaking the line.
    EXPECT_TRUE(html.contains(QString::fromUtf8("a␍b&lt;i&gt;")));
    EXPECT_TRUE(html.contains(QString::fromUtf8("<a href=\"#s001\">%2</a> → 001 [@shop]")));
    EXPECT_FALSE(html.contains("<b>"));
}

}  // namespace

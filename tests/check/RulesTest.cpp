/*
 * Runs the script checker on small scripts and compares its findings with expected lists of line,
 * column, severity and rule. Each RuleCase is one parameterised run: Lines joins its text,
 * CheckScript checks it for the case's pane, and Summary turns the findings into Expected records
 * for a field-by-field comparison. PrepareChecks runs before any check, once per suite for the
 * table and at the start of each plain test. The plain tests cover non-GBK text from strings and
 * files, column counting, ignored rules with extra labels, and the wording of one message.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "CheckEnvironment.h"
#include "ScriptCheck.h"

namespace {

struct Expected {
    int line;
    int column;
    const char* severity;
    const char* rule;
    // The defaulted equality compares the severity and rule pointers, not their texts, so the test
    // compares each field itself and uses EXPECT_STREQ for the strings.
    friend bool operator==(const Expected&, const Expected&) = default;
    friend void PrintTo(const Expected& e, std::ostream* os) {
        *os << e.line << ":" << e.column << " " << e.severity << " " << e.rule;
    }
};

struct RuleCase {
    const char* name;
    QString script;  // lines joined with CR LF
    // The findings in the order the checker returns them; an empty list means the script must pass
    // cleanly.
    std::vector<Expected> findings;
    // Only one case sets CheckPane::Dragon; every other case checks as the classic pane.
    CheckPane pane = CheckPane::Classic;
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

QString Lines(std::initializer_list<const char*> lines) {
    QStringList all;
    for (const char* line : lines)
        all.append(QString::fromUtf8(line));
    // No line end follows the last line, so {"a", "b"} becomes "a\r\nb" and an empty list gives an
    // empty script.
    return all.join(QStringLiteral("\r\n"));
}

std::vector<Expected> Summary(const std::vector<Finding>& findings) {
    std::vector<Expected> summary;
    // Each call appends two arrays per finding and none is ever removed.
    static std::vector<QByteArray> keep;  // the rule and severity texts outlive the call
    for (const Finding& f : findings) {
        keep.push_back(SeverityName(f.severity).toLatin1());
        // The severity pointer is taken before the rule is appended, because back() then names the
        // rule's array.
        const char* severity = keep.back().constData();
        keep.push_back(f.rule.toLatin1());
        summary.push_back({f.line, f.column, severity, keep.back().constData()});
    }
    return summary;
}

class RulesTest : public testing::TestWithParam<RuleCase> {
protected:
    // Runs once before the first case, so PrepareChecks has run before any case calls CheckScript.
    static void SetUpTestSuite() { PrepareChecks(); }
};

TEST_P(RulesTest, FindsExactlyThese) {
    CheckOptions options;
    options.pane = GetParam().pane;
    const std::vector<Finding> findings = CheckScript(GetParam().script, options);
    std::vector<Expected> got = Summary(findings);
    // Compare the texts, not the pointers.
    ASSERT_EQ(got.size(), GetParam().findings.size()) << testing::PrintToString(got);
    // The size assertion stops the case before this loop could index past either list; the index
    // streamed with each expectation names the finding that differs.
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].line, GetParam().findings[i].line) << i;
        EXPECT_EQ(got[i].column, GetParam().findings[i].column) << i;
        EXPECT_STREQ(got[i].severity, GetParam().findings[i].severity) << i;
        EXPECT_STREQ(got[i].rule, GetParam().findings[i].rule) << i;
    }
    // Besides position and rule, every finding must carry a message.
    for (const Finding& f : findings)
        EXPECT_FALSE(f.message.isEmpty());
}

// The lambda at the end makes each case's name its test name, so names must be unique and use only
// letters, digits and underscores. Columns count from 1: in "a <Go/@shop>" the link's "<" is the
// third character, giving 2:3, and a GOTO that starts its line gives column 1.
INSTANTIATE_TEST_SUITE_P(
    EachRule, RulesTest,
    testing::Values(
        RuleCase{
            "Clean", Lines({"[@main]", "Hello <Go/@next> <Bye/@exit>\\", "[@next]", "ok"}), {}},
        RuleCase{"MissingLinkAndGoto",
                 Lines({"[@main]", "a <Go/@shop>", "GOTO @nowhere", "[@x]"}),
                 {{2, 3, "error", "missing-label"}, {3, 1, "error", "missing-label"}}},
        RuleCase{"ServerPrefixPromptAndComputedTargetsAreFine",
                 Lines({"[@main]", "<a/@buy><b/@HIREGUARDNOW12><c/@@ask><d/@<$STR(S1)>><e/@%x>",
                        "<f/@FoundryItem_卧灵军鼓>", "[@FoundryItem_]"}),
                 {}},
        RuleCase{"LabelCaseOnlyForLinks",
                 Lines({"[@Main]", "<go/@main>", "[@b]", "GOTO @MAIN"}),
                 {{2, 1, "warning", "label-case"}}},
        RuleCase{"DuplicateLabel",
                 Lines({"[@main]", "a", "  [@MAIN]", "b"}),
                 {{3, 3, "warning", "duplicate-label"}}},
        RuleCase{"GotoCycle",
                 Lines({"[@a]", "GOTO @b", "[@b]", "x", "goto @a", "[@c]", "GOTO @c"}),
                 {{5, 1, "warning", "goto-cycle"}, {7, 1, "warning", "goto-cycle"}}},
        // A code with a fault leaves its tag open; the colour-code finding says why, so no
        // unclosed-tag follows.
        RuleCase{"ColourCodeMessages",
                 Lines({"[@m]", "x<a/AUTOCOLOR=0>", "<b/SCOLOR=1 2>", "<c/SCOLOR=1234>"}),
                 {{2, 2, "error", "colour-code"},
                  {3, 1, "error", "colour-code"},
                  {4, 1, "error", "colour-code"}}},
        RuleCase{"ColourListAndBlack",
                 Lines({"[@m]", "<a/AUTOCOLOR=5,6>", "ab<b/SCOLOR=200>"}),
                 {{2, 1, "warning", "colour-list"}, {3, 3, "warning", "colour-black"}}},
        RuleCase{"UnclosedTagOnDrawnLinesOnly",
                 Lines({"abc<def", "[@m]", "abc<def", "#IF", "x<y"}),
                 {{3, 4, "warning", "unclosed-tag"}}},
        RuleCase{"LabelNotRecognised",
                 Lines({"[@m]", "[@shop] ;buy here", "\t[@tab]", "[@open"}),
                 {{2, 1, "warning", "label-not-recognised"},
                  {3, 2, "warning", "label-not-recognised"},
                  {4, 1, "warning", "label-not-recognised"}}},
        RuleCase{"NoSection", Lines({"#SAY", "hello"}), {{1, 1, "warning", "no-section"}}},
        RuleCase{"RawMarkupOncePerKind",
                 Lines({"[@m]", "<Img:1.bmp> <$USERNAME> <x/FCOLOR=5>", "<Img:2.bmp> <$LEVEL>"}),
                 {{2, 1, "note", "raw-markup"},
                  {2, 13, "note", "raw-markup"},
                  {2, 25, "note", "raw-markup"}}},
        // 12 + 65 * 6 = 402 passes the 401-pixel classic picture by one pixel; ten backslashes
        // put the last line at 172, 8 pixels too low for a 12-pixel line.
        RuleCase{"BeyondPictureClassic",
                 Lines({"[@m]", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                        "\\\\\\\\\\\\\\\\\\\\x"}),
                 {{2, 65, "warning", "beyond-picture"}, {3, 11, "warning", "beyond-picture"}}},
        RuleCase{"SectionCutForTheSectionEngine",
                 Lines({"[@m]", "#IF", "CHECKLEVEL [10]", "#SAY", "hi", "[@n]"}),
                 {{3, 12, "warning", "section-cut"}},
                 CheckPane::Dragon},
        RuleCase{"NoSectionCutForTheClassicPanes",
                 Lines({"[@m]", "#IF", "CHECKLEVEL [10]", "#SAY", "hi", "[@n]"}),
                 {}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(NotGbk, OneFindingALineAtItsFirstCharacter) {
    // Plain TEST cases share no suite set-up, so each prepares the checks itself.
    PrepareChecks();
    // The line with 한 and 😀 holds two characters outside GBK yet gets one finding, at column 2
    // where 한 stands; "ok 中『" gives none, and the last line holds only the escaped bytes.
    const auto findings =
        CheckScript(QString::fromUtf8("[@m]\r\nok 中『\r\na한b😀\r\n\xef\xbf\xbd"));
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].line, 3);
    EXPECT_EQ(findings[0].column, 2);
    EXPECT_EQ(findings[0].rule, QStringLiteral("not-gbk"));
    // The message names the character by its code point, U+D55C for 한.
    EXPECT_TRUE(findings[0].message.contains(QStringLiteral("U+D55C")))
        << findings[0].message.toStdString();
    // The last line gets its own finding, so the one-finding limit holds per line, not per script.
    EXPECT_EQ(findings[1].line, 4);
}

// A file is read through the quick decoder when its bytes are plainly GBK, and through the
// converter otherwise: bytes that are no GBK character are still found.
TEST(NotGbk, FoundInFilesWhoseBytesAreNotAllGbk) {
    PrepareChecks();
    QTemporaryDir dir;
    // Each call truncates and rewrites the same file, so the second check reads only its own
    // bytes.
    const auto check = [&](const QByteArray& bytes) {
        QFile file(dir.filePath(QStringLiteral("s.txt")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        return *CheckScriptFile(file.fileName());
    };
    EXPECT_TRUE(check("[@m]\r\nok \xD6\xD0\r\n").empty());
    // Column 3 is where the first byte after "ok" lands, so the finding points at the start of the
    // bytes that form no character.
    const auto findings = check("[@m]\r\nok\xD6\x7Fz\r\n");
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].rule, QStringLiteral("not-gbk"));
    EXPECT_EQ(findings[0].line, 2);
    EXPECT_EQ(findings[0].column, 3);
}

TEST(Columns, CountCharactersWithATabAsOne) {
    PrepareChecks();
    // The tab, 😀 and 中 each count as one column although 😀 takes two UTF-16 units, so the link's
    // "<" is at column 4.
    const auto findings = CheckScript(QString::fromUtf8("[@m]\r\n\t😀中<a/@x>"));
    ASSERT_FALSE(findings.empty());
    const Finding& missing = findings.back();
    EXPECT_EQ(missing.rule, QStringLiteral("missing-label"));
    EXPECT_EQ(missing.line, 2);
    EXPECT_EQ(missing.column, 4);
}

TEST(Ignore, LeavesTheRuleOut) {
    PrepareChecks();
    CheckOptions options;
    // Without this entry SCOLOR=200 would give the colour-black warning seen in
    // ColourListAndBlack.
    options.ignore = {QStringLiteral("colour-black")};
    // The extra label satisfies the link written "@myshop" with neither missing-label nor the
    // label-case warning that a differently cased label in the script gives in
    // LabelCaseOnlyForLinks.
    options.labels = {QStringLiteral("MyShop")};
    EXPECT_TRUE(
        CheckScript(QStringLiteral("[@m]\r\n<a/SCOLOR=200>\r\n<b/@myshop>"), options).empty());
}

TEST(ColourCode, QuotesThePreviewsMessage) {
    PrepareChecks();
    // 1234 is the same fault as the TooLong markup case, so the checker's single finding must
    // quote the range message the preview reports.
    const auto findings = CheckScript(QStringLiteral("[@m]\r\n<a/AUTOCOLOR=1234>"));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_TRUE(
        findings[0].message.contains(QStringLiteral("颜色参数错误！请输入颜色参数（0-255）")));
}

}  // namespace

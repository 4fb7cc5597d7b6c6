/*
 * Tests the classic pane's markup reading: each MarkupCase line is parsed after a section header,
 * and the recorded draws and messages are compared with the expected ones. Colours come from the
 * global ColorPalette, which SetUp and the MarkupReader tests clear and fill with three known
 * entries, so every other entry reads as 0. Two property tests hold MarkupReader to simple models:
 * one reader reading many lines must equal a fresh reader per line, and reading in runs must equal
 * ReadChar one character at a time. ColorCode's number parsing and palette lookup are checked
 * against tables.
 */
#include <gtest/gtest.h>
#include <QRandomGenerator>

#include "ClassicPane.h"
#include "ClassicPen.h"
#include "ColorCode.h"
#include "ColorPalette.h"
#include "MarkupReader.h"
#include "RecordingList.h"
#include "RecordingMessages.h"
#include "RecordingPrintTarget.h"

namespace {

using Draw = RecordingPrintTarget::Draw;

// Only kLink, k133 and k5 go into the palette; kWhite and kRed are what plain text and tags
// without a slash are drawn in.
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kLink = 0x00E7F7;
constexpr quint32 k133 = 0x428C4A;
constexpr quint32 k5 = 0x800080;

// kNoCode is expected for a missing, zero or letter code, kSpaces for a space in the code, and
// kRange for codes too long, above 255, negative or with a trailing letter.
const QString kNoCode =
    QStringLiteral("“AUTOCOLOR或SCOLOR”没有输入颜色代码！请输入颜色代码！否则显示默认颜色。");
const QString kSpaces = QStringLiteral("“AUTOCOLOR或SCOLOR”颜色格式错误！不能有空格！");
const QString kRange = QStringLiteral("颜色参数错误！请输入颜色参数（0-255）");

struct MarkupCase {
    const char* name;
    QString line;
    QList<Draw> draws;
    QStringList messages;
};

class MarkupTest : public testing::TestWithParam<MarkupCase> {
protected:
    // The palette is global, so it is cleared for every case; a value left by another test would
    // otherwise colour the draws expected as 0.
    void SetUp() override {
        ColorPalette.fill(0);
        ColorPalette[5] = k5;
        ColorPalette[133] = k133;
        ColorPalette[151] = kLink;
    }
};

// Each line is the body of a section, so the pen starts at (12, 12).
TEST_P(MarkupTest, DrawsRunsAndReportsCodes) {
    RecordingPrintTarget picture;
    RecordingList list;
    RecordingMessages messages;
    ClassicPane pane(picture, list, messages);
    // The header makes the case's text a section body, separated by CR LF as in a script file.
    pane.ParseScript(QStringLiteral("[@m]\r\n") + GetParam().line);
    EXPECT_EQ(picture.draws, GetParam().draws);
    // A missing, zero or letter code draws the tag in kRed and reading goes on; a space reports
    // kSpaces and the first ">" does not close the tag; the kRange faults leave the tag open, so
    // none of it is drawn. 4.5 rounds half to even, to 4, an entry left at 0.
    EXPECT_EQ(messages.messages, GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(
    Transitions, MarkupTest,
    testing::Values(
        MarkupCase{"PlainCharsOneByOne", "ab", {{"a", 12, 12, kWhite}, {"b", 18, 12, kWhite}}, {}},
        MarkupCase{
            "WideCharAdvances12", "中a", {{"中", 12, 12, kWhite}, {"a", 24, 12, kWhite}}, {}},
        MarkupCase{"UnclosedTagDropped",
                   "abc<def",
                   {{"a", 12, 12, kWhite}, {"b", 18, 12, kWhite}, {"c", 24, 12, kWhite}},
                   {}},
        MarkupCase{"EmptyRunsDoNotMove", "<></@x>y", {{"y", 12, 12, kWhite}}, {}},
        MarkupCase{
            "BackslashInsideRun", "x<a\\b>", {{"x", 12, 12, kWhite}, {"ab", 12, 28, kRed}}, {}},
        MarkupCase{
            "BackslashNewLine", "a\\\\b", {{"a", 12, 12, kWhite}, {"b", 12, 44, kWhite}}, {}},
        MarkupCase{"RedTagThenPlain", "<ab>c", {{"ab", 12, 12, kRed}, {"c", 24, 12, kWhite}}, {}},
        MarkupCase{"AtWithoutSlashIsText", "<a@b>", {{"a@b", 12, 12, kRed}}, {}},
        MarkupCase{"LinkInEntry151", "<go/@main>", {{"go", 12, 12, kLink}}, {}},
        MarkupCase{"SlashTagBeforeAnyColorIsBlack", "<a/xy>", {{"a", 12, 12, 0}}, {}},
        MarkupCase{"AutoColor", "<t/AUTOCOLOR=133>", {{"t", 12, 12, k133}}, {}},
        MarkupCase{"ScolorLowerCase", "<t/scolor=5>", {{"t", 12, 12, k5}}, {}},
        MarkupCase{"ColorKeepsForLaterSlashTags",
                   "<a/SCOLOR=5><b/x>",
                   {{"a", 12, 12, k5}, {"b", 18, 12, k5}},
                   {}},
        MarkupCase{"SecondColorTagReadAsPlainSlashTag",
                   "<a/@x><b/SCOLOR=5>",
                   {{"a", 12, 12, kLink}, {"b", 18, 12, kLink}},
                   {}},
        MarkupCase{
            "CommaDrawsRedAndEndsLine", "<t/AUTOCOLOR=133,255>rest", {{"t", 12, 12, kRed}}, {}},
        MarkupCase{"MissingCode",
                   "<t/AUTOCOLOR=>x",
                   {{"t", 12, 12, kRed}, {"x", 18, 12, kWhite}},
                   {kNoCode}},
        MarkupCase{"ZeroCode", "<t/AUTOCOLOR=0>", {{"t", 12, 12, kRed}}, {kNoCode}},
        MarkupCase{"LettersCode", "<t/AUTOCOLOR=abc>", {{"t", 12, 12, kRed}}, {kNoCode}},
        MarkupCase{"SpaceKeepsTagOpen", "<t/AUTOCOLOR=1 2>x>", {}, {kSpaces, kRange}},
        MarkupCase{"SpaceThenValidCode", "<t/AUTOCOLOR=1 3>3>", {{"t", 12, 12, k133}}, {kSpaces}},
        MarkupCase{"TooLong", "<t/AUTOCOLOR=1234>", {}, {kRange}},
        MarkupCase{"OutOfRange300", "<t/AUTOCOLOR=300>", {}, {kRange}},
        MarkupCase{"Negative", "<t/AUTOCOLOR=-5>", {}, {kRange}},
        MarkupCase{"TrailingLetter", "<t/AUTOCOLOR=1a>", {}, {kRange}},
        MarkupCase{"FractionRoundsHalfEven", "<t/AUTOCOLOR=4.5>", {{"t", 12, 12, 0}}, {}},
        MarkupCase{"TwoSpacesAfterGotoIsText",
                   "GOTO  @m",
                   {{"G", 12, 12, kWhite},
                    {"O", 18, 12, kWhite},
                    {"T", 24, 12, kWhite},
                    {"O", 30, 12, kWhite},
                    {" ", 36, 12, kWhite},
                    {" ", 42, 12, kWhite},
                    {"@", 48, 12, kWhite},
                    {"m", 54, 12, kWhite}},
                   {}}),
    [](const auto& info) { return info.param.name; });

// A reader that reads many lines (as the checker's does) reads each as a new reader would,
// whatever the line before left open: a tag, a keyword, a colour code, a comma list.
TEST(MarkupReader, EachLineReadAsByANewReader) {
    // Plain TESTs do not run SetUp, so the palette is reset here.
    ColorPalette.fill(0);
    ColorPalette[5] = k5;
    ColorPalette[151] = kLink;
    // "<r/SCO" followed by "<t/LOR=5>" would spell SCOLOR only if a keyword carried over between
    // lines.
    const QStringList lines = {
        QStringLiteral("a<b/AUTOCOLOR=5>c<d"), QStringLiteral("<x/SCOLOR=1 2"),
        QStringLiteral("<y/AUTOCOLOR=5,6>z"),  QStringLiteral("<q/@lnk> <r/SCO"),
        QStringLiteral("<t/LOR=5>u\\v"),       QStringLiteral("<w/AUTOCOLOR=>"),
        QStringLiteral("plain 中文")};
    RecordingPrintTarget reused;
    RecordingMessages reusedMessages;
    // ClassicPen is built on x and y, and they are compared with the fresh pen's pair afterwards,
    // so they show where each reading leaves the pen.
    qint32 x = 0;
    qint32 y = 0;
    ClassicPen reusedPen(reused, x, y);
    MarkupReader reader(reusedPen, reusedMessages);
    // Every ordered pair is tried, a line after itself too: 7 × 7 = 49 comparisons.
    for (const QString& line : lines) {
        for (const QString& before : lines) {
            reader.RenderLine(before);
            // Only the second line's output is compared: the first line's draws and messages are
            // cleared and the pen reset, but the reader keeps whatever that line left in it.
            reused.draws.clear();
            reusedMessages.messages.clear();
            reusedPen.Reset();
            reader.RenderLine(line);

            RecordingPrintTarget fresh;
            RecordingMessages freshMessages;
            qint32 freshX = 0;
            qint32 freshY = 0;
            ClassicPen freshPen(fresh, freshX, freshY);
            // The fresh pen is reset as well, so both readings start from the position Reset
            // gives.
            freshPen.Reset();
            MarkupReader(freshPen, freshMessages).RenderLine(line);
            EXPECT_EQ(reused.draws, fresh.draws)
                << before.toStdString() << " | " << line.toStdString();
            EXPECT_EQ(reusedMessages.messages, freshMessages.messages);
            EXPECT_EQ(x, freshX);
            EXPECT_EQ(y, freshY);
        }
    }
}

// Reading a line in runs (as RenderLine and the checker do) draws, measures and reports what
// reading it a character at a time does.
TEST(MarkupReader, RunsReadAsCharacterByCharacter) {
    ColorPalette.fill(0);
    ColorPalette[5] = k5;
    ColorPalette[133] = k133;
    ColorPalette[151] = kLink;
    const QStringList pieces = {"勇者",
                                "<提示/AUTOCOLOR=133>",
                                "<x/scolor=5>",
                                "<y/SCOLOR= 5>",
                                "<z/AUTOCOLOR=5,6>",
                                "<w/SCOLOR=>",
                                "<a/@b>",
                                "<c/@>",
                                "\\",
                                "<未关",
                                "/",
                                "@",
                                "=",
                                ">",
                                ",",
                                " ",
                                "\t",
                                "<d/ß=>",
                                "abc"};
    // A fixed seed of 23 makes the 400 lines the same on every run, so a printed failing line
    // reproduces.
    QRandomGenerator random(23);
    for (int round = 0; round < 400; ++round) {
        QString line;
        // bounded(1, 12) excludes 12, so a line joins 1 to 11 pieces, putting tags, codes and
        // backslashes next to one another in any order.
        for (int n = int(random.bounded(1, 12)); n > 0; --n)
            line += pieces[qsizetype(random.bounded(quint32(pieces.size())))];
        RecordingPrintTarget inRuns;
        RecordingPrintTarget oneByOne;
        RecordingMessages runMessages;
        RecordingMessages charMessages;
        qint32 runX = 0, runY = 0, charX = 0, charY = 0;
        ClassicPen runPen(inRuns, runX, runY);
        ClassicPen charPen(oneByOne, charX, charY);
        MarkupReader(runPen, runMessages).RenderLine(line);
        MarkupReader reader(charPen, charMessages);
        for (const QChar ch : line)
            if (!reader.ReadChar(ch)) break;
        ASSERT_EQ(inRuns.draws, oneByOne.draws) << line.toStdString();
        ASSERT_EQ(runMessages.messages, charMessages.messages) << line.toStdString();
        ASSERT_EQ(runX, charX) << line.toStdString();
        ASSERT_EQ(runY, charY) << line.toStdString();
    }
}

TEST(ColorCode, LeadingValueReadsLikeANumberPrefix) {
    // Leading spaces are skipped and inner spaces ignored ("1 2" gives 12, "- 3" gives -3), a sign
    // and a fraction are read, the first letter stops reading, and nothing readable gives 0.
    const std::pair<const char*, double> cases[] = {
        {"", 0},      {"abc", 0},  {"  12x", 12}, {"1 2", 12}, {"-5", -5}, {"+7", 7},
        {"1.5", 1.5}, {".5", 0.5}, {"0", 0},      {"- 3", -3}, {"&H5", 0}};
    for (const auto& [digits, value] : cases)
        EXPECT_DOUBLE_EQ(ColorCode::LeadingValue(digits), value) << digits;
}

TEST(ColorCode, PaletteIndexOnlyForWholeNumbersInRange) {
    // Only whole numbers from 0 to 255 give an index, fractions rounding half to even (2.5 to 2,
    // 3.5 to 4); a trailing letter, an exponent as in "1e2", a lone dot, 256 and -1 give none.
    const std::pair<const char*, std::optional<int>> cases[] = {{"0", 0},
                                                                {"255", 255},
                                                                {"256", std::nullopt},
                                                                {"-1", std::nullopt},
                                                                {"+5", 5},
                                                                {"2.5", 2},
                                                                {"3.5", 4},
                                                                {"1a", std::nullopt},
                                                                {"1e2", std::nullopt},
                                                                {".", std::nullopt}};
    for (const auto& [digits, index] : cases)
        EXPECT_EQ(ColorCode::PaletteIndex(digits), index) << digits;
}

}  // namespace

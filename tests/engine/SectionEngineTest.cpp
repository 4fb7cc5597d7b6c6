/*
 * Tests the section engine: ScriptText's block-wise scans, SectionPane's text preparation with its
 * SourceMap, FindSection and FindFirstSection, rendering into a RecordingPrintTarget with a link
 * list, and FollowFirstLink. Scans and preparation are checked against plain character walks over
 * random texts from fixed seeds, so the block-wise code must agree with the walk at every length
 * and position. Rendering tests build a SectionFixture, call RenderSectionText and compare the
 * recorded draws, link records and list rows; navigation tests render the first section, then call
 * FollowFirstLink with the whole script.
 */
#include <gtest/gtest.h>
#include <QRandomGenerator>
#include <algorithm>
#include <string>

#include "FindSection.h"
#include "Navigation.h"
#include "RecordingList.h"
#include "RecordingPrintTarget.h"
#include "ScriptText.h"
#include "SectionPane.h"

namespace {

using Draw = RecordingPrintTarget::Draw;
// Unlike the classic pane, text here starts at (0, 0) and a backslash moves down 12 pixels.
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kYellow = 0x00FFFF;
constexpr quint32 kRed = 0x0000FF;

struct FindCase {
    const char* text;
    const char* name;
    const char* expected;
};

// The preparation a character at a time, as the engine reads it: what the block-wise copy must
// equal, with the source of every character kept.
QString PreparedOneByOne(const QString& text, std::vector<qsizetype>* sources) {
    // Only this exact pair, with "say" in lower case, is removed; "#IF\r\n#SAY" stays and only
    // loses its CR LF.
    const QStringView ifSay = u"#IF\r\n#say";
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('#') && QStringView(text).sliced(i).startsWith(ifSay)) {
            // The pair is 9 characters long; adding 8 here and 1 from the loop step lands just
            // past it.
            i += ifSay.size() - 1;
            continue;
        }
        // Line ends are dropped, so output lines break only at backslashes.
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) continue;
        if (ch == QLatin1Char('\\')) {
            out += QStringLiteral("\r\n");
            // Both characters of the inserted CR LF map back to the backslash, keeping one source
            // per output character.
            sources->push_back(i);
            sources->push_back(i);
        } else {
            out += ch;
            sources->push_back(i);
        }
    }
    return out;
}

// The block-wise scans against a plain walk: every length around the block size, every
// position of the wanted characters, and a text long enough to fill the counters' lanes.
TEST(ScriptText, BlockScansAgreeWithAPlainWalk) {
    // The seed of 11 repeats the same texts on every run, each drawn from a, b, backslash, "#", CR
    // and LF.
    QRandomGenerator random(11);
    for (int length = 0; length < 40; ++length) {
        for (int round = 0; round < 30; ++round) {
            std::u16string text;
            for (int i = 0; i < length; ++i)
                text += u"ab\\#\r\n"[random.bounded(6)];
            const char16_t* chars = text.data();
            const qsizetype size = qsizetype(text.size());
            EXPECT_EQ(ScriptText::CountOf<u'\\'>(chars, size),
                      qsizetype(std::count(text.begin(), text.end(), u'\\')));
            // from runs up to size inclusive, so a scan starting at the end must return size and
            // copy nothing.
            for (qsizetype from = 0; from <= size; ++from) {
                // find_if yields end when no "#" or LF follows, so the expected stop is then size.
                const auto plain = std::find_if(text.begin() + from, text.end(), [](char16_t ch) {
                    return ch == u'#' || ch == u'\n';
                });
                ASSERT_EQ((ScriptText::FindAnyOf<u'#', u'\n'>(chars, from, size)),
                          qsizetype(plain - text.begin()));
                std::u16string copy(text.size() + 8, u'?');
                char16_t* out = copy.data();
                const qsizetype stop =
                    ScriptText::CopyUntilAnyOf<u'#', u'\n'>(chars, from, size, &out);
                ASSERT_EQ(stop, qsizetype(plain - text.begin()));
                // CopyUntilAnyOf advances out past what it copied, so the distance from the buffer
                // start must equal stop - from.
                ASSERT_EQ(out - copy.data(), stop - from);
                ASSERT_EQ(copy.substr(0, size_t(stop - from)),
                          text.substr(size_t(from), size_t(stop - from)));
            }
        }
    }
    const std::u16string many(300000, u'\\');
    EXPECT_EQ(ScriptText::CountOf<u'\\'>(many.data(), qsizetype(many.size())), 300000);
}

TEST(SectionPane, PreparedTextAndItsSourcesCharacterByCharacter) {
    // Both cases of the pair and lone "#", CR and LF are mixed in, so near misses sit beside the
    // exact pair.
    const QString pieces[] = {QStringLiteral("#IF\r\n#say"), QStringLiteral("#IF\r\n#SAY"),
                              QStringLiteral("#"),           QStringLiteral("\r\n"),
                              QStringLiteral("\r"),          QStringLiteral("\n"),
                              QStringLiteral("\\"),          QStringLiteral("<a/@b>"),
                              QStringLiteral("勇者，"),      QStringLiteral("plain text ")};
    QRandomGenerator random(5);
    for (int round = 0; round < 500; ++round) {
        QString text;
        // bounded(0, 30) allows 0 to 29 pieces; 0 gives an empty text.
        const int count = int(random.bounded(0, 30));
        for (int i = 0; i < count; ++i)
            text += pieces[random.bounded(int(std::size(pieces)))];
        std::vector<qsizetype> sources;
        const QString expected = PreparedOneByOne(text, &sources);
        SourceMap map;
        ASSERT_EQ(SectionPane::PrepareText(text, &map), expected) << text.toStdString();
        // One cursor serves every SourceOfForward call, made while positions ascend.
        size_t at = 0;
        for (qsizetype made = 0; made < expected.size(); ++made) {
            ASSERT_EQ(map.SourceOf(made), sources[size_t(made)]) << text.toStdString();
            // Both lookups must give the model's source for every output position, including both
            // positions of an expanded backslash.
            ASSERT_EQ(map.SourceOfForward(made, &at), sources[size_t(made)]);
        }
    }
}

TEST(FindSection, Cases) {
    // An empty name takes the first section and ignores text before its "[@"; a section runs to
    // the next "[" or the end, so "[@a]\r\nhello\r\n[@b]" gives "[@a]\r\nhello\r\n". "[@]x" is
    // still a section for the empty name.
    const FindCase cases[] = {
        {"x[@a]\r\nhello\r\n[@b]\r\nbye", "", "[@a]\r\nhello\r\n"},
        {"[@a]\r\nhello\r\n[@b]\r\nbye", "b", "[@b]\r\nbye"},
        {"[@main]\r\nx", "Main", ""},                           // exact match, case included
        {"[@a]\r\ntext [with] bracket", "a", "[@a]\r\ntext "},  // any "[" ends it
        {"[@a][b", "a", "[@a][b"},                              // the char after "]" is skipped
        {"[@a]x[b", "a", "[@a]x"},
        {"no labels", "", ""},
        {"[@open", "", ""},
        {"[@a[@b]c", "", "[@a[@b]c"},  // the first "[@" takes the first "]"
        {"[@a[@b]c", "b", "[@b]c"},
        {"[@]x", "", "[@]x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindSection(c.text, c.name), QString(c.expected)) << c.text << " / " << c.name;
}

TEST(FindSection, FirstSectionMatchesCallingFindSectionInTurn) {
    // Two sections are named b, and a search for b returns the first, "[@b]2".
    const QString text = QStringLiteral("[@a]1[@b]2[@c]3[@b]4");
    const std::tuple<QStringList, int, QString> cases[] = {
        {{"x", "c", "b"}, 1, "[@c]3"},
        {{"b", "a"}, 0, "[@b]2"},
        {{"x", "y"}, -1, ""},
        {{"x", ""}, 1, "[@a]1"},
        {{}, -1, ""},
    };
    // Names are tried in list order and the index of the first that finds a section is returned:
    // {"x", "c", "b"} stops at "c", index 1; {"x", ""} returns the first section at index 1; an
    // empty list gives -1 and empty text.
    for (const auto& [names, index, section] : cases) {
        const auto [found, text2] = FindFirstSection(text, names);
        EXPECT_EQ(found, index) << names.join(',').toStdString();
        EXPECT_EQ(text2, section);
    }
}

// Members are built in declaration order, so picture and links exist before pane is constructed
// from them.
struct SectionFixture {
    RecordingPrintTarget picture;
    RecordingList links;
    SectionPane pane{picture, &links};
};

TEST(SectionRender, HeaderSkippedLinksRecordedAndListed) {
    SectionFixture f;
    // The header and its CR LF draw nothing; "ab" draws at 0 and 6, the link text at 12 in
    // kYellow, and the backslash puts "c" at (0, 12).
    f.pane.RenderSectionText(QStringLiteral("[@main]\r\nab<Close/@exit>\\c"));
    EXPECT_EQ(f.picture.draws, (QList<Draw>{{"a", 0, 0, kWhite},
                                            {"b", 6, 0, kWhite},
                                            {"Close", 12, 0, kYellow},
                                            {"c", 0, 12, kWhite}}));
    // Entry 0 is an empty record and the link is entry 1; 30 is "Close"'s five characters at 6
    // pixels each.
    ASSERT_EQ(f.pane.Links().LastIndex(), 1);
    EXPECT_EQ(f.pane.Links()[0], LinkRecord{});
    EXPECT_EQ(f.pane.Links()[1], (LinkRecord{"exit", 12, 0, 30, 12}));
    EXPECT_EQ(f.links.rows, QStringList{"Close"});
}

TEST(SectionRender, MarkupReading) {
    // The section engine has no colour codes: a tag is drawn whole in kRed with "/AUTOCOLOR=133"
    // kept, and "<abc@x>" loses everything from "@". An unclosed "<" is dropped and an unclosed
    // header loses only its "[". A backslash right after a header, or after the header's line end,
    // is swallowed; after other text it breaks the line.
    const std::pair<const char*, QList<Draw>> cases[] = {
        {"<abc>", {{"abc", 0, 0, kRed}}},
        {"<abc@x>", {{"abc", 0, 0, kRed}}},
        {"<abc/AUTOCOLOR=133>", {{"abc/AUTOCOLOR=133", 0, 0, kRed}}},
        {"a<b", {{"a", 0, 0, kWhite}, {"b", 6, 0, kWhite}}},     // unclosed "<" dropped
        {"[@x", {{"@", 0, 0, kWhite}, {"x", 6, 0, kWhite}}},     // unclosed header
        {"a\r\nb", {{"a", 0, 0, kWhite}, {"b", 6, 0, kWhite}}},  // line ends removed
        {"#IF\r\n#say\r\nx", {{"x", 0, 0, kWhite}}},             // the exact pair vanishes
        {"#IF\r\n#SAY",
         {{"#", 0, 0, kWhite},
          {"I", 6, 0, kWhite},
          {"F", 12, 0, kWhite},
          {"#", 18, 0, kWhite},
          {"S", 24, 0, kWhite},
          {"A", 30, 0, kWhite},
          {"Y", 36, 0, kWhite}}},
        {"[@m]\\x", {{"x", 0, 0, kWhite}}},  // a backslash right after the header is swallowed
        {"[@m]\r\n\\x", {{"x", 0, 0, kWhite}}},
        {"[@m]y\\x", {{"y", 0, 0, kWhite}, {"x", 0, 12, kWhite}}},
    };
    for (const auto& [text, draws] : cases) {
        SectionFixture f;
        f.picture.foreColor = kWhite;
        f.pane.RenderSectionText(text);
        EXPECT_EQ(f.picture.draws, draws) << text;
    }
}

TEST(SectionRender, EmptyTextOnlyClears) {
    SectionFixture f;
    f.pane.RenderSectionText(QStringLiteral("[@a]<x/@b>"));
    f.pane.RenderSectionText(QString());
    // Every render clears the picture once, the empty one included.
    EXPECT_EQ(f.picture.clsCount, 2);
    EXPECT_TRUE(f.picture.draws.isEmpty());
    // LastIndex 0 leaves only the empty entry, so the first render's link is gone.
    EXPECT_EQ(f.pane.Links().LastIndex(), 0);
}

TEST(SectionRender, UnclosedTagsStayLinear) {
    SectionFixture f;
    // No "<" ever closes and no "[" is followed by "@", so each would force a rescan of the rest
    // if reading were not kept linear.
    const QString text = QStringLiteral("[@a]") + QString(200000, QLatin1Char('<')) +
                         QString(200000, QLatin1Char('['));
    f.pane.RenderSectionText(text);
    EXPECT_EQ(f.picture.draws.size(), 200000);  // every "[" without "@" is printed
    // Replacing the second character makes the text start "[@" with no "]" anywhere after it, so
    // no section exists for any name.
    EXPECT_EQ(FindSection(QString(200000, QLatin1Char('[')).replace(1, 1, "@"), "x"), QString());
}

TEST(Navigation, FollowsTheFirstLinkWhoseSectionExists) {
    SectionFixture f;
    // "[@two]" runs up to "[@three]" because any "[" ends a section; A points to a label that does
    // not exist, so B's section is shown, with the single link "back".
    const QString script = QStringLiteral(
        "[@main]\r\n<A/@none><B/@two><C/@three>[@two]\r\nsecond<back/@main>[@three]");
    f.pane.RenderSectionText(FindSection(script, QString()));
    EXPECT_EQ(f.links.rows, (QStringList{"A", "B", "C"}));
    FollowFirstLink(f.pane, script, f.links);
    EXPECT_EQ(f.picture.Visible(), "secondback");
    EXPECT_EQ(f.links.rows, QStringList{"back"});
    EXPECT_EQ(f.links.clearCount, 1);
    FollowFirstLink(f.pane, script, f.links);  // and back along the first link
    EXPECT_EQ(f.links.rows, (QStringList{"A", "B", "C"}));
}

TEST(Navigation, NoTargetFoundEmptiesTheListAndKeepsThePicture) {
    SectionFixture f;
    // "Main" differs from "main" only in case and FindSection matches exactly, so the link has no
    // target.
    f.pane.RenderSectionText(QStringLiteral("[@main]<x/@Main>"));
    const int clears = f.picture.clsCount;
    FollowFirstLink(f.pane, QStringLiteral("[@main]<x/@Main>"), f.links);
    EXPECT_TRUE(f.links.rows.isEmpty());
    // No target leaves the picture uncleared and still showing "x"; only the list is emptied.
    EXPECT_EQ(f.picture.clsCount, clears);
    EXPECT_EQ(f.picture.Visible(), "x");
}

}  // namespace

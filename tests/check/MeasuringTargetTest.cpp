// The checker measures plain text a run at a time; the classic pen otherwise prints it a
// character at a time through the same target. Both ways must land on the same pixel and
// report the same edges at the same characters.

#include <gtest/gtest.h>
#include <QRandomGenerator>

#include "CheckEnvironment.h"
#include "ClassicPen.h"
#include "MeasuringTarget.h"
#include "PaneFonts.h"

namespace {

struct Edge {
    int pastRight;
    int pastBottom;
    qsizetype character;
    friend bool operator==(const Edge&, const Edge&) = default;
    friend void PrintTo(const Edge& e, std::ostream* os) {
        *os << "(" << e.pastRight << "," << e.pastBottom << " at " << e.character << ")";
    }
};

// Hands everything to a measuring target but the run at once, counting the characters
// printed, so the pen takes its one-at-a-time way.
class OneAtATime : public PrintTarget {
public:
    explicit OneAtATime(MeasuringTarget& target) : m_target(target) {}
    qsizetype printed = 0;
    void Cls() override { m_target.Cls(); }
    double CurrentX() const override { return m_target.CurrentX(); }
    double CurrentY() const override { return m_target.CurrentY(); }
    void SetCurrentX(double x) override { m_target.SetCurrentX(x); }
    void SetCurrentY(double y) override { m_target.SetCurrentY(y); }
    void SetForeColor(quint32 color) override { m_target.SetForeColor(color); }
    void Print(const QString& text, bool keepLineOpen) override {
        m_target.Print(text, keepLineOpen);
        ++printed;
    }
    void PrintNewLine() override { m_target.PrintNewLine(); }
    double TextWidth(const QString& text) const override { return m_target.TextWidth(text); }
    double TextHeight(const QString& text) const override { return m_target.TextHeight(text); }

private:
    MeasuringTarget& m_target;
};

QString RandomRun(QRandomGenerator& random) {
    static const QString kChars = QStringLiteral("aW1 .,\t\n\r欢迎勇者！『』　") +
                                  QString::fromUtf16(u"\U0001F600") + QChar(0xE000);
    QString run;
    const int length = int(random.bounded(1, 60));
    for (int i = 0; i < length; ++i)
        run += kChars[qsizetype(random.bounded(quint32(kChars.size())))];
    return run;
}

TEST(MeasuringTarget, RunAtOnceEqualsACharacterAtATime) {
    PrepareChecks();
    PaneFonts fonts;
    for (CheckPane pane : {CheckPane::Classic, CheckPane::Large}) {
        const PaneGeometry& geometry = GeometryOf(pane);
        GlyphCache& glyphs = fonts.GlyphsOf(geometry);
        MeasuringTarget atOnce(glyphs, geometry.origin, geometry.Visible());
        MeasuringTarget single(glyphs, geometry.origin, geometry.Visible());
        OneAtATime counting(single);
        std::vector<Edge> fast;
        std::vector<Edge> slow;
        atOnce.SetWatcher([&](int right, int bottom, qsizetype character) {
            fast.push_back({right, bottom, character});
        });
        single.SetWatcher([&](int right, int bottom, qsizetype) {
            slow.push_back({right, bottom, counting.printed});
        });
        QRandomGenerator random(7);
        int crossing = 0;
        for (int round = 0; round < 400; ++round) {
            const QString run = RandomRun(random);
            // Starts anywhere from the left margin to past the picture's right and bottom edges.
            const qint32 startX = qint32(random.bounded(geometry.Visible().width() + 40));
            const qint32 startY = qint32(random.bounded(geometry.Visible().height() + 30));
            qint32 fastX = startX;
            qint32 fastY = startY;
            qint32 slowX = startX;
            qint32 slowY = startY;
            ClassicPen fastPen(atOnce, fastX, fastY);
            ClassicPen slowPen(counting, slowX, slowY);
            fast.clear();
            slow.clear();
            counting.printed = 0;
            fastPen.DrawCharacters(run, 0);
            slowPen.DrawCharacters(run, 0);
            ASSERT_EQ(fastX, slowX) << round;
            ASSERT_EQ(fast, slow) << round;
            ASSERT_EQ(atOnce.CurrentX(), single.CurrentX()) << round;
            ASSERT_EQ(atOnce.CurrentY(), single.CurrentY()) << round;
            if (!fast.empty()) ++crossing;
        }
        EXPECT_GT(crossing, 100);  // the edges were reached, not only the open middle
    }
}

}  // namespace

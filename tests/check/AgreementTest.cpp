// The checker and the window's previews read a script the same way: each test draws a script
// in the window's own panes, built from its stored data, and holds the checker's findings
// against what the pane did.

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QWidget>
#include <cmath>

#include "CheckEnvironment.h"
#include "ListBox.h"
#include "LoadedForm.h"
#include "PaneGeometry.h"
#include "PictureBox.h"
#include "PreviewPanes.h"
#include "RecordingMessages.h"
#include "ScriptCheck.h"
#include "StoredForm.h"

namespace {

// One print caught from a picture box's TextPrinted signal: the position it reports and its text.
// The constructor's connection drops the colour argument.
struct Printed {
    int x;
    int y;
    QString text;
};

// Members are built in declaration order, so m_prepared runs PrepareChecks first, and m_window and
// m_messages exist before m_form is loaded from the stored form1 data and m_previews is built over
// it.
class AgreementTest : public testing::Test {
protected:
    AgreementTest()
        : m_form(StoredForm::FromResource(QStringLiteral("form1")), &m_window),
          m_previews(m_form, m_messages) {
        // Connected once and never disconnected: the prints go wherever m_printed points.
        for (CheckPane pane : {CheckPane::Classic, CheckPane::Large, CheckPane::Dragon,
                               CheckPane::Task, CheckPane::TaskDescription})
            QObject::connect(PictureOf(pane), &PictureBox::TextPrinted,
                             [this](int x, int y, quint32, const QString& text) {
                                 // Prints made while m_printed is null are dropped, so only prints
                                 // inside a capture are recorded.
                                 if (m_printed) m_printed->push_back({x, y, text});
                             });
    }

    // The picture box numbers do not follow the pane order: Large is Picture3 and Dragon is
    // Picture2. The trailing nullptr is reached only for a value outside the five enumerators.
    PictureBox* PictureOf(CheckPane pane) const {
        switch (pane) {
            case CheckPane::Classic:
                return m_previews.Picture1;
            case CheckPane::Large:
                return m_previews.Picture3;
            case CheckPane::Dragon:
                return m_previews.Picture2;
            case CheckPane::Task:
                return m_previews.Picture4;
            case CheckPane::TaskDescription:
                return m_previews.Picture14;
        }
        return nullptr;
    }

    // Shows the script in the pane as its editor's change does, recording every print.
    std::vector<Printed> Show(CheckPane pane, const QString& script) {
        std::vector<Printed> printed;
        // The connected slot writes into this local vector until m_printed is cleared below;
        // clearing it before returning keeps later prints from reaching a destroyed vector.
        m_printed = &printed;
        switch (pane) {
            case CheckPane::Classic:
                m_previews.ShowClassic(script);
                break;
            case CheckPane::Large:
                m_previews.ShowLarge(script);
                break;
            case CheckPane::Dragon:
                m_previews.ShowDragon(script);
                break;
            case CheckPane::Task:
                m_previews.ShowTaskLog(script);
                break;
            case CheckPane::TaskDescription:
                m_previews.ShowTaskDescription(script);
                break;
        }
        m_printed = nullptr;
        return printed;
    }

    // Runs the checker with only the pane option set. With a rule name, every finding of another
    // rule is removed; with null, all findings are kept.
    static std::vector<Finding> Check(const QString& script, CheckPane pane,
                                      const char* rule = nullptr) {
        CheckOptions options;
        options.pane = pane;
        std::vector<Finding> findings = CheckScript(script, options);
        if (rule) std::erase_if(findings, [&](const Finding& f) { return f.rule != rule; });
        return findings;
    }

    // The font stand-ins come before the window loads its fonts, as at start-up.
    struct Prepared {
        Prepared() { PrepareChecks(); }
    } m_prepared;
    std::vector<Printed>* m_printed = nullptr;
    QWidget m_window;
    RecordingMessages m_messages;
    LoadedForm m_form;
    PreviewPanes m_previews;
};

constexpr CheckPane kPanes[] = {CheckPane::Classic, CheckPane::Large, CheckPane::Dragon,
                                CheckPane::Task, CheckPane::TaskDescription};

// The checker's stored geometry for each pane must match the live window. That covers widget size,
// picture size, font family, line height and the advance of a wide and a narrow character, and a
// first print must land at the stored origin.
TEST_F(AgreementTest, PaneGeometryIsTheWindows) {
    for (CheckPane pane : kPanes) {
        SCOPED_TRACE(CheckPaneName(pane).toStdString());
        const PaneGeometry& geometry = GeometryOf(pane);
        PictureBox* picture = PictureOf(pane);
        EXPECT_EQ(picture->size(), geometry.box);
        EXPECT_EQ(picture->Picture().size(), geometry.picture);
        const QFontMetricsF shown(picture->PrintFont());
        const QFontMetricsF checked(geometry.Font());
        EXPECT_EQ(QFontInfo(picture->PrintFont()).family(), QFontInfo(geometry.Font()).family());
        EXPECT_EQ(shown.height(), checked.height());
        EXPECT_EQ(shown.horizontalAdvance(QStringLiteral("中a")),
                  checked.horizontalAdvance(QStringLiteral("中a")));
        std::vector<Printed> printed;
        m_printed = &printed;
        // Cls first, so the single print of x starts from the pane's home position and its
        // reported point can be compared with geometry.origin.
        picture->Cls();
        picture->Print(QStringLiteral("x"), true);
        m_printed = nullptr;
        ASSERT_EQ(printed.size(), 1u);
        const int x = printed[0].x;
        const int y = printed[0].y;
        EXPECT_EQ(QPoint(x, y), geometry.origin);
    }
}

// How far the pane's prints reach past its picture, as the picture box measures them.
QPoint Overshoot(const std::vector<Printed>& printed, const PictureBox& picture, QSize visible) {
    QPoint past(0, 0);
    // One line height, measured on a single x, is used for every print.
    const double line = picture.TextHeight(QStringLiteral("x"));
    for (const Printed& p : printed) {
        const int right = int(std::ceil(p.x + picture.TextWidth(p.text))) - visible.width();
        const int bottom = int(std::ceil(p.y + line)) - visible.height();
        past = QPoint(std::max(past.x(), right), std::max(past.y(), bottom));
    }
    return past;
}

// Pulls the number written before "pixels" and the edge words from a finding message, for example
// 12 from "12 pixels past the right". A message without that phrase gives 0.
int PixelsIn(const QString& message, const char* edge) {
    const QRegularExpression pattern(QStringLiteral("(\\d+) pixels %1").arg(QLatin1String(edge)));
    const auto match = pattern.match(message);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The largest right and bottom distances named by the checker's beyond-picture findings must equal
// how far the pane's own prints reached, clamped at zero.
TEST_F(AgreementTest, BeyondPictureSaysHowFarThePaneDraws) {
    // One long visual line, then enough backslashes to leave the picture at the bottom.
    const QString script = QStringLiteral("[@m]\r\n") + QString(70, QLatin1Char('a')) +
                           QStringLiteral("中<b/@x>\r\n") + QString(30, QLatin1Char('\\')) +
                           QStringLiteral("z\r\n[@x]");
    for (CheckPane pane : kPanes) {
        SCOPED_TRACE(CheckPaneName(pane).toStdString());
        const auto printed = Show(pane, script);
        const QPoint past = Overshoot(printed, *PictureOf(pane), GeometryOf(pane).Visible());
        int right = 0;
        int bottom = 0;
        for (const Finding& f : Check(script, pane, "beyond-picture")) {
            right = std::max(right, PixelsIn(f.message, "past the right"));
            bottom = std::max(bottom, PixelsIn(f.message, "below the bottom"));
        }
        EXPECT_EQ(right, std::max(0, past.x()));
        EXPECT_EQ(bottom, std::max(0, past.y()));
    }
}

// The checker must raise as many colour-code findings as the preview sent messages. Each finding,
// in order, must quote the preview's message at the same position.
TEST_F(AgreementTest, ColourCodeFindingsQuoteWhatThePreviewShows) {
    const QString script = QStringLiteral(
        "[@m]\r\n<a/AUTOCOLOR=>x<b/SCOLOR=1 2>\r\n<c/SCOLOR=999>\r\n<d/SCOLOR=abc>\r\n");
    Show(CheckPane::Classic, script);
    const auto findings = Check(script, CheckPane::Classic, "colour-code");
    ASSERT_EQ(findings.size(), size_t(m_messages.messages.size()));
    for (size_t i = 0; i < findings.size(); ++i)
        EXPECT_TRUE(findings[i].message.contains(m_messages.messages[qsizetype(i)])) << i;
}

// For each target, the checker must report missing-label exactly when the preview did not jump to
// section b.
TEST_F(AgreementTest, MissingLabelExactlyWhereThePreviewIgnoresTheJump) {
    for (const char* target : {"B", "b ", "c", "b"}) {
        const QString script =
            QStringLiteral("[@a]\r\nGOTO @%1\r\nstay\r\n[@b]\r\nmoved").arg(QLatin1String(target));
        const auto printed = Show(CheckPane::Classic, script);
        // A jump shows as the first print being m, the first character of moved; staying would
        // print stay first.
        const bool jumped = !printed.empty() && printed.front().text == QStringLiteral("m");
        EXPECT_EQ(Check(script, CheckPane::Classic, "missing-label").empty(), jumped) << target;
    }
}

// The checker must stay silent exactly when the Dragon pane's link walk follows the link, and any
// finding it raises must be label-case.
TEST_F(AgreementTest, LabelCaseExactlyWhereTheLinkWalkDoesNotFollow) {
    for (const char* target : {"Main", "main", "MAIN"}) {
        const QString script =
            QStringLiteral("[@a]\r\n<go/@%1>\r\n[@main]\r\nm").arg(QLatin1String(target));
        // Drawing first puts the pane where its editor's change leaves it. These prints are not
        // captured, so only prints from following the link are counted.
        Show(CheckPane::Dragon, script);
        std::vector<Printed> printed;
        m_printed = &printed;
        m_previews.FollowDragonLink(script);
        m_printed = nullptr;
        const bool followed = !printed.empty();
        const auto findings = Check(script, CheckPane::Dragon);
        EXPECT_EQ(findings.empty(), followed) << target;
        for (const Finding& f : findings)
            EXPECT_EQ(f.rule, QStringLiteral("label-case"));
    }
}

}  // namespace

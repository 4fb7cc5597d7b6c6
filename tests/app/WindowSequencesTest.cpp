// The whole window driven as a person drives it: sequences of real pointer input, where a
// fault shows only after the second step.

#include <gtest/gtest.h>
#include <QRandomGenerator>
#include <QSignalSpy>

#include "ColorListMod.h"
#include "FontSetup.h"
#include "Label.h"
#include "ListBox.h"
#include "LoadedForm.h"
#include "MessageBoxRecorder.h"
#include "StoredForm.h"
#include "TabCodes.h"
#include "TextBox.h"
#include "UserControl.h"
#include "UserInput.h"
#include "form1.h"
#include "safetabs.h"
#include "xButton.h"

namespace {

class WindowSequencesTest : public testing::Test {
protected:
    void SetUp() override {
        FontSetup::Install();
        ColorListMod::FillColorPalette();
        UserInput::MoveAway();
        window = std::make_unique<form1>(false);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    // Points at a tab of a strip and clicks it.
    static void ClickTab(safetabs* strip, int tab) {
        TabGeometry::Sizes sizes;
        sizes.tabCount = strip->TabCount();
        sizes.labelWidth = strip->labelWidth();
        sizes.labelBlank = strip->LabelBlank();
        sizes.labelHeight = strip->LabelHeight();
        sizes.labelActHeight = strip->LabelActHeight();
        const QPoint at(TabGeometry::TabLeft(sizes, tab) + sizes.labelWidth / 2,
                        sizes.labelHeight / 2);
        UserInput::Click(strip, at);
    }
    static void ClickRow(ListBox* list, int row) {
        QCoreApplication::processEvents();  // the user aims at what the screen shows
        UserInput::Click(list->viewport(), list->visualItemRect(list->item(row)).center());
    }

    MessageBoxRecorder messages;
    std::unique_ptr<form1> window;
};

// Where every control of a strip must be for the strip's active tab: the tab it was stored on
// shown at home with code 0, every other one parked with its tab's distance in base 1000.
void ExpectPagesOf(const form1& window, const StoredForm& stored, const QString& context) {
    for (const StoredControl& control : stored.controls) {
        const auto* strip =
            qobject_cast<const safetabs*>(window.Controls().Find(control.container));
        if (!strip) continue;
        QWidget* widget = window.Controls().Find(control.name);
        const int tab = control.code >= 1000 ? control.code - 1000 : 0;
        const int home = control.code >= 1000 ? control.place.y() - TabCodes::kParkOffsetTwips
                                              : control.place.y();
        const bool shown = tab == strip->activeTab();
        ASSERT_EQ(UserControl::TopOf(widget), shown ? home : home + TabCodes::kParkOffsetTwips)
            << control.name.toStdString() << " after " << context.toStdString();
        ASSERT_EQ(UserControl::WhatsThisHelpIDOf(widget),
                  shown ? 0 : 1000 + tab - strip->activeTab())
            << control.name.toStdString() << " after " << context.toStdString();
    }
}

TEST_F(WindowSequencesTest, PagesComeBackAfterAnySequenceOfTabClicks) {
    const StoredForm stored = StoredForm::FromResource(QStringLiteral("form1"));
    QHash<QWidget*, QRect> start;
    for (const StoredControl& control : stored.controls)
        start.insert(window->Controls().Find(control.name),
                     window->Controls().Find(control.name)->geometry());

    // The sequences a user reported, then a few hundred random switches on both strips.
    const QList<QPair<int, int>> reported = {{1, 1}, {1, 2}, {1, 0}, {1, 2}, {1, 1},
                                             {1, 0}, {0, 1}, {0, 2}, {0, 0}};
    QList<QPair<int, int>> clicks = reported;  // {strip, tab}
    QRandomGenerator random(18);
    for (int i = 0; i < 300; ++i)
        clicks.append({int(random.bounded(2)), int(random.bounded(4))});
    QString path;
    for (const auto& [which, tab] : clicks) {
        // The inner strip can only be clicked while the outer strip shows it.
        if (which == 1 && window->safetabs1->activeTab() != 0) continue;
        safetabs* strip = which == 0 ? window->safetabs1 : window->safetabs2;
        if (tab >= strip->TabCount()) continue;
        ClickTab(strip, tab);
        path += QStringLiteral(" %1:%2").arg(which).arg(tab);
        ASSERT_EQ(strip->activeTab(), tab) << path.toStdString();
        ExpectPagesOf(*window, stored, path);
        if (window->safetabs1->activeTab() != 0 || window->safetabs2->activeTab() != 0) continue;
        for (auto it = start.cbegin(); it != start.cend(); ++it)
            ASSERT_EQ(it.key()->geometry(), it.value())
                << it.key()->objectName().toStdString() << " after" << path.toStdString();
    }
    EXPECT_TRUE(messages.records().isEmpty());
}

// Any row of the link list follows one link, also when the next section has fewer links and
// the clicked row goes with the refill: the chain moves one step per click.
TEST_F(WindowSequencesTest, EveryLinkRowClickFollowsOneLink) {
    ClickTab(window->safetabs2, 1);
    const QString script = QStringLiteral(
        "[@main]\r\n<to s1/@s1>\\<a/@main>\\<b/@main>\r\n"
        "[@s1]\r\n<to s2/@s2>\r\n"
        "[@s2]\r\n<to s3/@s3>\\<c/@main>\\<d/@main>\r\n"
        "[@s3]\r\n<to main/@main>");
    QSignalSpy clicks(window->List3, &ListBox::Click);
    for (int row = 0; row < 3; ++row) {
        window->Text2->SetText(script);
        ASSERT_EQ(window->List3->List(0), "to s1");
        clicks.clear();
        ClickRow(window->List3, row);
        EXPECT_EQ(clicks.count(), 1) << "row " << row;
        EXPECT_EQ(window->List3->List(0), "to s2") << "row " << row;
        ClickRow(window->List3, 0);
        EXPECT_EQ(window->List3->List(0), "to s3") << "row " << row;
        ClickRow(window->List3, row);
        EXPECT_EQ(window->List3->List(0), "to main") << "row " << row;
        EXPECT_EQ(clicks.count(), 3) << "row " << row;
    }
}

TEST_F(WindowSequencesTest, EverySectionRowClickDrawsThatSection) {
    ClickTab(window->safetabs2, 2);
    window->Text3->SetText(QStringLiteral("[@main]\r\nm\r\n[@a]\r\na\r\n[@b]\r\nb\r\n[@c]\r\nc"));
    QSignalSpy clicks(window->List2, &ListBox::Click);
    for (int row : {2, 0, 3, 1, 1}) {
        clicks.clear();
        ClickRow(window->List2, row);
        EXPECT_EQ(clicks.count(), 1) << "row " << row;
        EXPECT_EQ(window->List2->ListIndex(), row);
    }
}

// The title button straight after a tab: the strip holds the capture while the pointer is on
// it, and hands the pointer over when it lets go.
TEST_F(WindowSequencesTest, ButtonClickedStraightAfterATabWorks) {
    ClickTab(window->safetabs1, 1);
    ASSERT_EQ(window->safetabs1->activeTab(), 1);
    window->Text5->SetText(QStringLiteral("称号\\一"));
    UserInput::Click(window->xButton3);
    EXPECT_EQ(window->Label14->Caption(), QStringLiteral("称号\r\n一\r\n"));
}

}  // namespace

/*
 * Tests for ListBox. The fixture builds a shown, active window holding a line edit and a four-row
 * list, focuses the edit, and spies on the list's Click signal. The tests then drive the list by
 * tab focus, window switching, mouse clicks on row centres, keys and program calls, and check
 * ListIndex and the running click count. A last test, without the fixture, checks that an
 * ItemAdded listener stops hearing once its connection handle is disconnected.
 */
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "ListBox.h"
#include "WindowSwitch.h"

namespace {

// A shown window with an edit box and a list of four rows, the edit box focused.
class ListBoxTest : public testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        edit = new QLineEdit(&window);
        list = new ListBox(&window);
        layout->addWidget(edit);
        layout->addWidget(list);
        for (const char* row : {"a", "b", "c", "d"})
            list->AddItem(QString::fromLatin1(row));
        window.show();
        window.activateWindow();
        // An ASSERT inside SetUp ends the test at once, so no test runs its checks in a window
        // that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        // The spy is made after the rows are added and the edit is focused, so it counts only
        // clicks the test itself causes.
        clicks = std::make_unique<QSignalSpy>(list, &ListBox::Click);
    }
    // visualItemRect is in viewport coordinates, so the mouse events go to the viewport rather
    // than to the list widget.
    QPoint RowCentre(int row) const { return list->visualItemRect(list->item(row)).center(); }
    void MouseClick(Qt::MouseButton button, int row) {
        QTest::mouseClick(list->viewport(), button, {}, RowCentre(row));
    }

    QWidget window;
    QLineEdit* edit = nullptr;
    ListBox* list = nullptr;
    std::unique_ptr<QSignalSpy> clicks;
};

TEST_F(ListBoxTest, FocusAndWindowActivationSelectNothing) {
    QTest::keyClick(edit, Qt::Key_Tab);  // into the list: its first row gets the focus frame
    ASSERT_TRUE(list->hasFocus());
    // Neither the tab into the list nor the window losing and regaining activation may select a
    // row or raise Click.
    ASSERT_TRUE(SwitchAwayAndBack(window));
    EXPECT_EQ(clicks->count(), 0);
    EXPECT_EQ(list->ListIndex(), -1);
}

TEST_F(ListBoxTest, LeftClicksSelectAndClickEvenOnTheSelectedRow) {
    MouseClick(Qt::LeftButton, 1);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(clicks->count(), 1);
    MouseClick(Qt::LeftButton, 1);
    EXPECT_EQ(clicks->count(), 2);
    MouseClick(Qt::LeftButton, 3);
    EXPECT_EQ(list->ListIndex(), 3);
    EXPECT_EQ(clicks->count(), 3);
}

TEST_F(ListBoxTest, OtherButtonsSelectNothing) {
    MouseClick(Qt::LeftButton, 0);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        MouseClick(button, 2);
        // Single and double clicks with the right and middle buttons on row 2 leave the selection
        // on row 0 and the count at the first left click's 1.
        QTest::mouseDClick(list->viewport(), button, {}, RowCentre(2));
    }
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(clicks->count(), 1);
    EXPECT_TRUE(list->hasFocus());
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndClickOncePerChange) {
    MouseClick(Qt::LeftButton, 0);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
        // The click counts are cumulative: End from row 2 reaches row 3 with count 4, and the
        // following Down stays on row 3, leaving the count at 4.
        int clicks;  // in all, the mouse click included
    } steps[] = {
        {Qt::Key_Down, Qt::NoModifier, 1, 2},
        {Qt::Key_Down, Qt::ControlModifier, 2, 3},  // Ctrl moves the selection, not only the focus
        {Qt::Key_End, Qt::NoModifier, 3, 4},
        {Qt::Key_Down, Qt::NoModifier, 3, 4},  // already on the last row: no change, no click
        {Qt::Key_Home, Qt::ControlModifier, 0, 5},
    };
    for (const auto& step : steps) {
        QTest::keyClick(list, step.key, step.modifiers);
        EXPECT_EQ(list->ListIndex(), step.row) << step.key;
        EXPECT_EQ(list->currentRow(), step.row) << step.key;
        EXPECT_TRUE(list->item(step.row)->isSelected()) << step.key;  // highlighted as well
        EXPECT_EQ(clicks->count(), step.clicks) << step.key;
    }
}

TEST_F(ListBoxTest, ProgramSelectionClicksAndClearingDoesNot) {
    list->SetListIndex(2);
    EXPECT_EQ(clicks->count(), 1);
    list->ClickRow(2);  // a click on the selected row still clicks
    EXPECT_EQ(clicks->count(), 2);
    // After Clear, a new row plus focus must still select nothing, so ListIndex stays -1 and the
    // count stays 2.
    list->Clear();
    EXPECT_EQ(list->ListIndex(), -1);
    list->AddItem(QStringLiteral("x"));
    list->setFocus();
    EXPECT_EQ(clicks->count(), 2);
    EXPECT_EQ(list->ListIndex(), -1);
}

}  // namespace

namespace {

TEST(ListBoxListeners, ComeAndGoByConnectionHandle) {
    ListBox list;
    QStringList added;
    QMetaObject::Connection connection = QObject::connect(
        &list, &ListBox::ItemAdded, [&added](const QString& row) { added << row; });
    list.AddItem(QStringLiteral("a"));
    QObject::disconnect(connection);
    list.AddItem(QStringLiteral("b"));
    EXPECT_EQ(added, QStringList{QStringLiteral("a")});
}

}  // namespace

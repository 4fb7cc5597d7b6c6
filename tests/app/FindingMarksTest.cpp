#include "FindingMarks.h"

#include <gtest/gtest.h>
#include <QMutex>
#include <QTest>
#include <QThread>

#include "ColorListMod.h"
#include "EditorColors.h"
#include "FontSetup.h"
#include "MessageBoxRecorder.h"
#include "TextBox.h"
#include "form1.h"

namespace {

bool WaitForShown(FindingMarks* marks) {
    bool shown = false;
    const QMetaObject::Connection c =
        QObject::connect(marks, &FindingMarks::Shown, [&shown] { shown = true; });
    const bool ok = QTest::qWaitFor([&shown] { return shown; }, 5000);
    QObject::disconnect(c);
    return ok;
}

struct Mark {
    int start, end;
    QTextCharFormat::UnderlineStyle style;
};

QList<Mark> MarksOf(const TextBox* editor) {
    QList<Mark> marks;
    for (const QTextEdit::ExtraSelection& s : editor->findChild<FindingMarks*>()->Marks())
        marks.append(
            {s.cursor.selectionStart(), s.cursor.selectionEnd(), s.format.underlineStyle()});
    return marks;
}

class FindingMarksTest : public testing::Test {
protected:
    void SetUp() override {
        FontSetup::Install();
        ColorListMod::FillColorPalette();
    }
    MessageBoxRecorder m_messages;
};

// In the window: a link to a missing section is underlined where it is, the pointer shows its
// message and rule, F8 and Shift+F8 go to it, and the mark goes once the section is there.
TEST_F(FindingMarksTest, UnderlineFollowsTheFaultInTheWindow) {
    form1 window(false);
    TextBox* editor = window.Text1;
    auto* marks = editor->findChild<FindingMarks*>();
    ASSERT_TRUE(marks);
    editor->SetText("[@main]\r\nhi <go/@far> and <back/@main>\r\n<x/@gone>");
    ASSERT_TRUE(WaitForShown(marks));
    ASSERT_EQ(MarksOf(editor).size(), 2);
    EXPECT_EQ(MarksOf(editor)[0].start, 11);  // the "<" of the first link
    EXPECT_EQ(MarksOf(editor)[0].end, 20);
    EXPECT_EQ(MarksOf(editor)[0].style, QTextCharFormat::WaveUnderline);
    // The wave is drawn under the link in the error colour, whatever the font leaves room for.
    QTextCursor at(editor->document());
    at.setPosition(11);
    const QRect link = editor->cursorRect(at);
    const QImage shown = editor->viewport()->grab().toImage();
    int wave = 0;
    for (int y = link.bottom() - 3; y <= link.bottom() + 1; ++y)
        for (int x = link.left(); x < link.left() + 40; ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) == (EditorColors::kError & 0xFFFFFF)) ++wave;
    EXPECT_GT(wave, 10);
    EXPECT_TRUE(marks->ToolTipAt(15).endsWith("[missing-label]"));
    EXPECT_EQ(marks->ToolTipAt(8), "");

    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_F8);
    EXPECT_EQ(editor->textCursor().position(), 11);
    QTest::keyClick(editor, Qt::Key_F8);
    EXPECT_EQ(editor->textCursor().position(), MarksOf(editor)[1].start);
    QTest::keyClick(editor, Qt::Key_F8);  // round to the first
    EXPECT_EQ(editor->textCursor().position(), 11);
    QTest::keyClick(editor, Qt::Key_F8, Qt::ShiftModifier);  // and back round to the last
    EXPECT_EQ(editor->textCursor().position(), MarksOf(editor)[1].start);

    // Fixed by typing the missing label at the end.
    editor->moveCursor(QTextCursor::End);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "[@far]");
    ASSERT_TRUE(WaitForShown(marks));
    ASSERT_EQ(MarksOf(editor).size(), 1);
    EXPECT_NE(MarksOf(editor)[0].start, 11);
    EXPECT_TRUE(m_messages.records().isEmpty());  // the preview's own messages are unchanged
}

// Edits made while a check runs are gathered into one next check; the result they overtook is
// never shown.
TEST_F(FindingMarksTest, ChecksCoalesceAndStaleResultsAreDropped) {
    QMutex mutex;
    QStringList checked;
    const FindingSource slow = [&](const QString& text, CheckPane) {
        {
            const QMutexLocker lock(&mutex);
            checked << text;
        }
        QThread::msleep(100);
        return QList<ScriptFinding>{{1, 1, 1, ScriptFinding::Severity::Note, "r", text}};
    };
    TextBox editor;
    editor.SetText("a");
    auto* marks = new FindingMarks(&editor, CheckPane::Classic, slow);
    int shown = 0;
    QObject::connect(marks, &FindingMarks::Shown, [&shown] { ++shown; });
    ASSERT_TRUE(QTest::qWaitFor([&] {  // the first check is running
        const QMutexLocker lock(&mutex);
        return !checked.isEmpty();
    }));
    editor.SetText("b");
    editor.SetText("c");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown > 0; }, 5000));
    QTest::qWait(150);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(marks->Findings().size(), 1);
    EXPECT_EQ(marks->Findings()[0].message, "c");
    const QMutexLocker lock(&mutex);
    EXPECT_EQ(checked, (QStringList{"a", "c"}));
}

}  // namespace

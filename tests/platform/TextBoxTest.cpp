#include <gtest/gtest.h>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <memory>

#include "TextBox.h"

namespace {

TEST(TextBox, ProgramWritesReadBackExactly) {
    TextBox box;
    QSignalSpy changes(&box, &TextBox::Change);
    for (const QString& text : {QString("a\r\nb"), QString("lone\rcr"), QString("lone\nlf"),
                                QString("\r\n\r\n"), QString("end\r"), QString("\u2029x\u2028"),
                                QString("a\uFDD0b\uFDD1c"), QString("中文\r\n"), QString()}) {
        box.SetText(text);
        EXPECT_EQ(box.Text(), text);
    }
    EXPECT_EQ(changes.count(), 9);  // every write raises Change, even an unchanged one
}

TEST(TextBox, TextStopsAtNul) {
    TextBox box;
    box.SetText(QStringLiteral("abc") + QChar(0) + QStringLiteral("def"));
    EXPECT_EQ(box.Text(), "abc");
}

TEST(TextBox, UserEditsKeepCrLfAndLoneBreaks) {
    TextBox box;
    box.SetText("a\rb\r\nc\nd");
    QSignalSpy changes(&box, &TextBox::Change);
    box.setFocus();
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, "e");
    EXPECT_EQ(box.Text(), "a\rb\r\nc\nd\r\ne");
    box.moveCursor(QTextCursor::Start);
    QTest::keyClick(&box, Qt::Key_Delete);  // removes "a"
    QTest::keyClick(&box, Qt::Key_Delete);  // removes the lone CR
    EXPECT_EQ(box.Text(), "b\r\nc\nd\r\ne");
    box.moveCursor(QTextCursor::EndOfBlock);
    QTest::keyClick(&box, Qt::Key_Delete);  // joins the first two lines
    EXPECT_EQ(box.Text(), "bc\nd\r\ne");
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);  // a plain line break too
    EXPECT_EQ(box.Text(), "b\r\nc\nd\r\ne");
    EXPECT_EQ(changes.count(), 6);
}

// Random edits through the document, including select-all replacement, undo, redo and paste,
// keep the text equal to what is shown, also where lone CR, LF and U+2028 meet.
TEST(TextBox, RandomEditsStayInStepWithTheDocument) {
    TextBox box;
    box.SetText(QStringLiteral("one\r\ntwo\rthree\nfour\u2028\r\n\r\nx\n"));
    QRandomGenerator random(7);
    const QStringList inserts = {"x", "\n", "ab\ncd", "", "中", "\n\n"};
    const QStringList pastes = {"\r", "\n", "\u2028", "a\r\nb", "\r\r\n", "p\nq"};
    for (int step = 0; step < 600; ++step) {
        QTextCursor cursor(box.document());
        const int size = box.document()->characterCount() - 1;
        cursor.setPosition(random.bounded(size + 1));
        cursor.setPosition(random.bounded(size + 1), QTextCursor::KeepAnchor);
        switch (random.bounded(7)) {
            case 0:
                box.undo();
                break;
            case 1:
                box.redo();
                break;
            case 2:
                cursor.select(QTextCursor::Document);
                cursor.insertText(inserts[random.bounded(inserts.size())]);
                break;
            case 3: {
                box.setTextCursor(cursor);
                QMimeData data;
                data.setText(pastes[random.bounded(pastes.size())]);
                box.insertFromMimeData(&data);
                break;
            }
            case 4: {
                // Copy a stretch and paste it elsewhere, as the clipboard would.
                box.setTextCursor(cursor);
                std::unique_ptr<QMimeData> copied(box.createMimeDataFromSelection());
                cursor.setPosition(random.bounded(size + 1));
                box.setTextCursor(cursor);
                box.insertFromMimeData(copied.get());
                break;
            }
            default:
                cursor.insertText(inserts[random.bounded(inserts.size())]);
        }
        ASSERT_EQ(TextBox::FromDisplay(box.document()->toRawText()), box.Text()) << "step " << step;
    }
}

// The faults a close read found: undo brings a lone CR back as itself, a copy holds the
// characters and not their symbols, and a CR that comes to stand before an LF stays two
// characters, so later edits land where they are made.
TEST(TextBox, LoneLineEndsSurviveUndoCopyAndJoining) {
    TextBox box;
    box.SetText(QStringLiteral("a\rb\r\nc"));
    QTextCursor cursor(box.document());
    cursor.setPosition(2);
    box.setTextCursor(cursor);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), QStringLiteral("ab\r\nc"));
    box.undo();
    EXPECT_EQ(box.Text(), QStringLiteral("a\rb\r\nc"));

    box.selectAll();
    std::unique_ptr<QMimeData> copied(box.createMimeDataFromSelection());
    EXPECT_EQ(copied->text(), QStringLiteral("a\rb\r\nc"));
    box.moveCursor(QTextCursor::End);
    box.insertFromMimeData(copied.get());
    EXPECT_EQ(box.Text(), QStringLiteral("a\rb\r\nca\rb\r\nc"));

    box.SetText(QStringLiteral("\rx\nABC"));
    cursor = QTextCursor(box.document());
    cursor.setPosition(1);
    cursor.deleteChar();  // the x: CR and LF now stand side by side
    EXPECT_EQ(box.Text(), QStringLiteral("\r\nABC"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("D"));
    cursor.setPosition(3);
    cursor.deleteChar();  // the B
    EXPECT_EQ(box.Text(), QStringLiteral("\r\nACD"));
    EXPECT_EQ(TextBox::FromDisplay(box.document()->toRawText()), box.Text());
}

// Text from other programs ends its lines in LF: each becomes a line break, so a long paste
// is many short lines rather than one line of symbols.
TEST(TextBox, PastedAndDroppedLfLinesBecomeLines) {
    const struct {
        const char* pasted;
        const char* text;
    } cases[] = {{"a\nb", "a\r\nb"},
                 {"a\r\nb", "a\r\nb"},
                 {"a\r\r\nb\n", "a\r\r\nb\r\n"},
                 {"a\rb", "a\rb"},
                 {"\n\n", "\r\n\r\n"}};
    for (const auto& [pasted, text] : cases) {
        TextBox box;
        QMimeData data;
        data.setText(QString::fromUtf8(pasted));
        box.insertFromMimeData(&data);
        EXPECT_EQ(box.Text(), QString::fromUtf8(text)) << pasted;
    }
    TextBox box;
    QMimeData withNul;
    withNul.setText(QStringLiteral("x") + QChar(0) + QStringLiteral("y"));
    box.insertFromMimeData(&withNul);
    EXPECT_EQ(box.Text(), QStringLiteral("x"));
    box.SetText(QString());
    QString lines;
    for (int i = 0; i < 50000; ++i)
        lines += QStringLiteral("line %1\n").arg(i);
    QMimeData data;
    data.setText(lines);
    box.insertFromMimeData(&data);
    EXPECT_EQ(box.document()->blockCount(), 50001);
}

}  // namespace

namespace {

QString Shown(const TextBox& box) {
    QString shown = box.document()->toRawText();
    shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return shown;
}

// A long text shows its first lines at once and the rest from the event loop; edits made in
// between, and undo, keep the text and the document in step.
TEST(TextBox, LongTextArrivesInSlicesAndEditsMeanwhileStayInStep) {
    QString text;
    for (int i = 0; i < 6000; ++i)
        text += QStringLiteral("line %1\r\n").arg(i);
    text += QStringLiteral("lone\rend");
    TextBox box;
    QSignalSpy changes(&box, &TextBox::Change);
    box.SetText(text);
    EXPECT_EQ(box.Text(), text);
    EXPECT_EQ(changes.count(), 1);
    ASSERT_TRUE(box.IsLoading());
    EXPECT_LT(box.document()->blockCount(), 6000);

    QTextCursor cursor(box.document());
    cursor.insertText(QStringLiteral("head\n"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("tail"));  // the end of what is shown so far
    box.undo();  // while loading there is nothing to undo: no slice can be taken back
    QString expected = text;
    expected.prepend(QStringLiteral("head\r\n"));
    expected.replace(QStringLiteral("line 1000\r\n"), QStringLiteral("tailline 1000\r\n"));
    EXPECT_EQ(box.Text(), expected);

    QTRY_VERIFY(!box.IsLoading());
    EXPECT_EQ(Shown(box), TextBox::ToDisplay(box.Text()));
    EXPECT_EQ(box.document()->blockCount(), 6002);
    EXPECT_EQ(changes.count(), 3);  // the two edits; loading raises nothing

    // Once whole, edits are undoable again; so they are after a short text replaced a long one
    // that was still arriving.
    box.moveCursor(QTextCursor::End);
    box.insertPlainText(QStringLiteral("!"));
    box.undo();
    EXPECT_EQ(box.Text(), expected);
    box.SetText(text);
    ASSERT_TRUE(box.IsLoading());
    box.SetText(QStringLiteral("short"));
    box.moveCursor(QTextCursor::End);
    box.insertPlainText(QStringLiteral("!"));
    box.undo();
    EXPECT_EQ(box.Text(), QStringLiteral("short"));
    EXPECT_FALSE(box.IsLoading());
}

}  // namespace

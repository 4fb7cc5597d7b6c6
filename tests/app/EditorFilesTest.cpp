#include <gtest/gtest.h>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "Clock.h"
#include "CodePage.h"
#include "ColorListMod.h"
#include "FileDialogStub.h"
#include "FontSetup.h"
#include "ListBox.h"
#include "LoadedForm.h"
#include "MessageBoxRecorder.h"
#include "TextBox.h"
#include "form1.h"
#include "safetabs.h"

namespace {

using Answer = MessageBox::Answer;

// The whole window, shown and active, with files in a temporary folder and the dialogs answered
// by stand-ins.
class EditorFilesTest : public testing::Test {
protected:
    void SetUp() override {
        FontSetup::Install();
        ColorListMod::FillColorPalette();
        Clock::UseManualTime(1000);
        ASSERT_TRUE(m_dir.isValid());
        m_window = std::make_unique<form1>(false);
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }
    void TearDown() override {
        m_window.reset();
        Clock::UseSystemTime();
    }

    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QString Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? CodePage::ToUnicode(file.readAll()) : "<none>";
    }
    // What a user does: types into the editor.
    static void Type(TextBox* editor, const char* text) {
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, text);
    }
    void ShowTab(int outer, int inner) {
        m_window->safetabs1->SetActiveTab(outer);
        m_window->safetabs2->SetActiveTab(inner);
    }
    void Press(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(),
                        key, Qt::ControlModifier);
    }
    void Click(const char* button) {
        QWidget* control = m_window->Controls().Find(QString::fromLatin1(button));
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
    static QMimeData* Files(const QStringList& paths) {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        return data;
    }
    // A drag of the files onto the editor, dropped in its middle; false if it was refused.
    static bool Drop(TextBox* editor, const QStringList& paths) {
        const std::unique_ptr<QMimeData> data(Files(paths));
        const QPoint at = editor->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(editor->viewport(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(editor->viewport(), &drop);
        QCoreApplication::processEvents();
        return true;
    }

    QTemporaryDir m_dir;
    MessageBoxRecorder m_messages;
    std::unique_ptr<form1> m_window;
};

TEST_F(EditorFilesTest, ClosingAsksAboutTheChangedFileEditorsByTheirTabs) {
    form1& w = *m_window;
    Type(w.Text6, "x");  // the task editors have no file: never asked about
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(m_messages.records().isEmpty());

    w.show();
    Type(w.Text1, "a");
    Type(w.Text4, "b");
    m_messages.QueueAnswers({Answer::Cancel});
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(m_messages.records().size(), 1);
    const MessageBox::Record question = m_messages.records()[0];
    EXPECT_EQ(question.buttons, MessageBox::Buttons::SaveDiscardCancel);
    EXPECT_EQ(question.caption, "Veltrane");
    EXPECT_TRUE(question.text.contains("传统对话框、Notice公告")) << question.text.toStdString();
    EXPECT_FALSE(question.text.contains("龙版对话框"));

    // Save: each changed editor through its own save dialog; one not written keeps the window.
    m_messages.clear();
    m_messages.QueueAnswers({Answer::Save});
    {
        const FileDialogStub dialogs({Path("one.txt")});  // the second dialog is cancelled
        EXPECT_FALSE(w.close());
        EXPECT_EQ(dialogs.requests().size(), 2);
    }
    EXPECT_EQ(Read(Path("one.txt")), "a\r\n");
    EXPECT_EQ(m_messages.texts().last(), "确定取消保存？");

    // The saved editor is no longer asked about.
    m_messages.clear();
    m_messages.QueueAnswers({Answer::Save});
    {
        const FileDialogStub dialogs({Path("four.txt")});
        EXPECT_TRUE(w.close());
    }
    EXPECT_TRUE(m_messages.records()[0].text.contains("Notice公告"));
    EXPECT_FALSE(m_messages.records()[0].text.contains("传统对话框"));
    EXPECT_EQ(Read(Path("four.txt")), "b\r\n");

    w.show();
    Type(w.Text3, "c");
    m_messages.QueueAnswers({Answer::Discard});
    EXPECT_TRUE(w.close());
    EXPECT_EQ(w.Text3->Text(), "c");
}

TEST_F(EditorFilesTest, OpeningIntoAChangedEditorAsksFirst) {
    form1& w = *m_window;
    ShowTab(0, 1);
    Write(Path("in.txt"), "[@main]\r\nfile");
    {
        // Unchanged: opened without a question, and what was opened counts as unchanged.
        const FileDialogStub dialogs({Path("in.txt")});
        Click("YCommand5");
    }
    EXPECT_EQ(w.Text2->Text(), "[@main]\r\nfile");
    EXPECT_TRUE(m_messages.records().isEmpty());

    const struct {
        Answer answer;
        QStringList dialogAnswers;
        QList<bool> dialogs;  // save flag of each dialog shown
        bool opened;
    } cases[] = {
        {Answer::Cancel, {}, {}, false},
        {Answer::Discard, {Path("in.txt")}, {false}, true},
        {Answer::Save, {Path("saved.txt"), Path("in.txt")}, {true, false}, true},
        {Answer::Save, {}, {true}, false},  // the save is cancelled: nothing is opened
    };
    for (const auto& c : cases) {
        w.Text2->SetText("[@main]\r\nfile");
        Type(w.Text2, "!");
        m_messages.clear();
        m_messages.QueueAnswers({c.answer});
        const FileDialogStub dialogs(c.dialogAnswers);
        Click("YCommand5");
        ASSERT_GE(m_messages.records().size(), 1);
        EXPECT_TRUE(m_messages.records()[0].text.contains("龙版对话框"));
        QList<bool> shown;
        for (const FileDialog::Request& request : dialogs.requests())
            shown << request.save;
        EXPECT_EQ(shown, c.dialogs) << int(c.answer);
        EXPECT_EQ(w.Text2->Text(), c.opened ? "[@main]\r\nfile" : "[@main]\r\nfile!");
    }
    EXPECT_EQ(Read(Path("saved.txt")), "[@main]\r\nfile!\r\n");
}

// Ctrl+O and Ctrl+S act on the editor of the visible tab, as its buttons do; tabs without file
// buttons ignore them.
TEST_F(EditorFilesTest, ShortcutsRunTheFileActionsOfTheVisibleTab) {
    form1& w = *m_window;
    const struct {
        int outer, inner;
        TextBox* editor;
    } tabs[] = {{0, 0, w.Text1}, {0, 1, w.Text2}, {0, 2, w.Text3},
                {0, 3, nullptr}, {1, 0, nullptr}, {2, 0, w.Text4}};
    Write(Path("in.txt"), "opened");
    for (const auto& [outer, inner, editor] : tabs) {
        ShowTab(outer, inner);
        w.setFocus();
        {
            const FileDialogStub dialogs({Path("in.txt")});
            Press(Qt::Key_O);
            EXPECT_EQ(dialogs.requests().size(), editor ? 1 : 0) << outer << inner;
        }
        if (!editor) continue;
        EXPECT_EQ(editor->Text(), "opened");
        editor->setFocus();  // the keys work from inside the editor too
        Type(editor, "+");
        {
            const FileDialogStub dialogs({Path("out.txt")});
            Press(Qt::Key_S);
            ASSERT_EQ(dialogs.requests().size(), 1);
            EXPECT_TRUE(dialogs.requests()[0].save);
        }
        EXPECT_EQ(Read(Path("out.txt")), "opened+\r\n");
    }
    EXPECT_TRUE(m_messages.records().isEmpty());
    EXPECT_EQ(w.Text5->Text(), "");
    EXPECT_EQ(w.Text6->Text(), "");
}

// A dropped file opens as the open action reads it: GBK, a lone LF as a line end.
TEST_F(EditorFilesTest, DroppedFileOpensIntoTheEditorAsTheOpenActionReadsIt) {
    form1& w = *m_window;
    ShowTab(0, 2);
    Write(Path("lf.txt"), "[@main]\n\xD6\xD0\xCE\xC4\n<a/@main>\r\n");  // 中文
    ASSERT_TRUE(Drop(w.Text3, {Path("lf.txt")}));
    EXPECT_EQ(w.Text3->Text(), "[@main]\r\n中文\r\n<a/@main>\r\n");
    EXPECT_EQ(w.List2->ListCount(), 1);  // previewed at once
    EXPECT_TRUE(m_messages.records().isEmpty());

    // Changed: the open's question first.
    Type(w.Text3, "x");
    m_messages.QueueAnswers({Answer::Cancel});
    ASSERT_TRUE(Drop(w.Text3, {Path("lf.txt")}));
    EXPECT_EQ(m_messages.records().size(), 1);
    EXPECT_TRUE(w.Text3->Text().endsWith("x"));

    // Not one file: refused, nothing inserted.
    Write(Path("two.txt"), "2");
    const QString before = w.Text4->Text();
    EXPECT_FALSE(Drop(w.Text4, {Path("lf.txt"), Path("two.txt")}));
    EXPECT_FALSE(Drop(w.Text4, {m_dir.path()}));
    EXPECT_EQ(w.Text4->Text(), before);
}

}  // namespace

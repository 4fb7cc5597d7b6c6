/*
 * Connects the editors' open and save buttons to the file dialog and to TextFile's ANSI reads and
 * writes. Opening is split into choosing a path and reading it, so a dropped file can skip the
 * dialog.
 */
#include "FileActions.h"

#include "FileDialog.h"
#include "MessageBox.h"
#include "TextBox.h"
#include "TextFile.h"

bool OpenIntoEditor(TextBox& editor) {
    const QString path =
        FileDialog::Show(editor.window(), false, QStringLiteral("请选择文件"),
                         QStringLiteral("文本文件 (*.txt)|*.txt|所有文件 (*.*)|*.*"), {}, {}, {});
    // A cancelled dialog is left to OpenFileIntoEditor to end without touching the editor.
    return OpenFileIntoEditor(editor, path);
}

bool OpenFileIntoEditor(TextBox& editor, const QString& path) {
    const std::optional<QString> text = TextFile::OpenAnsiDocument(path);
    if (!text) return false;
    // The editor changes only after the whole file has been read.
    editor.SetText(*text);
    return true;
}

bool SaveFromEditor(TextBox& editor) {
    const QString path =
        FileDialog::Show(editor.window(), true, QStringLiteral("保存文件到"),
                         QStringLiteral("*.txt"), QStringLiteral("未命名.txt"), {}, {});
    // A cancelled dialog also ends here, like a failed write, and gets the same prompt.
    if (TextFile::WriteAnsiLine(path, editor.Text())) return true;
    MessageBox::Show(QStringLiteral("确定取消保存？"));
    return false;
}

/*
 * Keeps, for each watched editor, the text last known to match its file, and asks before that text
 * is replaced or the window closes. Open, OpenFile and Save refresh that text only after their
 * file action succeeds. MayDiscard gathers the changed editors, asks once, and on Save writes each
 * in turn.
 */
#include "EditorGuard.h"

#include "FileActions.h"
#include "MessageBox.h"
#include "TextBox.h"

void EditorGuard::Watch(TextBox* editor, const QString& name) {
    // The baseline is the text at the moment of watching, so an editor counts as unchanged until
    // it is edited.
    m_editors.append({editor, name, editor->Text()});
}

EditorGuard::Watched* EditorGuard::Find(const TextBox* editor) {
    for (Watched& watched : m_editors)
        if (watched.editor == editor) return &watched;
    return nullptr;
}

const EditorGuard::Watched* EditorGuard::Find(const TextBox* editor) const {
    // Reuses the lookup of the non-const overload, which only reads.
    return const_cast<EditorGuard*>(this)->Find(editor);
}

bool EditorGuard::IsChanged(const TextBox* editor) const {
    const Watched* watched = Find(editor);
    // An unwatched editor counts as unchanged, so MayDiscard never asks about it.
    return watched && watched->editor->Text() != watched->saved;
}

bool EditorGuard::MayDiscard(const QList<TextBox*>& editors, const QString& when) {
    QList<TextBox*> changed;
    QStringList names;
    for (TextBox* editor : editors) {
        if (!IsChanged(editor)) continue;
        changed.append(editor);
        names.append(Find(editor)->name);
    }
    // Nothing changed: no question, and the caller goes on.
    if (changed.isEmpty()) return true;
    // The names are joined with "、", and when (e.g. "关闭前") fills the second slot.
    const QString question = QStringLiteral("以下编辑区的内容已修改，尚未保存：%1。\n%2是否保存？")
                                 .arg(names.join(QStringLiteral("、")), when);
    switch (MessageBox::AskSave(question)) {
        case MessageBox::Answer::Discard:
            return true;
        case MessageBox::Answer::Save:
            // Each with its own save dialog; the first that is not written stops everything.
            for (TextBox* editor : changed)
                if (!Save(editor)) return false;
            return true;
        // Any other answer cancels the whole action.
        default:
            return false;
    }
}

bool EditorGuard::MayClose() {
    QList<TextBox*> editors;
    for (const Watched& watched : m_editors)
        editors.append(watched.editor);
    return MayDiscard(editors, QStringLiteral("关闭前"));
}

void EditorGuard::Open(TextBox* editor) {
    if (!MayDiscard({editor}, QStringLiteral("打开文件前"))) return;
    if (!OpenIntoEditor(*editor)) return;
    // An unwatched editor still opens its file; only a watched one gets a new baseline.
    if (Watched* watched = Find(editor)) watched->saved = editor->Text();
}

void EditorGuard::OpenFile(TextBox* editor, const QString& path) {
    if (!MayDiscard({editor}, QStringLiteral("打开文件前"))) return;
    if (!OpenFileIntoEditor(*editor, path)) return;
    if (Watched* watched = Find(editor)) watched->saved = editor->Text();
}

bool EditorGuard::Save(TextBox* editor) {
    if (!SaveFromEditor(*editor)) return false;
    // The baseline moves only after a successful write, so a failed save leaves the editor
    // changed.
    if (Watched* watched = Find(editor)) watched->saved = editor->Text();
    return true;
}

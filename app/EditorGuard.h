#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TextBox;

// Keeps the edits of the editors that have open and save buttons from being lost. It notes each
// editor's text after start-up, after its last open and after its last save; before the window
// closes, or before a file replaces an editor's changed text, it asks whether to save first.
// The open and save actions of those editors go through it, so it knows what is on disk.
class EditorGuard {
public:
    // Starts watching an editor from its current text; name is how questions call it (the
    // caption of its tab).
    void Watch(TextBox* editor, const QString& name);

    // True when the editor's text differs from the one last opened, saved or started with.
    bool IsChanged(const TextBox* editor) const;

    // The open action (file dialog), after the question if the editor is changed. A cancelled
    // question or a cancelled or failed save leaves the editor as it was.
    void Open(TextBox* editor);
    // The same for a file already chosen (dropped on the editor).
    void OpenFile(TextBox* editor, const QString& path);
    // The save action; true when the file was written.
    bool Save(TextBox* editor);

    // Asks about every changed editor at once; true when the window may close.
    bool MayClose();

private:
    struct Watched {
        TextBox* editor;
        QString name;
        QString saved;
    };
    Watched* Find(const TextBox* editor);
    const Watched* Find(const TextBox* editor) const;
    // Asks about the changed ones among editors and saves them if told to; true to go on.
    bool MayDiscard(const QList<TextBox*>& editors, const QString& when);

    QList<Watched> m_editors;
};

#pragma once

#include <QObject>
#include <QString>

class QMimeData;
class QPlainTextEdit;

// Lets a file be dropped on an editor. A drag that carries exactly one local file is taken
// whole (not inserted as text); its drop reports the file's path once the drag has ended, so
// what follows may ask questions. A drag of several files or of a folder is refused; any other
// drag (text moved within the editor) is left to the editor.
class FileDrop : public QObject {
    Q_OBJECT
public:
    explicit FileDrop(QPlainTextEdit* editor);

    // The file a drag carries, or the empty string when it is no single local file.
    static QString DroppedFile(const QMimeData* data);

signals:
    void Dropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/*
 * Filters drag and drop events on an editor's viewport so that dragged local files never reach the
 * editor as text. A drag carrying exactly one existing local file is accepted, and its drop queues
 * the Dropped signal. Drags with any other local files are refused. Drags without local files fall
 * through to the editor.
 */
#include "FileDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

// The editor is the parent, so the filter is deleted with it.
FileDrop::FileDrop(QPlainTextEdit* editor) : QObject(editor) {
    // Drops land on the viewport; this filter sees them before the editor's own handling.
    editor->viewport()->installEventFilter(this);
}

QString FileDrop::DroppedFile(const QMimeData* data) {
    // Missing data, no URLs, more than one URL, a non-local URL, or a path that is not a regular
    // file (such as a folder) all give the empty string.
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls[0].isLocalFile()) return {};
    const QString path = urls[0].toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

namespace {

// Files from a file manager: never text for the script, whether they can be opened or not.
bool CarriesFiles(const QMimeData* data) {
    if (!data || !data->hasUrls()) return false;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return true;
    return false;
}

}  // namespace

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // A drag without local files goes on to the editor's own handling.
            if (!CarriesFiles(drag->mimeData())) break;
            // True is returned either way, so the editor never inserts the file's URL; ignore()
            // shows the drag as refused.
            if (DroppedFile(drag->mimeData()).isEmpty())
                drag->ignore();
            else
                drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!CarriesFiles(drop->mimeData())) break;
            const QString path = DroppedFile(drop->mimeData());
            if (path.isEmpty()) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            // The signal is queued so it fires after this drop event has returned and the drag has
            // ended, which lets receivers open modal dialogs.
            QMetaObject::invokeMethod(
                this, [this, path] { emit Dropped(path); }, Qt::QueuedConnection);
            return true;
        }
        default:
            break;
    }
    // Every other event passes through unfiltered.
    return QObject::eventFilter(watched, event);
}

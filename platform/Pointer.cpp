/*
 * Lets headless tools override the pointer position the controls read, and wraps Qt's mouse grab
 * so that releasing a capture sends a mouse move to the widget now under that position.
 */
#include "Pointer.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace Pointer {

namespace {

std::optional<QPoint>& SetPositionSlot() {
    static std::optional<QPoint> position;
    return position;
}

}  // namespace

QPoint Position() {
    return SetPositionSlot().value_or(QCursor::pos());
}

void SetPosition(std::optional<QPoint> position) {
    SetPositionSlot() = position;
}

void TakeCapture(QWidget* holder) {
    if (holder && holder->isVisible()) holder->grabMouse();
}

void ReleaseCapture(QWidget* holder) {
    if (!holder || QWidget::mouseGrabber() != holder) return;
    holder->releaseMouse();
    const QPoint global = Position();
    QWidget* under = QApplication::widgetAt(global);
    if (!under || under == holder) return;
    // The move uses the overridden position when one is set, and carries the current buttons and
    // modifiers but no button of its own.
    QMouseEvent move(QEvent::MouseMove, QPointF(under->mapFromGlobal(global)), QPointF(global),
                     Qt::NoButton, QGuiApplication::mouseButtons(),
                     QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(under, &move);
}

}  // namespace Pointer

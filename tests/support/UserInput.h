#pragma once

#include <QCursor>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Pointer input as a user gives it on a shown window: a move goes through the platform's
// pointer, and presses and releases go to the window, so that mouse capture and hit-testing
// route them as on a screen (not straight to the widget named).
namespace UserInput {

// Puts the pointer off every window, as before a test starts: a window shown later under a
// pointer that does not move would see no move.
inline void MoveAway() {
    QCursor::setPos(-100, -100);
}

inline void MoveTo(QWidget* widget, QPoint at) {
    QTest::mouseMove(widget, at);
}

inline void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    MoveTo(widget, at);
    QWindow* window = widget->window()->windowHandle();
    const QPoint inWindow = widget->mapTo(widget->window(), at);
    QTest::mousePress(window, button, {}, inWindow);
    QTest::mouseRelease(window, button, {}, inWindow);
}

inline void Click(QWidget* widget) {
    Click(widget, widget->rect().center());
}

}  // namespace UserInput

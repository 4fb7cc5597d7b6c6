#pragma once

#include <QPoint>
#include <optional>

class QWidget;

// The mouse pointer as the controls see it: where it is, and which widget holds the capture.
namespace Pointer {

// Where the pointer is, in screen pixels: the one set by SetPosition, else the real one.
QPoint Position();
// Puts the pointer somewhere for the controls without moving the real one or raising any
// event (headless tools drive controls this way, as they drive the clock); nullopt goes back
// to the real pointer.
void SetPosition(std::optional<QPoint> position);

// Takes the capture for a shown widget: every mouse event comes to it until it is released.
// A hidden widget cannot hold it.
void TakeCapture(QWidget* holder);
// Gives up the capture if holder has it. As on the desktop, the widget now under the pointer
// then gets a mouse move, so that it sees a pointer that arrived while another held the
// capture.
void ReleaseCapture(QWidget* holder);

}  // namespace Pointer

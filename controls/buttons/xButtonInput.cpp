/*
 * Turns pointer events into the button's look and its Click signal. Moving inside the face with no
 * left button down takes pointer capture and shows hover, and leaving the face gives the capture
 * up and shows normal. A left press toggles a check button and shows pressed. A release while
 * tracking ends capture and emits Click. SetState redraws only on a real change.
 */
#include "xButton.h"

#include "Pointer.h"

void xButton::SetState(ButtonState state) {
    if (state == m_state) return;
    m_state = state;
    // A check button that is on shows pressed whenever it is not disabled.
    if (m_checkButton && state != ButtonState::Disabled && m_checkValue)
        m_state = ButtonState::Pressed;
    Redraw();
}

void xButton::Capture(bool on) {
    if (on)
        Pointer::TakeCapture(this);
    else
        Pointer::ReleaseCapture(this);
}

void xButton::OnMouseMove(int buttons, int /*shift*/, float x, float y) {
    // The edges count as outside: an x of 0 or of exactly the face width ends tracking.
    if (x <= 0 || x >= m_faceWidth || y <= 0 || y >= m_faceHeight) {
        Capture(false);
        m_tracking = false;
        SetState(ButtonState::Normal);
        return;
    }
    if (buttons != kLeftButton && !m_tracking) {
        Capture(true);
        m_tracking = true;
        SetState(ButtonState::Hover);
    }
}

void xButton::OnMouseDown(int button, int /*shift*/, float /*x*/, float /*y*/) {
    m_lastButton = button;
    if (button != kLeftButton) return;
    if (m_checkButton) m_checkValue = !m_checkValue;
    SetState(ButtonState::Pressed);
}

void xButton::OnMouseUp(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {
    // A release after the pointer has left the face finds tracking off and emits no Click.
    if (!m_tracking) return;
    Capture(false);
    m_tracking = false;
    SetState(ButtonState::Normal);
    emit Click();
}

void xButton::OnDblClick(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {
    if (m_lastButton == kLeftButton) SetState(ButtonState::Pressed);
}

/*
 * Opens, closes, scrolls and picks from an owner-drawn combo list. To open, the control is lifted
 * out of its parent into a frameless, topmost tool window at the same screen spot; to close, it is
 * put back at its saved position with the closed height. Presses, moves and releases go through
 * HitTest, which also refreshes m_overDropButton. Scroll-bar presses go through PressScrollBar,
 * which starts the repeat timer that OnRepeatTick uses to step the list while the button stays
 * held. StepTo, OnWheel, MoveSelection and DragThumb each keep m_topIndex and m_thumbPos in step
 * through YComboGeometry, and several handlers tell a closed list from an open one by a height
 * equal to kClosedHeight.
 */
#include <QLineEdit>

#include "Clock.h"
#include "Pointer.h"
#include "YCombo.h"
#include "YComboPrompt.h"

namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeyAlt = 18;
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;

}  // namespace

using YComboGeometry::kClosedHeight;

// ---- Opening and closing ---------------------------------------------------------------------

void YCombo::OpenList() {
    const int open = YComboGeometry::OpenHeight(m_itemHeight, ListCount());
    // Focus is read before reparenting, because setParent hides the widget and the text box would
    // lose focus with it.
    const bool hadFocus = m_text1->hasFocus();
    // Taken while still a child, so the new window lands exactly over the spot the control held on
    // screen.
    const QPoint screen = mapToGlobal(QPoint(0, 0));
    // Only the first open saves where the control lives; reopening while open would otherwise save
    // the tool window's screen position as the child position.
    if (!m_open) {
        m_savedParent = parentWidget();
        m_savedPos = pos();
    }
    m_open = true;
    // A window of its own, topmost, but still owned by the parent: it goes when the parent goes.
    setParent(m_savedParent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // As a window its geometry is in screen coordinates: same width, height grown to fit the list
    // rows.
    setGeometry(screen.x(), screen.y(), width(), open);
    // setParent leaves the widget hidden, so it must be shown again here and after closing.
    show();
    if (hadFocus) {
        activateWindow();
        m_text1->setFocus();
    }
    // Every click, also outside the list, comes here until the list closes.
    Pointer::TakeCapture(this);
    RecomputeLayout();
}

void YCombo::CloseList() {
    // Width is kept across the reparenting so the closed control keeps its width.
    const int w = width();
    // A prompt left floating would outlive the list it belongs to.
    m_prompt->HidePrompt();
    // A list that is not open only needs its height cut back; there is no saved parent or capture
    // to restore.
    if (m_open) {
        const bool hadFocus = m_text1->hasFocus();
        m_open = false;
        Pointer::ReleaseCapture(this);
        // Back to a plain child of the saved parent, placed at the position saved on the first
        // open.
        setParent(m_savedParent, Qt::Widget);
        move(m_savedPos);
        resize(w, kClosedHeight);
        show();
        if (hadFocus) m_text1->setFocus();
    } else {
        resize(w, kClosedHeight);
    }
    Invalidate();
}

// ---- Mouse -----------------------------------------------------------------------------------

YComboGeometry::HitResult YCombo::HitTest(int x, int y) {
    const YComboGeometry::ListState state{size(), m_scrollBarVisible, ListCount(), m_topIndex,
                                          m_itemHeight};
    const auto hit = YComboGeometry::HitTestItem(x, y, state);
    // Every hit test refreshes the drop-button flag as a side effect; OnMouseDown reads the flag
    // just after calling HitTest.
    m_overDropButton = hit.overDropButton;
    return hit;
}

void YCombo::OnMouseDown(int button, int shift, float fx, float fy) {
    const int x = int(fx);
    const int y = int(fy);
    // Only left presses inside the control count, with both edges inclusive.
    if (button == kLeftButton && x >= 0 && x <= width() && y >= 0 && y <= height()) {
        // A press in the scroll column is handled first, but the row test below still runs for the
        // same press.
        if (m_scrollBarVisible && YComboGeometry::InScrollColumn(x, y, size())) PressScrollBar(y);
        // An index of -1 means no row lies under the point.
        const int index = HitTest(x, y).index;
        if (index != -1) {
            m_listIndex = index;
            RecomputeLayout();
        }
        if (m_overDropButton) {
            m_dropButtonHeld = true;
            Invalidate();
        }
    }
    emit MouseDown(button, shift, fx, fy);
}

void YCombo::OnDblClick(int button, int shift, float fx, float fy) {
    Q_UNUSED(shift);
    // The second press of a double click comes only as a double click: on the scroll bar it
    // presses like any press.
    const int x = int(fx);
    const int y = int(fy);
    if (button == kLeftButton && m_scrollBarVisible && YComboGeometry::InScrollColumn(x, y, size()))
        PressScrollBar(y);
}

void YCombo::PressScrollBar(int y) {
    m_scrollButtonHeld = true;
    m_firstTick = true;
    m_tmrIsLbuttonDown.Start();
    m_dragRefY = y;
    m_pressedPart = YComboGeometry::PressPartAt(y, m_thumbPos, Metrics());
    // The thumb position is recomputed from m_topIndex rather than read from m_thumbPos, which a
    // drag can leave apart from it.
    const int thumb = YComboGeometry::ThumbPosFor(m_topIndex, Metrics());
    switch (m_pressedPart) {
        case ScrollPart::Up:
            StepTo(m_topIndex - YComboGeometry::kLineStep);
            break;
        case ScrollPart::Down:
            StepTo(m_topIndex + YComboGeometry::kLineStep);
            break;
        case ScrollPart::Track:
            // Pressing the track below the thumb pages down only if the press lies past the
            // thumb's end; pressing above it pages up. With the thumb at 40 and 30 long, y=75
            // pages down, y=30 pages up, and y=60 does nothing.
            if (thumb < y) {
                if (y >= thumb + m_thumbLength) StepTo(m_topIndex + YComboGeometry::kPageStep);
            } else {
                StepTo(m_topIndex - YComboGeometry::kPageStep);
            }
            break;
        case ScrollPart::Thumb:
            m_thumbDragging = true;
            m_grabOffset = y - thumb;
            break;
        case ScrollPart::None:
            break;
    }
    Invalidate();
}

// Moves the first shown row to top, limited to the list.
void YCombo::StepTo(int top) {
    // With m_maxTop at 5, a top of -3 becomes 0 and 9 becomes 5; a negative m_maxTop from a short
    // list still leaves 0.
    top = qBound(0, top, qMax(0, m_maxTop));
    if (top == m_topIndex) return;
    m_topIndex = top;
    m_thumbPos = YComboGeometry::ThumbPosFor(m_topIndex, Metrics());
    Invalidate();
}

void YCombo::OnMouseMove(int buttons, int shift, float fx, float fy) {
    const quint32 now = Clock::GetTickCount();
    // Moves closer together than kMoveThrottleMs are dropped; m_moveSeen lets the very first move
    // through.
    if (m_moveSeen && now - m_lastMove < kMoveThrottleMs) return;
    m_moveSeen = true;
    m_lastMove = now;
    const int x = int(fx);
    const int y = int(fy);
    SetHover(HitTest(x, y).index);
    if (m_scrollBarVisible) {
        const auto part = YComboGeometry::HoverPartAt(x, y, width(), m_thumbPos, Metrics());
        if (part != m_hoverPart) {
            m_hoverPart = part;
            Invalidate();
        }
        // The thumb follows the pointer only while the scroll button is held and the press started
        // on the thumb.
        if (m_scrollButtonHeld && m_thumbDragging) DragThumb();
    }
    emit MouseMove(buttons, shift, fx, fy);
}

void YCombo::SetHover(int index) {
    if (index == m_hoverIndex) return;
    m_hoverIndex = index;
    Invalidate();
    // The prompt timer starts on each change of row; OnPromptTick then shows or hides the prompt
    // for m_hoverIndex.
    if (m_isToolTip) m_tmrPrompt.Start();
}

QPoint YCombo::CursorInClient() const {
    return mapFromGlobal(Pointer::Position());
}

void YCombo::DragThumb() {
    // The pointer is read directly, not from the event, so the drag tracks its current place.
    int y = CursorInClient().y();
    if (y == m_dragRefY) return;
    const int lowest = height() - m_thumbLength - 20;
    // The thumb moves by the pointer's travel since m_dragRefY.
    int p = m_thumbPos + y - m_dragRefY;
    // When clamped, the reference y is set to where the grab point sits on the clamped thumb, so
    // the next motion is measured from there. Thumb at 100, grab offset 10, lowest 150, pointer
    // 200 to 260: p=160 becomes 150 and the reference becomes 160.
    if (p > lowest) {
        p = lowest;
        y = m_grabOffset + p;
    } else if (p <= YComboGeometry::kTrackTop - 1) {
        p = YComboGeometry::kTrackTop;
        y = m_grabOffset + YComboGeometry::kTrackTop;
    }
    const int oldTop = m_topIndex;
    const int oldPos = m_thumbPos;
    m_thumbPos = p;
    m_dragRefY = y;
    // The top row follows from the thumb position, not the other way round.
    m_topIndex = YComboGeometry::TopFor(p, Metrics());
    if (m_topIndex != oldTop || m_thumbPos != oldPos) Invalidate();
}

void YCombo::OnMouseUp(int button, int shift, float fx, float fy) {
    if (button == kLeftButton) {
        m_dropButtonHeld = false;
        if (m_scrollButtonHeld) {
            m_thumbDragging = false;
            m_scrollButtonHeld = false;
            m_tmrIsLbuttonDown.Stop();
            // Capture is taken again while the list is open, so clicks outside it still reach this
            // control.
            if (m_open) Pointer::TakeCapture(this);
            Invalidate();
            return;  // no MouseUp for the end of a scroll
        }
        // A release on the closed control opens the list; on an open list it picks the row under
        // the point.
        if (height() == kClosedHeight) {
            OpenList();
        } else {
            const int index = HitTest(int(fx), int(fy)).index;
            if (index != -1) {
                const QString text = list(index);
                // Listeners see Click before the text box takes the chosen text.
                emit Click(text);
                SetTextBox(text);
            }
            // Any release outside the rows closes the list too.
            CloseList();
        }
    }
    emit MouseUp(button, shift, fx, fy);
}

// ---- Auto-repeat on the scroll bar -----------------------------------------------------------

void YCombo::OnRepeatTick() {
    // A dragged thumb follows mouse moves; the repeat tick only steps presses on buttons or track.
    if (m_thumbDragging) return;
    const QPoint at = CursorInClient();
    const int w = width();
    // The pointer leaving the scroll column, about 18 pixels wide at the right edge, ends the
    // repeat.
    if (at.x() < w - 20 || at.x() > w - 2 || at.y() < 2 || at.y() > height() - 2) {
        m_hoverPart = ScrollPart::None;
        StopRepeating();
        return;
    }
    m_hoverPart = YComboGeometry::HoverPartAt(at.x(), at.y(), w, m_thumbPos, Metrics());
    if (m_firstTick) {
        // The second step waits a tick longer than the ones after it.
        m_firstTick = false;
        return;
    }
    const auto part = YComboGeometry::PressPartAt(at.y(), m_thumbPos, Metrics());
    // Sliding from the part first pressed onto another part, such as from a button onto the track,
    // stops the repeat.
    if (part != m_pressedPart) {
        StopRepeating();
        return;
    }
    StepWhileHeld(part, at.y());
}

void YCombo::StepWhileHeld(ScrollPart part, int y) {
    const int thumb = YComboGeometry::ThumbPosFor(m_topIndex, Metrics());
    if (part == ScrollPart::Up) {
        StepTo(m_topIndex - YComboGeometry::kLineStep);
    } else if (part == ScrollPart::Down) {
        StepTo(m_topIndex + YComboGeometry::kLineStep);
    } else if (part == ScrollPart::Track) {
        // Paging stops once the thumb reaches the cursor.
        if (thumb < y) {
            if (y >= thumb + m_thumbLength) StepTo(m_topIndex + YComboGeometry::kPageStep);
            // After a page down, the repeat stops once the thumb's span covers the pointer. Thumb
            // at 40 and 30 long, pointer at 80: the step runs, and if the new thumb sits at 60
            // then 80 < 90 and paging ends.
            if (y < YComboGeometry::ThumbPosFor(m_topIndex, Metrics()) + m_thumbLength)
                StopRepeating();
        } else {
            StepTo(m_topIndex - YComboGeometry::kPageStep);
            if (YComboGeometry::ThumbPosFor(m_topIndex, Metrics()) < y) StopRepeating();
        }
    }
}

void YCombo::StopRepeating() {
    m_scrollButtonHeld = false;
    m_tmrIsLbuttonDown.Stop();
    Invalidate();
}

// ---- Wheel and keys --------------------------------------------------------------------------

void YCombo::OnWheel(int delta) {
    // The wheel does nothing on a closed, empty or unscrollable list.
    if (height() == kClosedHeight || ListCount() <= 0 || !m_scrollBarVisible) return;
    // A negative delta scrolls toward the end of the list.
    if (delta < 0)
        m_topIndex = qMin(m_topIndex + YComboGeometry::kWheelStep, m_maxTop);
    else
        m_topIndex = qMax(m_topIndex - YComboGeometry::kWheelStep, 0);
    m_thumbPos = YComboGeometry::ThumbPosFor(m_topIndex, Metrics());
    Invalidate();
}

void YCombo::OnKeyDown(int keyCode, int shift) {
    const bool shown = height() != kClosedHeight;
    if (keyCode == kKeyAlt) {
        if (shown) CloseList();
        return;
    }
    // KeyDown is emitted only for an open, non-empty list; Alt and closed-list keys return before
    // it.
    if (!shown || ListCount() == 0) return;
    if (keyCode == kKeyUp)
        MoveSelection(-1);
    else if (keyCode == kKeyDown)
        MoveSelection(1);
    else if (keyCode == kKeyEnter && m_listIndex != -1)
        ChooseSelected();
    emit KeyDown(keyCode, shift);
}

void YCombo::MoveSelection(int step) {
    // With no selection (-1), Down selects row 0, and Up also lands on 0.
    m_listIndex = qBound(0, m_listIndex + step, ListCount() - 1);
    if (m_scrollBarVisible) {
        // Scrolls one row at a time so the moved selection stays among the kVisibleRows shown.
        if (step < 0 && m_listIndex < m_topIndex) --m_topIndex;
        if (step > 0 && m_listIndex > m_topIndex + YComboGeometry::kVisibleRows - 1) ++m_topIndex;
    }
    m_topIndex = qBound(0, m_topIndex, qMax(0, m_maxTop));
    m_thumbPos = YComboGeometry::ThumbPosFor(m_topIndex, Metrics());
    SetTextBox(list(m_listIndex));
    RecomputeLayout();
}

void YCombo::ChooseSelected() {
    // The text is read before CloseList. Here the box is set after closing, while OnMouseUp sets
    // it before.
    const QString text = list(m_listIndex);
    emit Click(text);
    CloseList();
    SetTextBox(text);
}

// ---- Hover prompt ----------------------------------------------------------------------------

void YCombo::OnPromptTick() {
    // One-shot: each hover change starts the timer again.
    m_tmrPrompt.Stop();
    if (m_hoverIndex == -1 || !m_items.At(m_hoverIndex)) {
        m_prompt->HidePrompt();
        return;
    }
    // Row on screen counted from the top row: hovering 7 with top 5 gives row 2.
    const int row = (m_hoverIndex - m_topIndex) % YComboGeometry::kVisibleRows;
    const QPoint client(m_relLeft, m_relTop + row * m_itemHeight);
    // The prompt follows the pointer's x and sits below the row by one item height plus a fixed
    // margin.
    const QPoint screen(Pointer::Position().x(), mapToGlobal(client).y() + m_itemHeight + 22);
    m_prompt->ShowText(list(m_hoverIndex), screen);
}

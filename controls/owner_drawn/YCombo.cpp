/*
 * Implements an owner-drawn combo box made of a frame, a caret-less text box and a prompt, with an
 * item list whose scroll layout is worked out by RecomputeLayout. Adding items and clearing only
 * restart an init timer, so many changes end in one layout pass when it ticks. Design-time
 * properties go through Assign-based setters that report and repaint only on a real change. Stored
 * values are read into m_pending and checked against the same ranges in ApplyProperties. At run
 * time a window hook takes over painting and wheel messages.
 */
#include "YCombo.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>

#include "PaintCycle.h"
#include "PropertyBag.h"
#include "VirtualKeys.h"
#include "WindowMessages.h"
#include "YComboPrompt.h"

using namespace WindowMessages;

namespace {

// The text box of the box never shows a caret.
class NoCaretStyle : public QProxyStyle {
public:
    // Gives a caret width of zero and leaves every other metric to the base style.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth) return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Both bounds are included: InRange(1, 1, 5) is true.
bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

// Three timers drive the control: repeat while the left button is down, a delay before the prompt,
// and the deferred layout.
YCombo::YCombo(QWidget* parent)
    : OwnerDrawnControl(parent),
      m_tmrIsLbuttonDown(kRepeatMs),
      m_tmrPrompt(kPromptDelayMs),
      m_tmrInit(kInitDelayMs),
      m_hook(this) {
    m_font = Ambient().Font;
    surface().SetBkColor(m_backColor);
    BuildParts();
    connect(&m_tmrInit, &Timer::Tick, this, &YCombo::RecomputeLayout);
    connect(&m_tmrIsLbuttonDown, &Timer::Tick, this, &YCombo::OnRepeatTick);
    connect(&m_tmrPrompt, &Timer::Tick, this, &YCombo::OnPromptTick);
}

YCombo::~YCombo() {
    // The hook holds a plain pointer to this control: it goes first.
    m_hook.DetachAllHooks();
    m_items.Clear();
}

void YCombo::BuildParts() {
    // The frame and text box are constituents, and both are filtered by eventFilter.
    m_picFrame = new QWidget(this);
    m_picFrame->setObjectName(QStringLiteral("picFrame"));
    m_picFrame->setAutoFillBackground(true);
    SetConstituent(m_picFrame);
    m_text1 = new QLineEdit(m_picFrame);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setFrame(false);
    m_text1->setTextMargins(0, 0, 0, 0);
    auto* style = new NoCaretStyle;
    // The style is parented to the text box, so it lives exactly as long as that box.
    style->setParent(m_text1);
    m_text1->setStyle(style);
    SetConstituent(m_text1);
    m_prompt = new YComboPrompt(this);
    SetConstituent(m_prompt);
    StyleTextBox();
    connect(m_text1, &QLineEdit::textChanged, this, [this] { emit Change(); });
    m_text1->installEventFilter(this);
    m_picFrame->installEventFilter(this);
}

// The text box, the frame and the prompt all take the same font and fore colour. The box and frame
// get a white background.
void YCombo::StyleTextBox() {
    const QFont font = Surface::PrepareFont(PaintCycle::CreateFontFromObject(m_font));
    m_text1->setFont(font);
    QPalette palette = m_text1->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Text, Colors::ToQColor(m_foreColor));
    m_text1->setPalette(palette);
    m_picFrame->setPalette(palette);
    m_prompt->SetLook(font, m_foreColor);
}

// ---- Properties ------------------------------------------------------------------------------

namespace {

// Returns whether the value changed, so callers can skip the report and repaint when it did not.
template <typename T>
bool Assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

// Each generated colour setter reports and repaints only when the colour really changes.
#define YCOMBO_COLOR_SETTER(Name, field)        \
    void YCombo::Set##Name(quint32 color) {     \
        if (!Assign(field, color)) return;      \
        PropertyChanged(QStringLiteral(#Name)); \
        Invalidate();                           \
    }

YCOMBO_COLOR_SETTER(clrFillFocus, m_clrFillFocus)
YCOMBO_COLOR_SETTER(clrFillUp, m_clrFillUp)
YCOMBO_COLOR_SETTER(clrFrameFocus, m_clrFrameFocus)
YCOMBO_COLOR_SETTER(clrFrameUp, m_clrFrameUp)
YCOMBO_COLOR_SETTER(clrBkgNormal1, m_clrBkgNormal1)
YCOMBO_COLOR_SETTER(clrBkgNormal2, m_clrBkgNormal2)
YCOMBO_COLOR_SETTER(clrFrame, m_clrFrame)
YCOMBO_COLOR_SETTER(clrCheckBoxFrame, m_clrCheckBoxFrame)
#undef YCOMBO_COLOR_SETTER

void YCombo::SetBackColor(quint32 color) {
    if (!Assign(m_backColor, color)) return;
    surface().SetBkColor(color);
    PropertyChanged(QStringLiteral("BackColor"));
    Invalidate();
}

void YCombo::SetForeColor(quint32 color) {
    if (!Assign(m_foreColor, color)) return;
    StyleTextBox();
    PropertyChanged(QStringLiteral("ForeColor"));
    Invalidate();
}

void YCombo::SetFont(const QFont& font) {
    // The font can be changed only at design time.
    if (UserMode() || !Assign(m_font, font)) return;
    StyleTextBox();
    PropertyChanged(QStringLiteral("Font"));
    Invalidate();
}

// Shared gate for the ranged setters: the value is dropped silently when it is not allowed or is
// unchanged.
void YCombo::SetStoredProperty(int& field, int value, bool allowed, const char* name) {
    if (!allowed || !Assign(field, value)) return;
    PropertyChanged(QString::fromLatin1(name));
    Invalidate();
}

void YCombo::SetDisMode(int mode) {
    // At design time only, DisMode accepts 0 to 2.
    SetStoredProperty(m_disMode, mode, !UserMode() && InRange(mode, 0, 2), "DisMode");
}

void YCombo::SetItemHeight(int height) {
    SetStoredProperty(m_itemHeight, height, !UserMode() && InRange(height, 1, kMaxMetric),
                      "ItemHeight");
}

void YCombo::SetIconSize(int size) {
    SetStoredProperty(m_iconSize, size, !UserMode() && InRange(size, 1, kMaxMetric), "IconSize");
}

void YCombo::SetBigIconSize(int size) {
    // BigIconSize must stay above IconSize. With IconSize 16, 16 is refused and 17 is taken.
    SetStoredProperty(m_bigIconSize, size, !UserMode() && size > m_iconSize && size <= kMaxMetric,
                      "BigIconSize");
}

void YCombo::SetCheckSize(int size) {
    // CheckSize can be set only in Style 1.
    SetStoredProperty(m_checkSize, size,
                      !UserMode() && m_style == 1 && InRange(size, 1, kMaxMetric), "CheckSize");
}

void YCombo::SetrelItemTop(int top) {
    SetStoredProperty(m_relItemTop, top, !UserMode() && InRange(top, 1, kMaxMetric), "relItemTop");
}

void YCombo::SetrelTop(int top) {
    SetStoredProperty(m_relTop, top, !UserMode() && InRange(top, 1, kMaxMetric), "relTop");
}

void YCombo::SetrelItemLeft(int left) {
    // The two left offsets have no design-time check and can also be set at run time.
    SetStoredProperty(m_relItemLeft, left, InRange(left, 1, kMaxMetric), "relItemLeft");
}

void YCombo::SetrelLeft(int left) {
    SetStoredProperty(m_relLeft, left, InRange(left, 1, kMaxMetric), "relLeft");
}

// ---- Items -----------------------------------------------------------------------------------

void YCombo::AddItem(const QString& text, const QImage& smallIcon, const QImage& bigIcon) {
    m_items.Add({text, smallIcon, bigIcon, false});
    // The timer restarts on each add, so a run of adds leads to a single layout.
    m_tmrInit.Start();
}

void YCombo::RemoveItem(int index) {
    if (!m_items.Remove(index)) return;
    // The first shown row follows the rows that moved up, but never above the first item.
    if (m_scrollBarVisible) m_pendingScroll = qMax(m_pendingScroll - 1, -m_topIndex);
    // After the last item is removed this gives -1.
    if (m_listIndex > ListCount() - 1) m_listIndex = ListCount() - 1;
    RecomputeLayout();
}

void YCombo::Clear() {
    m_items.Clear();
    m_listIndex = -1;
    m_tmrInit.Start();
}

void YCombo::SetMallocCount(int count) {
    // Works only at run time and for a positive count. RecomputeLayout ends the preallocation.
    if (!UserMode() || count <= 0) return;
    m_items.Preallocate(count);
}

void YCombo::SetListIndex(int index) {
    // Only at run time and for an existing item. The item's text goes into the text box.
    if (!UserMode() || !m_items.At(index)) return;
    m_listIndex = index;
    SetTextBox(m_items.At(index)->text);
    Invalidate();
}

QString YCombo::Text() const {
    return m_text1->text();
}

void YCombo::SetText(const QString& text) {
    if (UserMode()) SetTextBox(text);
}

void YCombo::SetTextBox(const QString& text) {
    m_text1->setText(text);
    // The start of the text is shown, not the end.
    m_text1->setCursorPosition(0);
}

QString YCombo::list(int index) const {
    const auto* item = m_items.At(index);
    return item ? item->text : QString();
}

void YCombo::SetListText(int index, const QString& text) {
    auto* item = m_items.At(index);
    if (!item) return;
    item->text = text;
    Invalidate();
}

bool YCombo::Selected(int index) const {
    const auto* item = m_items.At(index);
    // Outside Style 1 every item reads as unchecked.
    return m_style == 1 && item && item->checked;
}

void YCombo::SetListState(int index, bool state) {
    auto* item = m_items.At(index);
    if (m_style != 1 || !item) return;
    item->checked = state;
    Invalidate();
}

void YCombo::RecomputeLayout() {
    // Stopping the timer here means a direct call also cancels any pending deferred pass.
    m_tmrInit.Stop();
    const int count = ListCount();
    if (count == 0) {
        m_listIndex = -1;
        m_scrollBarVisible = false;
        m_topIndex = 0;
    } else if (YComboGeometry::kVisibleRows < count) {
        m_thumbLength =
            YComboGeometry::ThumbLengthFor(height(), YComboGeometry::kVisibleRows, count);
        m_topIndex = qMax(0, m_topIndex + m_pendingScroll);
        m_scrollBarVisible = true;
        m_maxTop = count - YComboGeometry::kVisibleRows;
    } else {
        m_scrollBarVisible = false;
        m_topIndex = 0;
    }
    m_items.EndPreallocation();
    // The pending scroll is consumed by every pass, scrolled or not.
    m_pendingScroll = 0;
    m_thumbPos = YComboGeometry::ThumbPosFor(m_topIndex, Metrics());
    Invalidate();
}

YComboGeometry::ScrollMetrics YCombo::Metrics() const {
    return {height(), m_thumbLength, m_maxTop};
}

// ---- Persistence -----------------------------------------------------------------------------

void YCombo::InitProperties() {
    // A new instance at design time shows its name in the text box.
    if (!UserMode()) SetTextBox(Name());
    AttachHooks();
}

void YCombo::ReadProperties(const PropertyBag& bag) {
    // Values wait in m_pending until ApplyProperties checks them. Font and the two main colours
    // default to the current ones.
    Pending& p = m_pending;
    p.disMode = bag.Read<int>("DisMode", 0);
    p.font = bag.Read<QFont>(QStringLiteral("Font"), m_font);
    p.backColor = bag.Read<quint32>("BackColor", m_backColor);
    p.foreColor = bag.Read<quint32>("ForeColor", m_foreColor);
    p.clrFillFocus = bag.Read<quint32>("clrFillFocus", Colors::Rgb(119, 154, 195));
    p.clrFillUp = bag.Read<quint32>("clrFillUp", Colors::Rgb(179, 214, 255));
    p.clrFrameFocus = bag.Read<quint32>("clrFrameFocus", Colors::Rgb(89, 124, 165));
    p.clrFrameUp = bag.Read<quint32>("clrFrameUp", Colors::Rgb(149, 184, 225));
    p.clrBkgNormal1 = bag.Read<quint32>("clrBkgNormal1", kWhite);
    p.clrBkgNormal2 = bag.Read<quint32>("clrBkgNormal2", kWhite);
    p.clrFrame = bag.Read<quint32>("clrFrame", Colors::Rgb(179, 214, 255));
    p.isToolTip = bag.Read<bool>("IsToolTip", false);
    p.isDrawFocus = bag.Read<bool>("IsDrawFocus", false);
    p.isDrawBigFocus = bag.Read<bool>("IsDrawBigFocus", false);
    p.isDrawHover = bag.Read<bool>("IsDrawHover", false);
    p.style = bag.Read<int>("Style", 0);
    p.checkSize = bag.Read<int>("CheckSize", kDefaultCheckSize);
    p.relItemLeft = bag.Read<int>("relItemLeft", kDefaultItemLeft);
    p.relItemTop = bag.Read<int>("relItemTop", kDefaultItemTop);
    p.relLeft = bag.Read<int>("relLeft", kDefaultRelLeft);
    p.relTop = bag.Read<int>("relTop", kDefaultRelTop);
    p.iconSize = bag.Read<int>("IconSize", kDefaultIconSize);
    p.bigIconSize = bag.Read<int>("BigIconSize", kDefaultBigIconSize);
    p.itemHeight = bag.Read<int>("ItemHeight", kDefaultItemHeight);
    p.clrCheckBoxFrame = bag.Read<quint32>("clrCheckBoxFrame", 0);
}

void YCombo::ApplyProperties() {
    const Pending& p = m_pending;
    // Stored values outside a property's range are refused as an assignment would refuse them.
    auto metric = [](int& field, int value) {
        if (InRange(value, 1, kMaxMetric)) field = value;
    };
    if (InRange(p.disMode, 0, 2)) m_disMode = p.disMode;
    m_font = p.font;
    m_backColor = p.backColor;
    surface().SetBkColor(m_backColor);
    m_foreColor = p.foreColor;
    m_clrFillFocus = p.clrFillFocus;
    m_clrFillUp = p.clrFillUp;
    m_clrFrameFocus = p.clrFrameFocus;
    m_clrFrameUp = p.clrFrameUp;
    m_clrBkgNormal1 = p.clrBkgNormal1;
    m_clrBkgNormal2 = p.clrBkgNormal2;
    m_clrFrame = p.clrFrame;
    m_isToolTip = p.isToolTip;
    m_isDrawFocus = p.isDrawFocus;
    m_isDrawBigFocus = p.isDrawBigFocus;
    m_isDrawHover = p.isDrawHover;
    m_style = p.style;
    metric(m_checkSize, p.checkSize);
    metric(m_relItemLeft, p.relItemLeft);
    metric(m_relItemTop, p.relItemTop);
    metric(m_relLeft, p.relLeft);
    metric(m_relTop, p.relTop);
    metric(m_iconSize, p.iconSize);
    // Checked against the IconSize just applied, so IconSize must be applied before it.
    if (p.bigIconSize > m_iconSize && p.bigIconSize <= kMaxMetric) m_bigIconSize = p.bigIconSize;
    metric(m_itemHeight, p.itemHeight);
    m_clrCheckBoxFrame = p.clrCheckBoxFrame;
    StyleTextBox();
    // As in InitProperties, the design view shows the name.
    if (!UserMode()) SetTextBox(Name());
    AttachHooks();
}

void YCombo::WriteProperties(PropertyBag& bag) {
    // No defaults are given, so every value is always written. IsReal is always false and is not
    // read back.
    auto write = [&bag](const char* key, const QVariant& value) {
        bag.WriteProperty(QString::fromLatin1(key), value);
    };
    write("Font", m_font);
    write("BackColor", m_backColor);
    write("ForeColor", m_foreColor);
    write("IsReal", false);
    write("DisMode", m_disMode);
    write("clrFillFocus", m_clrFillFocus);
    write("clrFillUp", m_clrFillUp);
    write("clrFrameFocus", m_clrFrameFocus);
    write("clrFrameUp", m_clrFrameUp);
    write("clrBkgNormal1", m_clrBkgNormal1);
    write("clrBkgNormal2", m_clrBkgNormal2);
    write("clrFrame", m_clrFrame);
    write("IsToolTip", m_isToolTip);
    write("IsDrawFocus", m_isDrawFocus);
    write("IconSize", m_iconSize);
    write("BigIconSize", m_bigIconSize);
    write("relItemLeft", m_relItemLeft);
    write("relItemTop", m_relItemTop);
    write("relLeft", m_relLeft);
    write("relTop", m_relTop);
    write("IsDrawBigFocus", m_isDrawBigFocus);
    write("IsDrawHover", m_isDrawHover);
    write("Style", m_style);
    write("CheckSize", m_checkSize);
    write("clrCheckBoxFrame", m_clrCheckBoxFrame);
    write("ItemHeight", m_itemHeight);
}

void YCombo::AttachHooks() {
    // A designer gets no hooks: the control draws in its ordinary paint event there.
    SetAutoRedraw(UserMode());
    // Hooks are attached once, and only at run time.
    if (!UserMode() || m_hook.IsAttached()) return;
    m_hook.AttachWindowHook(this);
    // Paint and wheel messages come here before the default handling.
    m_hook.HookMessage(this, WM_PAINT, HookPhase::Before);
    m_hook.HookMessage(this, WM_MOUSEWHEEL, HookPhase::Before);
}

void YCombo::zSubclass_Proc(bool before, bool& handled, qint32& result, QWidget*& /*window*/,
                            quint32& message, qint32& wParam, qint32& /*lParam*/) {
    if (!before) return;
    if (message == WM_PAINT) {
        PaintWindow();
        handled = true;
        // Paint is fully handled here with result 0.
        result = 0;
    } else if (message == WM_MOUSEWHEEL) {
        // The wheel amount is taken from the signed high word of wParam. The message stays
        // unhandled, so default handling still runs.
        OnWheel(SignedHiWord(wParam));
    }
}

// ---- Size and constituents -------------------------------------------------------------------

void YCombo::OnResize() {
    // The width is kept at kMinWidth or more. At design time the height is held at the closed
    // height.
    if (width() < kMinWidth || (!UserMode() && height() != YComboGeometry::kClosedHeight)) {
        const int h = UserMode() ? height() : YComboGeometry::kClosedHeight;
        SetSizeTwips(Units::PixelsToTwips(qMax(width(), kMinWidth)), Units::PixelsToTwips(h));
        return;  // the resize that follows places the parts
    }
    // The frame is inset by 2 pixels and is 22 pixels narrower than the control. The text box
    // fills its width and is 14 pixels high.
    m_picFrame->setGeometry(2, 2, width() - 22, 16);
    m_text1->setGeometry(2, 2, m_picFrame->width(), 14);
    Redraw();
}

bool YCombo::eventFilter(QObject* watched, QEvent* event) {
    // Events for any other object take the base class path.
    if (watched != m_text1 && watched != m_picFrame)
        return UserControl::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // A left release on the box opens the list only while the control is closed.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                height() == YComboGeometry::kClosedHeight)
                OpenList();
            break;
        case QEvent::KeyPress: {
            // The part's own handling still runs, but a key it ignores must not travel up to
            // this control and be handled twice.
            auto* key = static_cast<QKeyEvent*>(event);
            OnKeyDown(VirtualKeyCode(key->key()), ShiftStateOf(key->modifiers()));
            static_cast<QObject*>(watched)->event(event);
            event->accept();
            return true;
        }
        case QEvent::MouseMove:
            // The text box keeps the arrow cursor rather than an I-beam.
            if (watched == m_text1) m_text1->setCursor(Qt::ArrowCursor);
            break;
        default:
            break;
    }
    // Returning false lets the parts handle every event other than keys themselves.
    return false;
}

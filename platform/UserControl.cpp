/*
 * Turns Qt widget events into the control hooks declared in the header, and runs the host's
 * life-cycle calls. Each hook step is wrapped by RunStep, so an exception is logged and the next
 * step still runs. The surface sits in mutable members and is resized lazily by SyncSurfaceSize
 * whenever it is reached, so paint, resize, mask and Redraw all see an image of the widget's
 * current size. Refresh renews the widget mask from back style, mask colour and window region
 * before it schedules a repaint. Container bookkeeping for children (tab stop, help ID,
 * constituent mark) lives in dynamic properties on the child widgets themselves.
 */
#include "UserControl.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QSet>
#include <QShortcutEvent>

#include "Colors.h"
#include "FontSetup.h"
#include "PropertyBag.h"
#include "VirtualKeys.h"

namespace {

// Dynamic properties a container keeps on its child widgets.
constexpr char kWhatsThisHelpIdProperty[] = "veltraneWhatsThisHelpID";
constexpr char kTabStopProperty[] = "veltraneTabStop";
constexpr char kTakesNoFocusProperty[] = "veltraneTakesNoFocus";
constexpr char kConstituentProperty[] = "veltraneConstituent";

// Only warnings and above are on by default, so the qCDebug lines in RunStep stay silent until the
// category is enabled.
Q_LOGGING_CATEGORY(lcControls, "veltrane.controls", QtWarningMsg)

// Life-cycle steps that fail are skipped without a word to the user; the next step still runs.
// The logging category says which step of which control failed.
template <typename Step>
void RunStep(const UserControl* control, const char* name, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        qCDebug(lcControls) << control->objectName() << name << "failed:" << error.what();
    } catch (...) {
        qCDebug(lcControls) << control->objectName() << name << "failed";
    }
}

// Any other button (for example a side button) maps to 0, which the hooks receive as the button
// code.
int ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return UserControl::kLeftButton;
        case Qt::RightButton:
            return UserControl::kRightButton;
        case Qt::MiddleButton:
            return UserControl::kMiddleButton;
        default:
            return 0;
    }
}

int ButtonMask(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons & Qt::LeftButton) mask |= UserControl::kLeftButton;
    if (buttons & Qt::RightButton) mask |= UserControl::kRightButton;
    if (buttons & Qt::MiddleButton) mask |= UserControl::kMiddleButton;
    return mask;
}

}  // namespace

// Meta is not reported. For example, Shift plus Alt gives 1 | 4 = 5.
int UserControl::ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= kShiftMask;
    if (modifiers & Qt::ControlModifier) shift |= kCtrlMask;
    if (modifiers & Qt::AltModifier) shift |= kAltMask;
    return shift;
}

UserControl::UserControl(QWidget* parent)
    : QWidget(parent), m_surface(QWidget::size()), m_surfaceSize(QWidget::size()) {
    m_ambient = DefaultAmbient();
    // Mouse moves without a button held are events of the surface too.
    setMouseTracking(true);
    // The surface image covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

UserControl::~UserControl() = default;

// ---- Life cycle ----------------------------------------------------------------------------

void UserControl::InitNew() {
    // Order matters: properties are set before the surface is sized and OnResize draws, and
    // Refresh shows the result.
    RunStep(this, "InitProperties", [this] { InitProperties(); });
    SyncSurfaceSize();
    RunStep(this, "OnResize", [this] { OnResize(); });
    Refresh();
}

void UserControl::Load(const PropertyBag& bag) {
    // Restarting lets Load run again on the same bag and still read its keys from the first one.
    bag.RestartReading();
    RunStep(this, "ReadProperties", [this, &bag] { ReadProperties(bag); });
    RunStep(this, "ApplyProperties", [this] { ApplyProperties(); });
    // Sizing the surface before Redraw makes the drawing land on an image of the widget's current
    // size.
    SyncSurfaceSize();
    RunStep(this, "Redraw", [this] { Redraw(); });
    Refresh();
}

void UserControl::Save(PropertyBag& bag) {
    RunStep(this, "WriteProperties", [this, &bag] { WriteProperties(bag); });
}

// ---- Identity and ambient ------------------------------------------------------------------

QString UserControl::NewInstanceName(const QWidget* form, const QString& typeName) {
    if (typeName.isEmpty()) return {};
    QSet<int> used;
    const auto note = [&](const QWidget* widget) {
        const QString name = widget->objectName();
        // A name counts only if it has 1 to 9 characters after the type name. Nine digits at most
        // keep toInt within int range (999999999).
        if (name.size() <= typeName.size() || name.size() > typeName.size() + 9) return;
        if (!name.startsWith(typeName, Qt::CaseInsensitive)) return;
        const QStringView digits = QStringView(name).mid(typeName.size());
        // Checking digits[0] is safe: the length test above guarantees at least one character
        // after the type name.
        if (digits[0] == u'0') return;  // "FxFrame01" is no number of the series
        for (QChar c : digits)
            if (c < u'0' || c > u'9') return;
        used.insert(digits.toInt());
    };
    if (form) {
        note(form);
        for (const QWidget* widget : form->findChildren<QWidget*>())
            note(widget);
    }
    // Example: with "FxFrame1" and "fxframe3" on the form, used is {1, 3}. The loop stops at 2 and
    // returns "FxFrame2".
    int n = 1;
    while (used.contains(n))
        ++n;
    return typeName + QString::number(n);
}

UserControl::AmbientProperties UserControl::DefaultAmbient() {
    AmbientProperties ambient;
    ambient.Font = FontSetup::DefaultFont();
    return ambient;
}

void UserControl::SetAmbient(const AmbientProperties& ambient) {
    QStringList changed;
    // The comparison runs before the assignment, and m_ambient is replaced before any hook runs,
    // so OnAmbientChanged already sees every new value.
    if (ambient.UserMode != m_ambient.UserMode) changed << QStringLiteral("UserMode");
    if (ambient.Font != m_ambient.Font) changed << QStringLiteral("Font");
    if (ambient.BackColor != m_ambient.BackColor) changed << QStringLiteral("BackColor");
    if (ambient.ForeColor != m_ambient.ForeColor) changed << QStringLiteral("ForeColor");
    m_ambient = ambient;
    // Nothing changed: no hook and no refresh.
    if (changed.isEmpty()) return;
    for (const QString& name : changed)
        RunStep(this, "OnAmbientChanged", [this, &name] { OnAmbientChanged(name); });
    Refresh();
}

// ---- Surface -------------------------------------------------------------------------------

Surface& UserControl::surface() {
    // Syncing here means a control resized while hidden gets a surface of the new size as soon as
    // it asks for one.
    SyncSurfaceSize();
    return m_surface;
}

const Surface& UserControl::surface() const {
    SyncSurfaceSize();
    return m_surface;
}

// Resize runs only when the widget's size differs from the last synced size, so repeated calls
// between resizes leave the surface's image alone.
void UserControl::SyncSurfaceSize() const {
    if (m_surfaceSize == size()) return;
    m_surfaceSize = size();
    m_surface.Resize(m_surfaceSize);
}

void UserControl::SetBackStyle(BackStyle style) {
    m_backStyle = style;
    Refresh();
}

void UserControl::SetMaskColor(quint32 color) {
    m_maskColor = color;
    Refresh();
}

void UserControl::SetMaskPicture(const QImage& picture) {
    m_maskPicture = picture;
    Refresh();
}

void UserControl::Refresh() {
    // The mask is renewed before update() so the repaint is clipped to the new shape.
    UpdateMask();
    update();
}

void UserControl::SetWindowRegion(const std::optional<Gdi::Region>& region) {
    // Setting an equal region returns without a refresh.
    if (region == m_windowRegion) return;
    m_windowRegion = region;
    Refresh();
}

void UserControl::UpdateMask() {
    // Opaque: only the window region, if any, shapes the widget. An existing mask is cleared only
    // when one is set.
    if (m_backStyle != BackStyle::Transparent) {
        if (m_windowRegion) {
            // An empty shape would show the whole widget; a region outside it shows nothing.
            const QRegion shape = m_windowRegion->toQRegion();
            setMask(shape.isEmpty() ? QRegion(-1, -1, 1, 1) : shape);
        } else if (!mask().isEmpty()) {
            clearMask();
        }
        return;
    }
    // With no mask picture the current surface image decides the shape, so drawing changes made
    // before Refresh show up in the mask.
    const QImage& source = m_maskPicture.isNull() ? surface().image() : m_maskPicture;
    const QRgb key = Colors::ToRgb(m_maskColor);
    const QImage bits =
        source.convertToFormat(QImage::Format_RGB32).createMaskFromColor(key, Qt::MaskInColor);
    QRegion region(QBitmap::fromImage(bits));
    // The window region narrows the colour mask further.
    if (m_windowRegion) region &= m_windowRegion->toQRegion();
    // An empty mask would show the whole widget; a region outside it shows nothing.
    if (region.isEmpty()) region = QRegion(-1, -1, 1, 1);
    setMask(region);
}

void UserControl::SetAccessKeys(const QString& keys) {
    // Every earlier grab is released first, so a new key set leaves no old Alt shortcuts behind.
    for (int id : std::as_const(m_shortcutIds))
        releaseShortcut(id);
    m_shortcutIds.clear();
    m_accessKeys = keys;
    for (QChar c : keys) {
        // Upper-casing makes the code match Qt's key value for a letter. For example, 'a' becomes
        // 0x41, which is Qt::Key_A. Space and control characters are skipped.
        const char16_t key = c.toUpper().unicode();
        if (key <= u' ') continue;
        m_shortcutIds.append(
            grabShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key)))));
    }
}

// ---- Size and children ---------------------------------------------------------------------

void UserControl::SetSizeTwips(int widthTwips, int heightTwips) {
    const QSize old = size();
    // Negative sizes are clamped to 0.
    resize(qMax(0, Units::TwipsToPixels(widthTwips)), qMax(0, Units::TwipsToPixels(heightTwips)));
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        // Hidden: deliver now what Qt would hold back until the widget is shown.
        setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent event(size(), old);
        QCoreApplication::sendEvent(this, &event);
    }
}

QList<QWidget*> UserControl::ContainedControls() const {
    QList<QWidget*> controls;
    // Only direct children are listed; widgets inside those children are not.
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || widget->property(kConstituentProperty).toBool())
            continue;
        controls.append(widget);
    }
    return controls;
}

void UserControl::SetConstituent(QWidget* widget, bool constituent) {
    if (widget) widget->setProperty(kConstituentProperty, constituent);
}

int UserControl::TopOf(const QWidget* control) {
    return control ? Units::PixelsToTwips(control->y()) : 0;
}

void UserControl::SetTopOf(QWidget* control, int twips) {
    if (control) control->move(control->x(), Units::TwipsToPixels(twips));
}

int UserControl::WhatsThisHelpIDOf(const QWidget* control) {
    return control ? control->property(kWhatsThisHelpIdProperty).toInt() : 0;
}

void UserControl::SetWhatsThisHelpIDOf(QWidget* control, int id) {
    if (control) control->setProperty(kWhatsThisHelpIdProperty, id);
}

std::optional<bool> UserControl::TabStopOf(const QWidget* control) {
    if (!control) return std::nullopt;
    // Once set, the flag is remembered: a widget that only took the focus by Tab has no focus
    // policy left when its tab stop is off, but it still has a tab stop.
    const QVariant stored = control->property(kTabStopProperty);
    if (stored.isValid()) return stored.toBool();
    // A widget that takes no focus (frame, label, picture) starts with its tab stop on, as a
    // container expects of every child, and keeps whatever is written to it.
    if (control->focusPolicy() == Qt::NoFocus) return true;
    return (control->focusPolicy() & Qt::TabFocus) != 0;
}

bool UserControl::SetTabStopOf(QWidget* control, bool on) {
    if (!control) return false;
    // Whether the widget originally took no focus is recorded before the first write. Turning off
    // the tab stop of a Tab-only widget later leaves it with NoFocus, which must not read as
    // "takes no focus".
    if (!control->property(kTabStopProperty).isValid())
        control->setProperty(kTakesNoFocusProperty, control->focusPolicy() == Qt::NoFocus);
    control->setProperty(kTabStopProperty, on);
    // The flag alone for a widget that takes no focus: switching it on must not make it
    // focusable.
    if (control->property(kTakesNoFocusProperty).toBool()) return true;
    const int policy = control->focusPolicy();
    // Example: StrongFocus (Tab and click) with the tab stop off becomes ClickFocus, so the widget
    // stays focusable by click.
    control->setFocusPolicy(Qt::FocusPolicy(on ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    return true;
}

// ---- Qt events -----------------------------------------------------------------------------

bool UserControl::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const QKeySequence& sequence = static_cast<QShortcutEvent*>(event)->key();
        // Only single-key Alt sequences are looked at. Anything else goes on to QWidget::event.
        if (sequence.count() == 1 && sequence[0].keyboardModifiers() == Qt::AltModifier) {
            const int key = sequence[0].key();
            for (QChar c : std::as_const(m_accessKeys)) {
                // Each access key is upper-cased the same way as at the grab, so the key code
                // compares equal to the stored character.
                if (c.toUpper().unicode() != key) continue;
                OnAccessKeyPress(key);
                return true;
            }
        }
    }
    return QWidget::event(event);
}

void UserControl::paintEvent(QPaintEvent* event) {
    // Without AutoRedraw the control draws onto the surface first, so this paint already shows it.
    if (!m_autoRedraw) OnPaint();
    {
        QPainter painter(this);
        const QRect area = event->rect();
        // Only the exposed rectangle is copied. surface() syncs its size before the copy.
        painter.drawImage(area.topLeft(), surface().image(), area);
    }
    if (m_autoRedraw) OnPaint();
}

void UserControl::resizeEvent(QResizeEvent* /*event*/) {
    SyncSurfaceSize();
    // The surface is synced before OnResize so the handler draws on an image of the new size.
    RunStep(this, "OnResize", [this] { OnResize(); });
    Refresh();
}

void UserControl::showEvent(QShowEvent* /*event*/) {
    OnShow();
}

void UserControl::hideEvent(QHideEvent* /*event*/) {
    OnHide();
}

void UserControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    OnGotFocus();
}

void UserControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    OnLostFocus();
}

void UserControl::mousePressEvent(QMouseEvent* event) {
    const int button = ButtonCode(event->button());
    // Only a left press arms a click. Its release in mouseReleaseEvent decides whether OnClick
    // runs.
    if (button == kLeftButton) m_clickPending = true;
    const QPointF p = event->position();
    OnMouseDown(button, ShiftStateOf(event->modifiers()), float(p.x()), float(p.y()));
}

void UserControl::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    OnMouseMove(ButtonMask(event->buttons()), ShiftStateOf(event->modifiers()), float(p.x()),
                float(p.y()));
}

void UserControl::mouseReleaseEvent(QMouseEvent* event) {
    const int button = ButtonCode(event->button());
    const QPointF p = event->position();
    OnMouseUp(button, ShiftStateOf(event->modifiers()), float(p.x()), float(p.y()));
    if (button != kLeftButton || !m_clickPending) return;
    m_clickPending = false;
    // The release must fall inside the widget. For example, pressing at (5,5) and releasing at
    // (-3,5) gives OnMouseUp but no OnClick.
    if (p.x() >= 0 && p.y() >= 0 && p.x() < width() && p.y() < height()) OnClick();
}

void UserControl::mouseDoubleClickEvent(QMouseEvent* event) {
    const int button = ButtonCode(event->button());
    // Clearing the flag here stops the release of a double click from producing OnClick.
    if (button == kLeftButton) m_clickPending = false;
    const QPointF p = event->position();
    OnDblClick(button, ShiftStateOf(event->modifiers()), float(p.x()), float(p.y()));
}

void UserControl::keyPressEvent(QKeyEvent* event) {
    const int shift = ShiftStateOf(event->modifiers());
    OnKeyDown(VirtualKeyCode(event->key()), shift);
    // Only the first character of the event's text reaches OnKeyPress. A key with no text (an
    // arrow key) gives OnKeyDown alone.
    if (!event->text().isEmpty()) OnKeyPress(event->text().at(0).unicode());
    // The event is accepted whether or not a hook handled it, so it is not passed on to the
    // parent.
    event->accept();
}

void UserControl::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeat repeats the key-down only.
    if (!event->isAutoRepeat())
        OnKeyUp(VirtualKeyCode(event->key()), ShiftStateOf(event->modifiers()));
    // Accepted for the same reason as in keyPressEvent, and for auto-repeat releases too.
    event->accept();
}

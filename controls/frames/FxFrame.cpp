/*
 * Implements a frame control whose look lives in member fields that are pushed onto the drawing
 * surface. Each setter stores its field, applies what the surface needs (colour, brush, cursor),
 * then goes through Changed, which reports the property, resizes if asked and refreshes.
 * ReadProperties fills fields only. ApplyProperties must then run to push them onto the surface,
 * the widget and the cursor. WriteProperties stores each field against the same default
 * ReadProperties falls back to, so the two stay in step.
 */
#include "FxFrame.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPixmap>

#include "MessageBox.h"
#include "PropertyBag.h"
#include "Rounding.h"

namespace {

// The size a new frame gets, given in twips.
constexpr int kCreationWidthTwips = 1200;
constexpr int kCreationHeightTwips = 350;
// DrawWidth is held in 1..255, both when assigned and when read.
constexpr int kMaxDrawWidth = 255;
// Radii above this are refused so that CRad fits the 16-bit value it is written as.
constexpr int kInt16Max = 32767;
constexpr quint32 kDefaultMaskColor = 0xC0C0C0;
// MousePointer code that uses MouseIcon as the cursor.
constexpr int kCustomPointer = 99;

quint32 SystemRgb(Colors::SystemColor color) {
    return Colors::TranslateColor(Colors::System(color));
}

// Maps a MousePointer code to a Qt shape. Both 5 and 15 give SizeAllCursor. Any code not listed,
// including 1, 4 and 99, gives the arrow. ApplyCursor deals with 0 before reaching here.
Qt::CursorShape CursorShapeOf(int pointer) {
    switch (pointer) {
        case 2:
            return Qt::CrossCursor;
        case 3:
            return Qt::IBeamCursor;
        case 5:
            return Qt::SizeAllCursor;
        case 6:
            return Qt::SizeBDiagCursor;
        case 7:
            return Qt::SizeVerCursor;
        case 8:
            return Qt::SizeFDiagCursor;
        case 9:
            return Qt::SizeHorCursor;
        case 10:
            return Qt::UpArrowCursor;
        case 11:
            return Qt::WaitCursor;
        case 12:
            return Qt::ForbiddenCursor;
        case 13:
            return Qt::BusyCursor;
        case 14:
            return Qt::WhatsThisCursor;
        case 15:
            return Qt::SizeAllCursor;
        default:
            return Qt::ArrowCursor;
    }
}

}  // namespace

// The surface takes the ambient font and draws text without a background box before the first size
// is set.
FxFrame::FxFrame(QWidget* parent) : UserControl(parent) {
    surface().SelectFont(Ambient().Font);
    surface().SetBkMode(Gdi::TRANSPARENT);
    SetSizeTwips(kCreationWidthTwips, kCreationHeightTwips);
}

// ---- Assignments ---------------------------------------------------------------------------

void FxFrame::Changed(const char* name, bool resize) {
    // Reports first, then resizes when asked, then refreshes. Setters that give no second argument
    // take the default from the declaration.
    PropertyChanged(QString::fromLatin1(name));
    if (resize) OnResize();
    UserControl::Refresh();
}

// Here the resize and refresh come before the report, unlike Changed.
void FxFrame::SetFont(const QFont& font) {
    surface().SelectFont(font);
    OnResize();
    UserControl::Refresh();
    PropertyChanged(QStringLiteral("Font"));
}

void FxFrame::SetStyle(int style) {
    m_style = style;
    Changed("Style");
}

void FxFrame::SetAppearance(int appearance) {
    m_appearance = appearance;
    Changed("Appearance");
}

void FxFrame::SetAutoSize(bool on) {
    m_autoSize = on;
    Changed("AutoSize");
}

void FxFrame::SetBackColor(quint32 color) {
    m_backColor = color;
    // The surface's background colour follows the field at once, so text drawn next uses it.
    surface().SetBkColor(color);
    Changed("BackColor");
}

void FxFrame::SetBaseColor(quint32 color) {
    m_baseColor = color;
    Changed("BaseColor");
}

void FxFrame::SetForeColor(quint32 color) {
    m_foreColor = color;
    Changed("ForeColor");
}

void FxFrame::SetFontColor(quint32 color) {
    m_fontColor = color;
    surface().SetTextColor(color);
    Changed("FontColor");
}

void FxFrame::SetFillColor(quint32 color) {
    m_fillColor = color;
    // The brush is built from fill style and fill colour together, so either setter must rebuild
    // it.
    ApplyBrush();
    Changed("FillColor");
}

void FxFrame::SetMaskColor(quint32 color) {
    m_maskColorValue = color;
    UserControl::SetMaskColor(color);
    Changed("MaskColor");
}

void FxFrame::SetUseMaskColor(bool on) {
    m_useMaskColor = on;
    // Any mask picture is dropped, so transparency comes from the mask colour alone.
    SetMaskPicture(QImage());
    SetBackStyle(on ? BackStyle::Transparent : BackStyle::Opaque);
    Changed("UseMaskColor");
}

void FxFrame::SetBorderStyle(int style) {
    m_borderStyle = style;
    Changed("BorderStyle");
}

void FxFrame::SetFillStyle(int style) {
    m_fillStyle = style;
    ApplyBrush();
    Changed("FillStyle");
}

void FxFrame::SetAlignment(int alignment) {
    m_alignment = alignment;
    Changed("Alignment");
}

void FxFrame::SetCaptionOffset(int offset) {
    m_captionOffset = offset;
    Changed("CaptionOffset");
}

void FxFrame::SetPicture(const QImage& picture) {
    m_picture = picture;
    Changed("Picture");
}

void FxFrame::SetAutoRedraw(bool on) {
    UserControl::SetAutoRedraw(on);
    Changed("AutoRedraw", false);
}

void FxFrame::SetDrawWidth(int width) {
    // For example 0 becomes 1 and 300 becomes 255.
    m_drawWidth = qBound(1, width, kMaxDrawWidth);
    Changed("DrawWidth");
}

void FxFrame::SetEnabled(bool on) {
    m_enabled = on;
    setEnabled(on);
    Changed("Enabled");
}

void FxFrame::SetCaption(const QString& caption) {
    m_caption = caption;
    UpdateAccessKeys();
    Changed("Caption");
}

// Access keys depend on this flag, so they are rebuilt here as they are for a new caption.
void FxFrame::SetOpreFix(bool on) {
    m_opreFix = on;
    UpdateAccessKeys();
    Changed("OpreFix");
}

void FxFrame::SetMousePointer(int pointer) {
    m_mousePointer = pointer;
    ApplyCursor();
    // Only the cursor changes, so there is no resize or refresh.
    PropertyChanged(QStringLiteral("MousePointer"));
}

void FxFrame::SetMouseIcon(const QImage& icon) {
    m_mouseIcon = icon;
    ApplyCursor();
    PropertyChanged(QStringLiteral("MouseIcon"));
}

bool FxFrame::SetCRad(int radius) {
    // Returns false and leaves the radius as it was when it is too large. A negative radius is
    // stored as 0, e.g. -3 gives 0.
    if (radius > kInt16Max) return false;
    m_cRad = qMax(radius, 0);
    Changed("CRad");
    return true;
}

void FxFrame::SetIcon(const QImage& icon) {
    m_icon = icon;
    Changed("Icon");
}

void FxFrame::SetIconSize(int size) {
    m_iconSize = size;
    Changed("IconSize");
}

void FxFrame::SetIconOffset(int offset) {
    m_iconOffset = offset;
    Changed("IconOffset");
}

void FxFrame::ApplyBrush() {
    surface().SelectBrush(Gdi::Brush::FromFillStyle(m_fillStyle, m_fillColor));
}

void FxFrame::ApplyCursor() {
    // Code 99 with a loaded icon uses the icon. Code 99 without an icon falls through to the
    // arrow. Code 0 removes the widget's own cursor.
    if (m_mousePointer == kCustomPointer && !m_mouseIcon.isNull())
        setCursor(QCursor(QPixmap::fromImage(m_mouseIcon)));
    else if (m_mousePointer == 0)
        unsetCursor();
    else
        setCursor(CursorShapeOf(m_mousePointer));
}

// The character after a single "&" is the caption's access key.
void FxFrame::UpdateAccessKeys() {
    const QList<int> underlined = Gdi::StripPrefixes(m_caption).underlined;
    const QString text = Gdi::StripPrefixes(m_caption).text;
    QString keys;
    // With the flag off the control has no access keys at all.
    if (m_opreFix)
        for (int i : underlined)
            keys += text.at(i);
    SetAccessKeys(keys);
}

// ---- Life cycle ----------------------------------------------------------------------------

void FxFrame::InitProperties() {
    // Defaults for a new instance, matching the read and write defaults. The caption starts as the
    // control's name.
    m_style = 0;
    m_appearance = 0;
    m_autoSize = false;
    m_backColor = SystemRgb(Colors::SystemColor::ButtonFace);
    m_baseColor = SystemRgb(Colors::SystemColor::ButtonShadow);
    m_foreColor = SystemRgb(Colors::SystemColor::InactiveBorder);
    m_fontColor = SystemRgb(Colors::SystemColor::ButtonText);
    m_fillColor = SystemRgb(Colors::SystemColor::ButtonFace);
    m_caption = Name();
    UpdateAccessKeys();
}

void FxFrame::ReadProperties(const PropertyBag& bag) {
    const auto readImage = [&bag](const char* key) {
        return bag.ReadProperty(QString::fromLatin1(key)).value<QImage>();
    };
    const QVariant font = bag.ReadProperty(QStringLiteral("Font"));
    // The font is taken only when the stored value really is a QFont. Otherwise the current font
    // stays.
    if (font.canConvert<QFont>() && font.typeId() == QMetaType::QFont)
        surface().SelectFont(font.value<QFont>());
    // Fields are set directly, with no setter, report or surface call; ApplyProperties does the
    // pushing.
    m_style = bag.Read<int>("Style", 0);
    m_appearance = bag.Read<int>("Appearance", 0);
    m_autoSize = bag.Read<bool>("AutoSize", false);
    m_backColor = bag.Read<quint32>("BackColor", SystemRgb(Colors::SystemColor::ButtonFace));
    m_baseColor = bag.Read<quint32>("BaseColor", SystemRgb(Colors::SystemColor::ButtonShadow));
    m_foreColor = bag.Read<quint32>("ForeColor", SystemRgb(Colors::SystemColor::InactiveBorder));
    m_fontColor = bag.Read<quint32>("FontColor", SystemRgb(Colors::SystemColor::ButtonText));
    m_fillColor = bag.Read<quint32>("FillColor", SystemRgb(Colors::SystemColor::ButtonFace));
    // The default mask colour is kDefaultMaskColor, as in WriteProperties.
    m_maskColorValue = bag.Read<quint32>("MaskColor", kDefaultMaskColor);
    m_useMaskColor = bag.Read<bool>("UseMaskColor", false);
    m_borderStyle = bag.Read<int>("BorderStyle", 0);
    m_fillStyle = bag.Read<int>("FillStyle", 1);
    m_alignment = bag.Read<int>("Alignment", 0);
    m_captionOffset = bag.Read<int>("CaptionOffset", 8);
    m_picture = readImage("Picture");
    UserControl::SetAutoRedraw(bag.Read<bool>("AutoRedraw", true));
    // The line width keeps its limits also when it comes from stored data.
    m_drawWidth = qBound(1, bag.Read<int>("DrawWidth", 1), kMaxDrawWidth);
    m_enabled = bag.Read<bool>("Enabled", true);
    m_caption = bag.Read<QString>(QStringLiteral("Caption"), Name());
    m_opreFix = bag.Read<bool>("OpreFix", true);
    m_mousePointer = bag.Read<int>("MousePointer", 0);
    m_mouseIcon = readImage("MouseIcon");
    // As in an assignment: a negative radius is 0, one beyond 16 bits is not taken.
    const int cRad = bag.Read<int>("CRad", 5);
    if (cRad <= kInt16Max) m_cRad = qMax(cRad, 0);
    m_icon = readImage("Icon");
    m_iconSize = bag.Read<int>("IconSize", 16);
    m_iconOffset = bag.Read<int>("IconOffset", 4);
}

void FxFrame::ApplyProperties() {
    Surface& s = surface();
    // Pushes every stored field that lives outside the object: widget state, cursor, back style,
    // surface colours and brush, mask colour and access keys.
    setEnabled(m_enabled);
    ApplyCursor();
    SetBackStyle(m_useMaskColor ? BackStyle::Transparent : BackStyle::Opaque);
    s.SetBkColor(m_backColor);
    s.SetTextColor(m_fontColor);
    ApplyBrush();
    UserControl::SetMaskColor(m_maskColorValue);
    UpdateAccessKeys();
    if (m_autoSize) ApplyAutoSize();
    // When AutoSize is on, OnResize applies auto size a second time before redrawing and
    // signalling Resize.
    OnResize();
}

void FxFrame::WriteProperties(PropertyBag& bag) {
    // The font is always written, with no default to skip against.
    bag.WriteProperty(QStringLiteral("Font"), Font());
    bag.Write<int>("Style", m_style, 0);
    bag.Write<int>("Appearance", m_appearance, 0);
    bag.Write<bool>("AutoSize", m_autoSize, false);
    bag.Write<quint32>("BackColor", m_backColor, SystemRgb(Colors::SystemColor::ButtonFace));
    bag.Write<quint32>("BaseColor", m_baseColor, SystemRgb(Colors::SystemColor::ButtonShadow));
    bag.Write<quint32>("ForeColor", m_foreColor, SystemRgb(Colors::SystemColor::InactiveBorder));
    bag.Write<quint32>("FontColor", m_fontColor, SystemRgb(Colors::SystemColor::ButtonText));
    bag.Write<quint32>("FillColor", m_fillColor, SystemRgb(Colors::SystemColor::ButtonFace));
    bag.Write<quint32>("MaskColor", m_maskColorValue, kDefaultMaskColor);
    bag.Write<bool>("UseMaskColor", m_useMaskColor, false);
    bag.Write<int>("BorderStyle", m_borderStyle, 0);
    bag.Write<int>("FillStyle", m_fillStyle, 1);
    bag.Write<int>("Alignment", m_alignment, 0);
    bag.Write<int>("CaptionOffset", m_captionOffset, 8);
    bag.WriteProperty(QStringLiteral("Picture"), m_picture);
    bag.Write<bool>("AutoRedraw", AutoRedraw(), true);
    // DrawWidth fits 16 bits because every path that sets it keeps it in 1..255.
    bag.Write<qint16>("DrawWidth", qint16(m_drawWidth), qint16(1));
    bag.Write<bool>("Enabled", m_enabled, true);
    bag.WriteProperty(QStringLiteral("Caption"), m_caption, Name());
    bag.Write<bool>("OpreFix", m_opreFix, true);
    bag.Write<int>("MousePointer", m_mousePointer, 0);
    bag.WriteProperty(QStringLiteral("MouseIcon"), m_mouseIcon);
    // CRad fits 16 bits because the setter and ReadProperties keep it in 0..32767.
    bag.Write<qint16>("CRad", qint16(m_cRad), qint16(5));
    bag.WriteProperty(QStringLiteral("Icon"), m_icon);
    bag.Write<int>("IconSize", m_iconSize, 16);
    bag.Write<int>("IconOffset", m_iconOffset, 4);
}

void FxFrame::OnResize() {
    // Auto size runs before the redraw so that the drawing uses the final size.
    if (m_autoSize) ApplyAutoSize();
    Redraw();
    emit Resize();
}

// ---- Methods -------------------------------------------------------------------------------

void FxFrame::About() {
    // major.minor.revision, missing parts as 0.
    QStringList version = QCoreApplication::applicationVersion().split(u'.', Qt::SkipEmptyParts);
    while (version.size() < 3)
        version.append(QStringLiteral("0"));
    const QString title =
        QStringLiteral("关于 ") + MessageBox::AppTitle() + u' ' + version.mid(0, 3).join(u'.');
    // Without an application object the legal notice is empty.
    const QString legal = QCoreApplication::instance()
                              ? QCoreApplication::instance()->property("legalNotice").toString()
                              : QString();
    const QString text = QStringLiteral("\r\n非常感谢使用本控件！  \r\n\r\n") +
                         QStringLiteral("作者：Veltrane 控件组\r\n") +
                         QStringLiteral("反馈：请在项目的问题列表中留言\r\n\r\n") + legal +
                         QStringLiteral("\r\n\r\n");
    MessageBox::Show(text, MessageBox::Icon::Information, title);
}

quint32 FxFrame::POINT(float x, float y) const {
    // Fractional coordinates are rounded with RoundHalfEven before the pixel is read.
    return surface().GetPixel(RoundHalfEven(x), RoundHalfEven(y));
}

void FxFrame::Size(float width, float height) {
    // Width and height are taken as twips and rounded with RoundHalfEven.
    SetSizeTwips(RoundHalfEven(width), RoundHalfEven(height));
}

// Applies auto size once, whether or not the AutoSize property is on.
void FxFrame::dAutoSize() {
    ApplyAutoSize();
}

/*
 * Implements a frame control whose look comes from stored properties and from values derived from
 * them. Each setter stores its value, translating colours to RGB, updates what depends on it (text
 * format, theme colours, style preset, children's enabled state) and then goes through Changed to
 * notify and redraw. A new frame is set up by InitProperties. A saved one is set up by
 * ReadProperties, which only stores values, followed by ApplyProperties, which derives state from
 * them. Theme colours come from FrameTheme::ThemeColors and style presets from
 * FrameTheme::StylePreset.
 */
#include "jcFrames.h"

#include <QMetaMethod>

#include "PropertyBag.h"

namespace {

// Returned by TranslateColour when a colour cannot be translated.
constexpr quint32 kNoColour = 0xFFFFFFFFu;
constexpr quint32 kDefaultTextBoxColor = 0xFFFFFF;
constexpr quint32 kDefaultColorFrom = 0x9E9EFF;
constexpr quint32 kDefaultColorTo = 0xF0F0FF;
constexpr int kDefaultTextBoxHeight = 22;
constexpr int kDefaultAlignment = 2;
constexpr int kDefaultStyle = 1;
constexpr qint16 kDefaultIconSize = 16;

// Text formats: word-wrapped for style 8, one vertically centred line for the others.
constexpr unsigned kWrapped = Gdi::DT_WORDBREAK | Gdi::DT_VCENTER;
constexpr unsigned kSingleLine = Gdi::DT_SINGLELINE | Gdi::DT_VCENTER;
constexpr int kWrappedStyle = 8;

quint32 SystemRgb(Colors::SystemColor color) {
    return Colors::GetSysColor(color);
}

}  // namespace

// Starts from the host's ambient font. colorFrom and colorTo are set before ApplyTheme because
// ThemeColors takes them as inputs.
jcFrames::jcFrames(QWidget* parent) : UserControl(parent) {
    m_font = Ambient().Font;
    surface().SelectFont(m_font);
    surface().SetBkMode(Gdi::TRANSPARENT);
    m_iconSize = kDefaultIconSize;
    m_colorFrom = kDefaultColorFrom;
    m_colorTo = kDefaultColorTo;
    m_txtBoxShadow = 0;
    m_themeColor = 0;
    m_enabled = true;
    ApplyTheme();
    m_textBoxHeight = kDefaultTextBoxHeight;
    m_alignment = kDefaultAlignment;
    m_iconAlignment = 0;
    // A frame that is never loaded still has a disabled look to show.
    LoadDisabledColours();
}

// Resolves a colour through OleTranslateColor into plain RGB; setters store this result, not the
// value they were given.
quint32 jcFrames::TranslateColour(quint32 color) {
    quint32 rgb = 0;
    return Colors::OleTranslateColor(color, &rgb) ? rgb : kNoColour;
}

quint32 jcFrames::HostBackColor() const {
    return TranslateColour(Ambient().BackColor);
}

// ---- Assignments ---------------------------------------------------------------------------

void jcFrames::Changed(const char* name, bool notify) {
    // Caption is the one setter that passes false, so a new caption only redraws.
    if (notify) PropertyChanged(QString::fromLatin1(name));
    RedrawFrame();
}

void jcFrames::SetStyle(int style) {
    // The preset may overwrite colours, sizes, alignment and theme, yet only Style is reported as
    // changed.
    m_style = style;
    ApplyStylePreset();
    Changed("Style");
}

void jcFrames::SetCaption(const QString& caption) {
    m_caption = caption;
    Changed("Caption", false);
}

void jcFrames::SetAlignment(int alignment) {
    m_alignment = alignment;
    // The text format depends on alignment, so it is rebuilt before the redraw.
    SetTextFormat();
    Changed("Alignment");
}

void jcFrames::SetFont(const QFont& font) {
    CopyFont(font);
    Changed("Font");
}

void jcFrames::SetTextColor(quint32 color) {
    m_textColor = TranslateColour(color);
    Changed("TextColor");
}

void jcFrames::SetFrameColor(quint32 color) {
    m_frameColor = TranslateColour(color);
    // The frame colour feeds the theme only when the custom theme is chosen; see
    // FollowCustomTheme.
    FollowCustomTheme();
    Changed("FrameColor");
}

void jcFrames::SetFillColor(quint32 color) {
    m_fillColor = TranslateColour(color);
    Changed("FillColor");
}

void jcFrames::SetTextBoxColor(quint32 color) {
    m_textBoxColor = TranslateColour(color);
    Changed("TextBoxColor");
}

void jcFrames::SetBackColor(quint32 color) {
    m_backColor = TranslateColour(color);
    // The drawing surface's background colour is kept in step with the stored one.
    surface().SetBkColor(m_backColor);
    Changed("BackColor");
}

void jcFrames::SetTextBoxHeight(int height) {
    m_textBoxHeight = height;
    Changed("TextBoxHeight");
}

void jcFrames::SetTxtBoxShadow(int shadow) {
    m_txtBoxShadow = shadow;
    Changed("TxtBoxShadow");
}

void jcFrames::SetRoundedCorner(bool on) {
    m_roundedCorner = on;
    Changed("RoundedCorner");
}

void jcFrames::SetRoundedCornerTxtBox(bool on) {
    m_roundedCornerTxtBox = on;
    Changed("RoundedCornerTxtBox");
}

void jcFrames::SetHeaderStyle(int style) {
    m_headerStyle = style;
    Changed("HeaderStyle");
}

void jcFrames::SetGradientHeaderStyle(int style) {
    m_gradientHeaderStyle = style;
    Changed("GradientHeaderStyle");
}

void jcFrames::SetThemeColor(int theme) {
    // Choosing the current theme again does nothing: no theme rebuild, no notification and no
    // redraw.
    if (theme == m_themeColor) return;
    m_themeColor = theme;
    ApplyTheme();
    Changed("ThemeColor");
}

void jcFrames::SetColorFrom(quint32 color) {
    m_colorFrom = TranslateColour(color);
    FollowCustomTheme();
    Changed("ColorFrom");
}

void jcFrames::SetColorTo(quint32 color) {
    m_colorTo = TranslateColour(color);
    FollowCustomTheme();
    Changed("ColorTo");
}

void jcFrames::SetPicture(const QImage& picture) {
    m_picture = picture;
    Changed("Picture");
}

void jcFrames::SetIconSize(qint16 size) {
    m_iconSize = size;
    Changed("IconSize");
}

void jcFrames::SetIconAlignment(int alignment) {
    m_iconAlignment = alignment;
    Changed("IconAlignment");
}

void jcFrames::SetEnabled(bool on) {
    m_enabled = on;
    setEnabled(on);
    Changed("Enabled");
    // Runs after m_enabled is stored because EnableChildren passes that field to each contained
    // control.
    EnableChildren();
}

// ---- Derived state -------------------------------------------------------------------------

void jcFrames::FollowCustomTheme() {
    // Only the custom theme is rebuilt when the frame or gradient colours change; for any other
    // theme those setters leave m_theme as it is.
    if (m_themeColor == FrameTheme::kCustomTheme) ApplyTheme();
}

void jcFrames::ApplyTheme() {
    m_theme = FrameTheme::ThemeColors(m_themeColor, m_frameColor, m_colorFrom, m_colorTo);
}

// Six colours from the system palette and the host: inactive border first and last, 3D light, the
// host back colour, and button face twice. ApplyProperties calls this again, picking up the host
// back colour at that time.
void jcFrames::LoadDisabledColours() {
    const quint32 face = SystemRgb(Colors::SystemColor::ButtonFace);
    const quint32 border = SystemRgb(Colors::SystemColor::InactiveBorder);
    m_disabled = {border, SystemRgb(Colors::SystemColor::Light3D), HostBackColor(), face, face,
                  border};
}

void jcFrames::ApplyStylePreset() {
    const auto preset = FrameTheme::StylePreset(m_style);
    // A style with no preset changes nothing but the text format.
    if (!preset) {
        SetTextFormat();
        return;
    }
    m_textColor = preset->textColor;
    m_frameColor = preset->frameColor;
    m_textBoxColor = preset->textBoxColor;
    m_textBoxHeight = preset->textBoxHeight;
    m_alignment = preset->alignment;
    if (preset->hostFill) m_fillColor = HostBackColor();
    // Applied after hostFill, so an explicit preset fill colour wins when a preset sets both.
    if (preset->fillColor) m_fillColor = *preset->fillColor;
    if (preset->roundedCorner) m_roundedCorner = *preset->roundedCorner;
    if (preset->roundedCornerTxtBox) m_roundedCornerTxtBox = *preset->roundedCornerTxtBox;
    if (preset->gradientHeaderStyle) m_gradientHeaderStyle = *preset->gradientHeaderStyle;
    if (preset->headerStyle) m_headerStyle = *preset->headerStyle;
    if (preset->themeColor) {
        // A preset theme replaces the chosen one and rebuilds the theme colours.
        m_themeColor = *preset->themeColor;
        ApplyTheme();
    }
    SetTextFormat();
}

void jcFrames::SetTextFormat() {
    // Alignment 0 gives left, 1 gives right and anything else centre; style 8 wraps words. Style 8
    // with alignment 0 gives DT_WORDBREAK | DT_VCENTER | DT_LEFT, while the default style 1 with
    // alignment 2 gives DT_SINGLELINE | DT_VCENTER | DT_CENTER.
    const unsigned base = m_style == kWrappedStyle ? kWrapped : kSingleLine;
    unsigned align = Gdi::DT_CENTER;
    if (m_alignment == 0) align = Gdi::DT_LEFT;
    if (m_alignment == 1) align = Gdi::DT_RIGHT;
    m_textFormat = base | align;
}

// Only the face, size, weight and slant are taken; the frame keeps its own font object.
void jcFrames::CopyFont(const QFont& font) {
    m_font.setFamily(font.family());
    // Pixel size wins over point size; a font with neither size positive leaves the frame's size
    // as it was.
    if (font.pixelSize() > 0)
        m_font.setPixelSize(font.pixelSize());
    else if (font.pointSizeF() > 0)
        m_font.setPointSizeF(font.pointSizeF());
    m_font.setBold(font.bold());
    m_font.setItalic(font.italic());
    // The surface is given the changed font again after every copy.
    surface().SelectFont(m_font);
}

// A contained control takes the state through its own Enabled property where it has one,
// so that it repaints itself; any other widget through the toolkit's enabled state.
void jcFrames::EnableChildren() {
    for (QWidget* child : ContainedControls()) {
        const QMetaObject* meta = child->metaObject();
        // indexOfMethod finds only methods known to the meta-object system, such as slots or
        // invokable methods; a plain member function named SetEnabled falls to the else branch.
        const int index = meta->indexOfMethod("SetEnabled(bool)");
        if (index >= 0)
            meta->method(index).invoke(child, Qt::DirectConnection, Q_ARG(bool, m_enabled));
        else
            child->setEnabled(m_enabled);
    }
}

// ---- Life cycle ----------------------------------------------------------------------------

void jcFrames::InitProperties() {
    // Defaults for a newly placed frame: the caption comes from Name(), and the back and fill
    // colours come from the host.
    m_caption = Name();
    m_backColor = HostBackColor();
    m_fillColor = HostBackColor();
    m_roundedCorner = true;
    m_roundedCornerTxtBox = false;
    m_style = kDefaultStyle;
    m_themeColor = 0;
    m_textColor = 0;
    m_frameColor = 0;
    m_textBoxColor = kDefaultTextBoxColor;
    m_txtBoxShadow = 0;
    m_textBoxHeight = kDefaultTextBoxHeight;
    m_headerStyle = 1;
    m_gradientHeaderStyle = 0;
    // Builds the format from the default style and the alignment set in the constructor.
    SetTextFormat();
    surface().SetBkColor(m_backColor);
    LoadDisabledColours();
}

void jcFrames::ReadProperties(const PropertyBag& bag) {
    // Colours are stored as read, untranslated; only the back colour is translated later, for the
    // surface, in ApplyProperties.
    const quint32 hostBack = Ambient().BackColor;
    m_frameColor = bag.Read<quint32>("FrameColor", 0);
    m_backColor = bag.Read<quint32>("BackColor", hostBack);
    m_fillColor = bag.Read<quint32>("FillColor", hostBack);
    m_textBoxColor = bag.Read<quint32>("TextBoxColor", kDefaultTextBoxColor);
    m_txtBoxShadow = bag.Read<int>("TxtBoxShadow", 0);
    m_style = bag.Read<int>("Style", kDefaultStyle);
    m_roundedCorner = bag.Read<bool>("RoundedCorner", true);
    m_enabled = bag.Read<bool>("Enabled", true);
    m_roundedCornerTxtBox = bag.Read<bool>("RoundedCornerTxtBox", false);
    m_caption = bag.Read<QString>(QStringLiteral("Caption"), Name());
    m_textBoxHeight = bag.Read<int>("TextBoxHeight", kDefaultTextBoxHeight);
    m_textColor = bag.Read<quint32>("TextColor", 0);
    m_alignment = bag.Read<int>("Alignment", kDefaultAlignment);
    m_iconAlignment = bag.Read<int>("IconAlignment", 0);
    const QVariant font = bag.ReadProperty(QStringLiteral("Font"));
    // A stored value that is not a font falls back to the ambient font; it is held until
    // ApplyProperties copies it.
    m_pendingFont = font.typeId() == QMetaType::QFont ? font.value<QFont>() : Ambient().Font;
    m_picture = bag.ReadProperty(QStringLiteral("Picture")).value<QImage>();
    m_iconSize = bag.Read<qint16>(QStringLiteral("IconSize"), kDefaultIconSize);
    m_themeColor = bag.Read<int>("ThemeColor", 0);
    m_colorFrom = bag.Read<quint32>("ColorFrom", kDefaultColorFrom);
    m_colorTo = bag.Read<quint32>("ColorTo", kDefaultColorTo);
    m_headerStyle = bag.Read<int>("HeaderStyle", 0);
    m_gradientHeaderStyle = bag.Read<int>("GradientHeaderStyle", 0);
}

// Must follow ReadProperties. It derives the text format, font, theme and disabled colours from
// the values read, then enforces the minimum size and redraws through OnResize.
void jcFrames::ApplyProperties() {
    setEnabled(m_enabled);
    surface().SetBkColor(TranslateColour(m_backColor));
    SetTextFormat();
    CopyFont(m_pendingFont);
    ApplyTheme();
    LoadDisabledColours();
    OnResize();
}

void jcFrames::WriteProperties(PropertyBag& bag) {
    const quint32 hostBack = Ambient().BackColor;
    // Each property goes out with the default that ReadProperties falls back to for it.
    bag.Write<quint32>("FrameColor", m_frameColor, 0);
    bag.Write<quint32>("BackColor", m_backColor, hostBack);
    bag.Write<quint32>("FillColor", m_fillColor, hostBack);
    bag.Write<quint32>("TextBoxColor", m_textBoxColor, kDefaultTextBoxColor);
    bag.Write<int>("TxtBoxShadow", m_txtBoxShadow, 0);
    bag.Write<int>("Style", m_style, kDefaultStyle);
    bag.Write<bool>("RoundedCorner", m_roundedCorner, true);
    bag.Write<bool>("Enabled", m_enabled, true);
    bag.Write<bool>("RoundedCornerTxtBox", m_roundedCornerTxtBox, false);
    bag.WriteProperty(QStringLiteral("Caption"), m_caption, Name());
    bag.Write<int>("TextBoxHeight", m_textBoxHeight, kDefaultTextBoxHeight);
    bag.Write<quint32>("TextColor", m_textColor, 0);
    bag.Write<int>("Alignment", m_alignment, kDefaultAlignment);
    bag.Write<int>("IconAlignment", m_iconAlignment, 0);
    // The font written is the applied one, m_font, not m_pendingFont.
    bag.WriteProperty(QStringLiteral("Font"), m_font, Ambient().Font);
    bag.WriteProperty(QStringLiteral("Picture"), m_picture);
    bag.WriteProperty(QStringLiteral("IconSize"), QVariant::fromValue(m_iconSize),
                      QVariant::fromValue(kDefaultIconSize));
    bag.Write<int>("ThemeColor", m_themeColor, 0);
    bag.Write<quint32>("ColorFrom", m_colorFrom, kDefaultColorFrom);
    bag.Write<quint32>("ColorTo", m_colorTo, kDefaultColorTo);
    bag.Write<int>("HeaderStyle", m_headerStyle, 0);
    bag.Write<int>("GradientHeaderStyle", m_gradientHeaderStyle, 0);
}

// The frame is never smaller than 700 x 400 twips.
void jcFrames::OnResize() {
    const int w = WidthTwips();
    const int h = HeightTwips();
    if (w < kMinWidthTwips || h < kMinHeightTwips) {
        // The size change comes back here and repaints.
        const QSize before = size();
        SetSizeTwips(qMax(w, kMinWidthTwips), qMax(h, kMinHeightTwips));
        // If the widget's size did not change, the frame is redrawn below instead.
        if (size() != before) return;
    }
    RedrawFrame();
}

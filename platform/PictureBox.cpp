/*
 * A picture box keeps a background of its back colour with the stored picture drawn over it, a
 * current print position in the box's units, and a composer that queues printed text as cached
 * glyphs over that background. Print turns the position into pixels through the origin and the
 * scale mode, queues each line, then moves the position along the line or down to the next one.
 * Changing the size, back colour or picture rebuilds the background. paintEvent copies the
 * composed image.
 */
#include "PictureBox.h"

#include <QMetaMethod>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "Colors.h"
#include "FontSetup.h"
#include "PropertyBag.h"
#include "Units.h"

namespace {

// A one-character text, the usual case, is tested directly rather than searched.
bool IsSingleLine(const QString& text) {
    return text.size() == 1 ? text[0] != QLatin1Char('\n') : !text.contains(QLatin1Char('\n'));
}

// An origin offset held well inside the pixel range, whatever the stored number.
int OriginPixels(double pixels) {
    // Clamping to plus or minus 1e6 before rounding keeps the int conversion in range; NaN or an
    // infinity gives 0. Half-way values round to even: 2.5 gives 2.
    constexpr double kLimit = 1e6;
    return std::isfinite(pixels) ? RoundHalfEven(qBound(-kLimit, pixels, kLimit)) : 0;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), m_composer(FontSetup::DefaultFont()) {
    RebuildBackground();
}

PictureBox::~PictureBox() = default;

void PictureBox::SetBoxSize(QSize size) {
    setFixedSize(size);
    // The widget takes the size as given, but the background is never smaller than 1 by 1, so an
    // empty size still makes a valid image.
    m_boxSize = size.expandedTo(QSize(1, 1));
    RebuildBackground();
}

void PictureBox::ReadProperties(const PropertyBag& bag) {
    SetPrintFont(bag.Read<QFont>(QStringLiteral("Font"), PrintFont()));
    SetForeColor(
        Colors::TranslateColor(bag.Read<quint32>(QStringLiteral("ForeColor"), m_foreColor)));
    m_backColor =
        Colors::TranslateColor(bag.Read<quint32>(QStringLiteral("BackColor"), m_backColor));
    m_picture =
        bag.Read<QImage>(QStringLiteral("Picture"), QImage()).convertToFormat(QImage::Format_RGB32);
    // Only the stored mode 1 means twips; 3, and any other number, means pixels.
    constexpr int kTwipsMode = 1;
    constexpr int kPixelsMode = 3;
    const int mode = bag.Read<int>(QStringLiteral("ScaleMode"), kPixelsMode);
    m_scaleMode = mode == kTwipsMode ? ScaleMode::Twips : ScaleMode::Pixels;
    // The stored left and top are the coordinates at the box's edges, so the origin is their
    // negation in pixels: a ScaleTop of -10 at one unit per pixel puts coordinate 0 ten pixels
    // down.
    m_origin =
        QPoint(OriginPixels(-bag.Read<double>(QStringLiteral("ScaleLeft"), 0.0) / UnitsPerPixel()),
               OriginPixels(-bag.Read<double>(QStringLiteral("ScaleTop"), 0.0) / UnitsPerPixel()));
    // Rebuilt after BackColor and Picture are read, since both go into the background; the font
    // and fore colour need no rebuild.
    RebuildBackground();
}

void PictureBox::SetPicture(const QImage& picture) {
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    RebuildBackground();
}

void PictureBox::SetBackColor(quint32 color) {
    m_backColor = color;
    RebuildBackground();
}

void PictureBox::SetPrintFont(const QFont& font) {
    m_composer.SetFont(font);
}

double PictureBox::LineStep() const {
    return m_composer.Glyphs().LineHeight() * UnitsPerPixel();
}

QPoint PictureBox::ToPixels(double x, double y) const {
    if (m_scaleMode == ScaleMode::Pixels)
        return QPoint(m_origin.x() + RoundHalfEven(x), m_origin.y() + RoundHalfEven(y));
    // In twips mode coordinates are divided by UnitsPerPixel before they are rounded to pixels.
    const double scale = UnitsPerPixel();
    return QPoint(m_origin.x() + RoundHalfEven(x / scale), m_origin.y() + RoundHalfEven(y / scale));
}

void PictureBox::RebuildBackground() {
    // A fresh image each time: the back colour fills it and the picture is drawn unscaled at the
    // top left, clipped to the box.
    QImage background(m_boxSize, QImage::Format_RGB32);
    background.fill(Colors::ToQColor(m_backColor));
    if (!m_picture.isNull()) {
        QPainter painter(&background);
        painter.drawImage(0, 0, m_picture);
    }
    m_composer.SetBackground(std::move(background));
    RequestUpdate();
}

void PictureBox::Cls() {
    m_composer.Clear();
    RequestUpdate();
    m_currentX = 0;
    m_currentY = 0;
    emit Cleared();
}

void PictureBox::SetForeColor(quint32 color) {
    // m_foreRgb is recomputed only when the colour really changes.
    if (color == m_foreColor) return;
    m_foreColor = color;
    m_foreRgb = Colors::ToRgb(color);
}

double PictureBox::QueueLine(const QString& line, QPoint at) {
    GlyphCache::Entry& glyph = m_composer.Glyphs().Lookup(line);
    const double width = glyph.advance;
    m_composer.Queue(at, m_foreRgb, glyph);
    return width;
}

void PictureBox::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&PictureBox::TextPrinted)) m_textPrintedWatched = true;
}

void PictureBox::disconnectNotify(const QMetaMethod& signal) {
    // An invalid method stands for a disconnection from every signal. Qt may hold its lock of
    // the connections here, so whether anyone still listens is asked at the next print.
    if (!signal.isValid() || signal == QMetaMethod::fromSignal(&PictureBox::TextPrinted))
        m_textPrintedRecheck = true;
}

bool PictureBox::TextPrintedWatched() {
    if (m_textPrintedRecheck) {
        m_textPrintedRecheck = false;
        // disconnectNotify only sets the recheck flag; isSignalConnected is asked here, at the
        // next print.
        m_textPrintedWatched = isSignalConnected(QMetaMethod::fromSignal(&PictureBox::TextPrinted));
    }
    return m_textPrintedWatched;
}

void PictureBox::Print(const QString& text, bool keepLineOpen) {
    double width = 0;
    if (!text.isEmpty()) {
        // The position is taken before anything is queued, so the signal carries where the first
        // line starts.
        const QPoint at = ToPixels(m_currentX, m_currentY);
        // The previews print a character at a time: the signal only when someone listens.
        if (TextPrintedWatched()) emit TextPrinted(at.x(), at.y(), m_foreColor, text);
        RequestUpdate();
        // For several lines QueueLines moves the position itself and returns the last line's
        // width, so an open line continues after the last line.
        width = IsSingleLine(text) ? QueueLine(text, at) : QueueLines(text);
    }
    if (keepLineOpen) {
        // The pixel width goes back to box units: 14 pixels at 15 units per pixel adds 210.
        m_currentX += width * UnitsPerPixel();
    } else {
        // An empty text still moves to the next line unless the line is kept open.
        PrintNewLine();
    }
}

double PictureBox::QueueLines(const QString& text) {
    qsizetype start = 0;
    // For "ab\ncd": "ab" is queued, the position moves down, start becomes 3, and "cd" is queued
    // after the loop. A trailing newline queues an empty last line of width 0.
    for (qsizetype end = text.indexOf(QLatin1Char('\n')); end >= 0;
         end = text.indexOf(QLatin1Char('\n'), start)) {
        QueueLine(text.mid(start, end - start), ToPixels(m_currentX, m_currentY));
        PrintNewLine();
        start = end + 1;
    }
    return QueueLine(text.mid(start), ToPixels(m_currentX, m_currentY));
}

void PictureBox::PrintNewLine() {
    m_currentX = 0;
    m_currentY += LineStep();
}

double PictureBox::TextWidth(const QString& text) const {
    GlyphCache& glyphs = m_composer.Glyphs();
    // Several lines measure as the widest line, each measured through the glyph cache.
    if (IsSingleLine(text)) return glyphs.Advance(text) * UnitsPerPixel();
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, glyphs.Advance(line));
    return widest * UnitsPerPixel();
}

double PictureBox::TextHeight(const QString& text) const {
    // Text without a newline, the empty text included, is one line; a trailing newline adds a
    // line.
    const auto lines = text.count(QLatin1Char('\n')) + 1;
    return LineStep() * double(lines);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    m_updateRequested = false;
    QPainter painter(this);
    // Only the damaged rectangle is copied, at the same place, from the composed image.
    painter.drawImage(event->rect(), Image(), event->rect());
}

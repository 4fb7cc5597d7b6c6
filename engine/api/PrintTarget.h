#pragma once

#include <QString>
#include <QStringView>

// What the preview engines need from a picture box: a print position in the box's own
// coordinates, a text colour, and text drawn transparently with its top-left corner at the
// print position.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    // Erases everything printed, keeping the background picture; the print position returns
    // to (0, 0) of the box's coordinates.
    virtual void Cls() = 0;

    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;

    // Colour of the text printed next, 0x00BBGGRR.
    virtual void SetForeColor(quint32 color) = 0;

    // Draws text at the print position. With keepLineOpen the position moves to the end of the
    // text; otherwise it moves to the start of the next line (x = 0, y + one line of the font).
    virtual void Print(const QString& text, bool keepLineOpen) = 0;

    // Moves the print position to the start of the next line without drawing.
    virtual void PrintNewLine() = 0;

    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;

    // The classic panes print plain text a character at a time: each character as a line of its
    // own with its top-left corner at (x, y), x then moving on by the character's width as a
    // float, rounded half to even. A target that can do all of that at once without the trip
    // through Print and TextWidth does it here, with the same result, and gives the distance
    // covered in advance; false leaves it to the pane, a character at a time.
    virtual bool PrintCharacters(QStringView chars, qint32 x, qint32 y, quint32 color,
                                 qint32* advance) {
        Q_UNUSED(chars);
        Q_UNUSED(x);
        Q_UNUSED(y);
        Q_UNUSED(color);
        Q_UNUSED(advance);
        return false;
    }
    // The same distance, without drawing: the width of a tag's text the classic panes measure a
    // character at a time before drawing it whole.
    virtual bool MeasureCharacters(QStringView chars, qint32* width) const {
        Q_UNUSED(chars);
        Q_UNUSED(width);
        return false;
    }
};

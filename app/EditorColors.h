#pragma once

#include <QColor>
#include <QRgb>

// The colours of the script editors' markup and findings, chosen for the editors' white
// background: every text colour has a contrast of at least 4.5:1 against it.
namespace EditorColors {

constexpr QRgb kLabel = qRgb(0x00, 0x33, 0x99);        // [@name] lines, bold
constexpr QRgb kBlockMarker = qRgb(0x7A, 0x1F, 0x8F);  // #IF, #ACT, #SAY, #ELSEACT, #ELSESAY
constexpr QRgb kBrace = qRgb(0x55, 0x55, 0x55);        // { and } lines, bold
constexpr QRgb kRemark = qRgb(0x2E, 0x6B, 0x2E);       // (whole-line remarks), italic
constexpr QRgb kGoto = qRgb(0x9C, 0x4A, 0x00);         // GOTO lines
constexpr QRgb kTagText = qRgb(0xC0, 0x00, 0x00);      // <text>: the client's red
constexpr QRgb kLinkText = qRgb(0x00, 0x5A, 0xC8);     // the text of <text/@target>, underlined
constexpr QRgb kLinkTarget = qRgb(0x00, 0x70, 0x70);   // the target of <text/@target>
constexpr QRgb kTagMark = qRgb(0x70, 0x70, 0x70);      // a colour tag's option and its ">"
constexpr QRgb kLineEnd = qRgb(0xB0, 0x3A, 0x00);      // the backslash line end, bold

// The wavy underlines of findings.
constexpr QRgb kError = qRgb(0xE0, 0x00, 0x00);
constexpr QRgb kWarning = qRgb(0xE0, 0x90, 0x00);
constexpr QRgb kNote = qRgb(0x30, 0x70, 0xE0);

// The editors' background, against which "reads" is decided.
constexpr QRgb kBackground = qRgb(0xFF, 0xFF, 0xFF);

// Text reads on the background when its contrast ratio reaches this (the usual bar for body
// text); a colour tag whose colour falls short shows a swatch instead of colouring its text.
constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours, 1 to 21, from their relative luminance (sRGB).
double ContrastRatio(QRgb a, QRgb b);

inline bool ReadsOnBackground(QRgb color) {
    return ContrastRatio(color, kBackground) >= kReadableContrast;
}

}  // namespace EditorColors

#pragma once

#include <QByteArray>
#include <QString>

// A quick way through GBK text that is plainly regular: ASCII bytes and two-byte characters that
// the code page's own converter maps to one character each and back to the same two bytes.
// Every such pair is learnt from the converter once, and GBK has no shift states, so such text
// decodes here to exactly what the converter gives, and encodes back to the very same bytes: it
// holds only characters the code page has. Anything else (a byte that starts no character, a
// pair the converter does not map or maps back elsewhere, a lead byte cut off at the end) is
// left to the converter.
namespace GbkDecoder {

// Decodes bytes into *text and returns true, or returns false (text unspecified) when the
// bytes are not plainly regular.
bool DecodeRegular(const QByteArray& bytes, QString* text);

}  // namespace GbkDecoder

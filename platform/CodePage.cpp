/*
 * Converts between GBK bytes and text. Decoding first tries GbkDecoder's table decode, which also
 * sets onlyCodePage. If that declines, Qt's GBK decoder is used, and a trailing lone lead byte
 * becomes '?'.
 */
#include "CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include "GbkDecoder.h"

namespace CodePage {
namespace {

constexpr const char* kCodePage = "GBK";

bool IsLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

// True when the last byte of the input starts a two-byte character whose second byte is missing.
bool EndsWithLoneLeadByte(const QByteArray& bytes) {
    // The scan must start at the beginning, since a byte in the lead range can also be a trail
    // byte. For example, 81 81 is one pair and returns false, while 41 81 returns true.
    qsizetype i = 0;
    while (i < bytes.size()) {
        if (IsLeadByte(static_cast<unsigned char>(bytes[i]))) {
            if (i + 1 == bytes.size()) return true;
            i += 2;
        } else {
            ++i;
        }
    }
    return false;
}

}  // namespace

QString ToUnicode(const QByteArray& bytes, bool* onlyCodePage) {
    QString text;
    const bool regular = GbkDecoder::DecodeRegular(bytes, &text);
    if (onlyCodePage) *onlyCodePage = regular;
    if (regular) return text;
    // Stateless, so an incomplete final character is not carried over to a later call.
    QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    text = decoder(bytes);
    if (EndsWithLoneLeadByte(bytes)) text += QLatin1Char('?');
    return text;
}

QByteArray FromUnicode(const QString& text) {
    QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
    return encoder(text);
}

}  // namespace CodePage

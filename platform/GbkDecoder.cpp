#include "GbkDecoder.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace GbkDecoder {
namespace {

constexpr int kFirstLead = 0x81;
constexpr int kLeads = 0xFE - kFirstLead + 1;
constexpr int kTrails = 256;

// What the converter makes of every two-byte character, 0 where it makes anything but one
// character of its own (the text then goes to the converter).
class PairTable {
public:
    PairTable() {
        QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
        QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
        QByteArray ascii(0x80, Qt::Uninitialized);
        for (int b = 0; b < 0x80; ++b)
            ascii[b] = char(b);
        const QString asciiText = decoder(ascii);
        m_asciiSame = asciiText.size() == 0x80;
        for (int b = 0; m_asciiSame && b < 0x80; ++b)
            m_asciiSame = asciiText[b].unicode() == b;
        for (int lead = 0; lead < kLeads; ++lead)
            LearnLead(decoder, encoder, lead);
    }

    bool AsciiSame() const { return m_asciiSame; }
    char16_t Pair(unsigned char lead, unsigned char trail) const {
        return m_pairs[size_t(lead - kFirstLead) * kTrails + trail];
    }

private:
    // One call each way for all the trails of a lead byte; one call a pair only where that
    // does not come out one character a pair, and back to the same bytes.
    void LearnLead(QStringDecoder& decoder, QStringEncoder& encoder, int lead) {
        QByteArray bytes;
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            bytes.append(char(kFirstLead + lead));
            bytes.append(char(trail));
        }
        const QString all = decoder(bytes);
        const bool oneEach = all.size() == bytes.size() / 2 && QByteArray(encoder(all)) == bytes;
        qsizetype at = 0;
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            char16_t ch = 0;
            if (oneEach) {
                ch = all[at++].unicode();
            } else {
                const char pair[2] = {char(kFirstLead + lead), char(trail)};
                const QString one = decoder(QByteArrayView(pair, 2));
                if (one.size() == 1 && QByteArray(encoder(one)) == QByteArrayView(pair, 2))
                    ch = one[0].unicode();
            }
            // A replacement character or half of a surrogate pair: the converter decides.
            if (ch == 0xFFFD || QChar::isSurrogate(ch)) ch = 0;
            m_pairs[size_t(lead) * kTrails + size_t(trail)] = ch;
        }
    }

    bool m_asciiSame = false;
    std::array<char16_t, size_t(kLeads) * kTrails> m_pairs{};
};

const PairTable& Table() {
    static const PairTable table;
    return table;
}

}  // namespace

bool DecodeRegular(const QByteArray& bytes, QString* text) {
    const PairTable& table = Table();
    if (!table.AsciiSame()) return false;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    text->resize(size);  // never more characters than bytes
    auto* const start = reinterpret_cast<char16_t*>(text->data());
    char16_t* out = start;
    for (qsizetype i = 0; i < size;) {
#if defined(__SSE2__)
        // Sixteen ASCII bytes at a time: each becomes its character.
        if (i + 16 <= size) {
            const __m128i bytes16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            if (_mm_movemask_epi8(bytes16) == 0) {
                const __m128i zero = _mm_setzero_si128();
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes16, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8),
                                 _mm_unpackhi_epi8(bytes16, zero));
                out += 16;
                i += 16;
                continue;
            }
        }
#endif
        const unsigned char byte = in[i];
        if (byte < 0x80) {
            *out++ = byte;
            ++i;
            continue;
        }
        if (byte < kFirstLead || byte == 0xFF || i + 1 == size) return false;
        const char16_t ch = table.Pair(byte, in[i + 1]);
        if (ch == 0) return false;
        *out++ = ch;
        i += 2;
    }
    text->truncate(out - start);
    return true;
}

}  // namespace GbkDecoder

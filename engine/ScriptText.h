#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <functional>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Text helpers shared by the engines.
namespace ScriptText {

// The index of the first character of chars[from, end) that is one of Wanted, or end. Scripts
// are read in passes that stop only at a few characters, so this scans eight characters at a
// time where the processor can.
template <char16_t... Wanted>
inline qsizetype FindAnyOf(const char16_t* chars, qsizetype from, qsizetype end) {
    qsizetype i = from;
#if defined(__SSE2__)
    for (; i + 8 <= end; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
        __m128i hits = _mm_setzero_si128();
        ((hits = _mm_or_si128(hits, _mm_cmpeq_epi16(chunk, _mm_set1_epi16(short(Wanted))))), ...);
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0) return i + __builtin_ctz(unsigned(mask)) / 2;
    }
#endif
    for (; i < end; ++i)
        if (((chars[i] == Wanted) || ...)) return i;
    return end;
}

// FindAnyOf that copies the characters it passes to *out and moves *out past them. It writes
// in blocks of eight, so *out must have room for seven characters more than it passes.
template <char16_t... Wanted>
inline qsizetype CopyUntilAnyOf(const char16_t* chars, qsizetype from, qsizetype end,
                                char16_t** out) {
    qsizetype i = from;
    char16_t* to = *out;
#if defined(__SSE2__)
    for (; i + 8 <= end; i += 8, to += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), chunk);
        __m128i hits = _mm_setzero_si128();
        ((hits = _mm_or_si128(hits, _mm_cmpeq_epi16(chunk, _mm_set1_epi16(short(Wanted))))), ...);
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0) {
            const int passed = __builtin_ctz(unsigned(mask)) / 2;
            *out = to + passed;
            return i + passed;
        }
    }
#endif
    for (; i < end; ++i, ++to) {
        if (((chars[i] == Wanted) || ...)) break;
        *to = chars[i];
    }
    *out = to;
    return i;
}

// How many characters of chars[0, size) are wanted.
template <char16_t Wanted>
inline qsizetype CountOf(const char16_t* chars, qsizetype size) {
    qsizetype count = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(short(Wanted));
    while (i + 8 <= size) {
        // Eight counters of up to 32767 blocks each, added up before they could overflow.
        __m128i counters = _mm_setzero_si128();
        for (int blocks = 0; blocks < 32767 && i + 8 <= size; ++blocks, i += 8) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
            counters = _mm_sub_epi16(counters, _mm_cmpeq_epi16(chunk, wanted));
        }
        alignas(16) quint16 lanes[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), counters);
        for (const quint16 lane : lanes)
            count += lane;
    }
#endif
    for (; i < size; ++i)
        count += chars[i] == Wanted;
    return count;
}

// The index of the first CR in chars[from, end), or end.
inline qsizetype FindCr(const char16_t* chars, qsizetype from, qsizetype end) {
    return FindAnyOf<u'\r'>(chars, from, end);
}

// Lines end at every CR LF pair; a lone CR or LF stays inside its line. An empty text has no
// lines; a text ending in CR LF has a last, empty line.
//
// The end of the line that starts at `from` in chars[0, size): the index of its CR LF, or size
// for the last line. Runs once a line of every parse, so it lives here, inline.
inline qsizetype LineEnd(const char16_t* chars, qsizetype from, qsizetype size) {
    for (qsizetype cr = FindCr(chars, from, size); cr < size; cr = FindCr(chars, cr + 1, size)) {
        if (cr + 1 < size && chars[cr + 1] == u'\n') return cr;
    }
    return size;
}

// Removes leading and trailing U+0020 only; tabs and full-width spaces stay.
inline QStringView TrimSpaces(QStringView line) {
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line[first] == QLatin1Char(' '))
        ++first;
    while (last > first && line[last - 1] == QLatin1Char(' '))
        --last;
    return line.mid(first, last - first);
}

// The upper case of a character outside ASCII, when it is one character.
char16_t UpperCase(char16_t ch);

// True when the first upper.size() characters of text, in upper case, equal upper, which is
// upper-case ASCII. Compares character by character, so no copy is made; a character whose
// upper case is longer than one character (such as "ß") never matches, as the upper-cased text
// would then be longer.
inline bool UpperStartsWith(QStringView text, QLatin1String upper) {
    if (text.size() < upper.size()) return false;
    for (qsizetype i = 0; i < upper.size(); ++i) {
        const char16_t ch = text[i].unicode();
        // ASCII letters directly; anything else through the full case table.
        const char16_t folded =
            ch < 0x80 ? (ch >= u'a' && ch <= u'z' ? ch - 32 : ch) : UpperCase(ch);
        if (folded != char16_t(upper.at(i).unicode())) return false;
    }
    return true;
}

// UpperStartsWith on the whole of text.
inline bool UpperEquals(QStringView text, QLatin1String upper) {
    return text.size() == upper.size() && UpperStartsWith(text, upper);
}

// The text in upper case, as QString::toUpper gives it; ASCII text without a trip through the
// full case tables.
QString ToUpper(QStringView text);
// The same into *upper, whose buffer is reused: for lookups made many times.
void ToUpper(QStringView text, QString* upper);

// Whether text holds the character pair first, second.
inline bool ContainsPair(QStringView text, char16_t first, char16_t second) {
    const auto* chars = reinterpret_cast<const char16_t*>(text.data());
    const qsizetype last = text.size() - 1;
    for (qsizetype i = 0; i < last; ++i) {
        if (chars[i] != first) continue;
        if (chars[i + 1] == second) return true;
    }
    return false;
}

// A hash of a text's characters, for lookups by name: cheaper than qHash, which guards
// against crafted keys that a script the user writes cannot be.
struct TextHash {
    size_t operator()(const QString& text) const {
        return std::hash<std::u16string_view>()(std::u16string_view(
            reinterpret_cast<const char16_t*>(text.constData()), size_t(text.size())));
    }
};

// A one-character string, shared: the engines print character by character, and this spares
// an allocation for each.
const QString& CharText(QChar ch);

}  // namespace ScriptText

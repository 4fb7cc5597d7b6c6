#include "GbkCheck.h"

#include <array>
#include <atomic>

#include "CheckContext.h"
#include "CodePage.h"

namespace {

// Which characters of the basic plane the code page has: a character the code page has comes
// back from a round trip through it as itself. Learnt one character at a time as scripts use
// them, and shared by every thread (a race only computes the same answer twice).
class GbkTable {
public:
    bool Has(char16_t ch) {
        if (ch < 0x80) return true;
        std::atomic<quint8>& known = m_known[ch];
        quint8 state = known.load(std::memory_order_relaxed);
        if (state == kUnknown) {
            const QString one(QChar{ch});
            state = CodePage::ToUnicode(CodePage::FromUnicode(one)) == one ? kHas : kLacks;
            known.store(state, std::memory_order_relaxed);
        }
        return state == kHas;
    }

private:
    static constexpr quint8 kUnknown = 0;
    static constexpr quint8 kHas = 1;
    static constexpr quint8 kLacks = 2;
    std::array<std::atomic<quint8>, 0x10000> m_known{};
};

GbkTable& Table() {
    static GbkTable table;
    return table;
}

}  // namespace

void CheckGbk(CheckContext& c) {
    GbkTable& table = Table();
    const QString& text = c.Text();
    qsizetype reportedLine = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch < 0x80) continue;
        const bool pair = QChar::isHighSurrogate(ch) && i + 1 < text.size() &&
                          QChar::isLowSurrogate(text[i + 1].unicode());
        if (!pair && table.Has(ch)) continue;
        // One finding a line: a text pasted from elsewhere may hold many.
        const qsizetype line = c.LineOf(i);
        if (line != reportedLine) {
            reportedLine = line;
            const char32_t code =
                pair ? QChar::surrogateToUcs4(ch, text[i + 1].unicode()) : char32_t(ch);
            const QString hex = QString::number(qulonglong(code), 16).toUpper();
            const QString message =
                ch == 0xFFFD ? QStringLiteral(
                                   "bytes that are not GBK were read here: a save writes \"?\" "
                                   "for them; save the file in GBK")
                             : QStringLiteral(
                                   "\"%1\" (U+%2) is not in GBK: it is saved as \"?\"; use a "
                                   "character GBK has")
                                   .arg(pair ? text.mid(i, 2) : QString(QChar(ch)),
                                        hex.rightJustified(4, QLatin1Char('0')));
            c.Add(i, "not-gbk", message);
        }
        if (pair) ++i;
    }
}

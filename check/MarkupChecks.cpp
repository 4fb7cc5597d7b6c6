/*
 * Replays each section of the classic parse the way the preview draws it from its start. The lines
 * pass through a markup reader and a classic pen onto a measuring picture. It reports colour-code
 * messages, comma lists, black codes, unclosed tags and markup printed as text. When the chosen
 * pane uses the classic engine, it also reports text drawn past the picture's edges. One
 * MarkupPass keeps one reader, pen and picture for the whole script. Picture and pen are cleared
 * at each section, the reader at each line.
 */
#include "MarkupChecks.h"

#include <array>

#include "CheckContext.h"
#include "ClassicPen.h"
#include "ColorCode.h"
#include "MarkupReader.h"
#include "MeasuringTarget.h"
#include "PaneGeometry.h"

namespace {

using TagState = MarkupReader::TagState;

// The messages the reader shows, in order.
class MessageLog : public MessageSink {
public:
    // Messages are collected in order, so ReadLine can tell which ones a single character produced
    // by comparing counts.
    void ShowMessage(const QString& text) override { messages.push_back(text); }
    std::vector<QString> messages;
};

// Any message besides the two named ones gets the advice about the 0 to 255 range.
QString ColorCodeAdvice(const QString& message) {
    if (message == ColorCode::kNoCodeMessage)
        return QStringLiteral("give a colour code from 1 to 255");
    if (message == ColorCode::kSpaceMessage)
        return QStringLiteral("remove the spaces from the colour code");
    return QStringLiteral("give a colour code from 0 to 255, one to three digits");
}

// Markup the preview prints as text, reported once a kind a file.
enum class RawKind { Variable, Tag, FColor, Count };

// Examples: "$name" is a variable, "text/FCOLOR=3" (any case) is FColor, and "Img:pic" is a tag
// because three ASCII letters come before the colon.
std::optional<RawKind> RawKindOf(QStringView tag) {
    if (tag.startsWith(QLatin1Char('$'))) return RawKind::Variable;
    // Read for every tag the preview closes: a plain walk rather than a search.
    qsizetype slash = 0;
    while (slash < tag.size() && tag[slash] != QLatin1Char('/'))
        ++slash;
    if (slash < tag.size() &&
        tag.sliced(slash + 1).startsWith(QLatin1String("FCOLOR="), Qt::CaseInsensitive))
        return RawKind::FColor;
    // A tag word with a colon, as <Img:…>.
    qsizetype i = 0;
    while (i < tag.size() && tag[i].isLetter() && tag[i].unicode() < 0x80)
        ++i;
    if (i > 0 && i < tag.size() && tag[i] == QLatin1Char(':')) return RawKind::Tag;
    return std::nullopt;
}

// The quoted form puts back the angle brackets the reader stripped.
QString RawMessage(RawKind kind, QStringView tag) {
    const QString shown =
        CheckContext::Quoted(QLatin1Char('<') + tag.toString() + QLatin1Char('>'));
    switch (kind) {
        case RawKind::Variable:
            return QStringLiteral(
                       "%1 is a server variable: the preview prints its name as text "
                       "(noted once a file)")
                .arg(shown);
        case RawKind::FColor:
            return QStringLiteral(
                       "%1: FCOLOR= is no colour keyword of this client; the preview "
                       "draws the text without its colour (noted once a file)")
                .arg(shown);
        default:
            return QStringLiteral(
                       "%1 is a tag the preview does not draw: it prints its text "
                       "(noted once a file)")
                .arg(shown);
    }
}

class MarkupPass {
public:
    // m_pen draws onto m_picture at m_x and m_y, and all three are declared before it, so they
    // exist when it is built.
    explicit MarkupPass(CheckContext& context)
        : m_c(context),
          m_geometry(GeometryOf(context.Options().pane)),
          // The section-engine panes have no pen positions to report: their picture is read by
          // the section engine's own pass, so any classic font does here.
          m_picture(context.Fonts().GlyphsOf(
                        m_geometry.classicEngine ? m_geometry : GeometryOf(CheckPane::Classic)),
                    QPoint(0, 0), m_geometry.Visible()),
          m_pen(m_picture, m_x, m_y) {
        // Overflow is watched only for classic-engine panes, and only when beyond-picture is
        // wanted.
        m_wantPicture = m_geometry.classicEngine && m_c.Wants("beyond-picture");
        if (m_wantPicture)
            m_picture.SetWatcher([this](int right, int bottom, qsizetype character) {
                NoteOverflow(right, bottom, character);
            });
    }

    // Every section is read separately, from its own start.
    void Run() {
        const ClassicPaneState& state = m_c.ClassicState();
        for (qint32 k = 0; k < state.SectionCount; ++k)
            ReadSection(k);
    }

private:
    // Reads a section as the preview draws it from its start, up to a jump it follows.
    void ReadSection(int k) {
        // Each section starts on a cleared picture with the pen reset, as a fresh draw.
        const ClassicPaneState& state = m_c.ClassicState();
        m_picture.Cls();
        m_pen.Reset();
        const ClassicPane::BodyLines& body = m_c.Body(k);
        for (qint32 line = body.First; line < body.Stop; ++line) {
            const QStringView text = state.ScriptLines[size_t(line)];
            if (text.isEmpty()) continue;
            QStringView target;
            if (ClassicPane::JumpTarget(text, &target)) {
                const int to = m_c.Classic().FindSectionByName(target);
                // A jump to the section itself or to a missing target does not end the drawing and
                // is skipped.
                if (to >= 0 && to != k) return;  // the drawing goes on with that section
                continue;
            }
            ReadLine(text);
        }
    }

    // Findings point into the text at base plus the character's index in the line.
    void ReadLine(QStringView line) {
        const qsizetype base = m_c.OffsetOf(line);
        // One reader for every line, started afresh on each: its buffers stay.
        MessageLog& log = m_log;
        MarkupReader& reader = m_reader;
        log.messages.clear();
        reader.StartLine();
        qsizetype tagStart = 0;
        bool tagReported = false;  // the open tag has a colour-code finding
        m_overflowAt = -1;
        m_pastRight = m_pastBottom = 0;
        bool readToEnd = true;
        for (qsizetype i = 0; i < line.size(); ++i) {
            // Characters that leave the reader's state as it is are read in one go: plain
            // text, a tag's text or keyword, a colour code.
            if (const qsizetype end = reader.RunEnd(line, i); end > i) {
                // A run keeps the reader's state, so it belongs either to plain text or to the tag
                // already open.
                m_construct = base + (reader.State() == TagState::PlainText ? i : tagStart);
                reader.ReadRun(line.sliced(i, end - i));
                // The loop's increment moves i to end.
                i = end - 1;
                continue;
            }
            const QChar ch = line[i];
            const TagState before = reader.State();
            const size_t shown = log.messages.size();
            // What a print now belongs to: this character, or the tag it closes.
            m_construct = base + (before == TagState::PlainText ? i : tagStart);
            const bool more = reader.ReadChar(ch);
            const TagState after = reader.State();
            // A backslash gets none of the checks below, though the reader has read it.
            if (ch == QLatin1Char('\\')) continue;
            // Entering a tag from plain text marks where any tag finding points.
            if (before == TagState::PlainText && after == TagState::InTag) {
                tagStart = i;
                tagReported = false;
            }
            // Each message this character added becomes one colour-code finding, and it stops an
            // unclosed-tag finding for the same tag.
            for (size_t m = shown; m < log.messages.size(); ++m, tagReported = true)
                m_c.Add(base + tagStart, "colour-code",
                        QStringLiteral("the classic preview says \"%1\": %2")
                            .arg(log.messages[m], ColorCodeAdvice(log.messages[m])));
            if (before == TagState::InColorCode && after == TagState::AfterComma)
                m_c.Add(base + tagStart, "colour-list",
                        QStringLiteral("colour code with a comma list: the text is drawn red and "
                                       "the rest of the line is dropped; give one code"));
            // Reported as black only when the code closed without a message and the reader's
            // colour is 0.
            if (before == TagState::InColorCode && after == TagState::PlainText &&
                shown == log.messages.size() && reader.RunColor() == 0)
                m_c.Add(base + tagStart, "colour-black",
                        QStringLiteral("colour code %1 is black (000000) in the palette: the text "
                                       "is invisible on the dialogue's dark panel")
                            .arg(reader.ColorDigits()));
            // The tag's inner text lies between "<" and this character: with tagStart 4 and i 12,
            // that is the 7 characters from 5.
            if (before != TagState::PlainText && after == TagState::PlainText)
                NoteRawMarkup(base + tagStart, line.mid(tagStart + 1, i - tagStart - 1));
            // When the reader stops reading the line, the rest is not read, and no unclosed-tag
            // finding follows.
            if (!more) {
                readToEnd = false;
                break;
            }
        }
        if (readToEnd && reader.State() != TagState::PlainText && !tagReported)
            m_c.Add(
                base + tagStart, "unclosed-tag",
                QStringLiteral("\"<\" is not closed by \">\" on this line: the rest of the line "
                               "is never drawn; close the tag"));
        // One overflow finding per line at most, at its first overflowing character.
        if (m_overflowAt >= 0) ReportOverflow();
    }

    void NoteRawMarkup(qsizetype offset, QStringView tag) {
        const auto kind = RawKindOf(tag);
        // Each kind of raw markup is noted only once per pass, that is, once per file.
        if (!kind || m_rawSeen[size_t(*kind)]) return;
        m_rawSeen[size_t(*kind)] = true;
        m_c.Add(offset, "raw-markup", RawMessage(*kind, tag));
    }

    // The first overflow of the line sets the position. Later ones only widen how far right and
    // down the drawing went.
    void NoteOverflow(int right, int bottom, qsizetype character) {
        if (m_overflowAt < 0) m_overflowAt = m_construct + character;
        m_pastRight = std::max(m_pastRight, right);
        m_pastBottom = std::max(m_pastBottom, bottom);
    }

    void ReportOverflow() {
        m_c.Add(m_overflowAt, "beyond-picture",
                BeyondPictureMessage(m_geometry, m_pastRight, m_pastBottom));
    }

    CheckContext& m_c;
    const PaneGeometry& m_geometry;
    MeasuringTarget m_picture;
    qint32 m_x = 0;
    qint32 m_y = 0;
    ClassicPen m_pen;
    MessageLog m_log;
    MarkupReader m_reader{m_pen, m_log};
    bool m_wantPicture = false;
    // The text offset that prints currently belong to, set before each read.
    qsizetype m_construct = 0;
    // -1 while the current line has not overflowed.
    qsizetype m_overflowAt = -1;
    int m_pastRight = 0;
    int m_pastBottom = 0;
    std::array<bool, size_t(RawKind::Count)> m_rawSeen{};
};

}  // namespace

// Each check builds its own pass, so nothing is carried over between scripts.
void CheckMarkup(CheckContext& context) {
    MarkupPass(context).Run();
}

/*
 * Turns script text into trimmed line views and a table of named sections, then draws one section
 * onto a picture through a pen and MarkupReader. ParseScript either reparses only the edited span,
 * reusing old line views moved into the new text, or parses every line. Each line goes through
 * ClassifyLine, which records "[@name]" labels as sections, tracks the block flag and blanks lines
 * that must not draw. SectionStarts holds one entry past the last section, set to the last line
 * index, which SectionBody uses as its end. RenderSection follows GOTO jumps found while drawing,
 * in a loop that refuses any target already in the chain.
 */
#include "ClassicPane.h"

#include "LineReuse.h"
#include "ListTarget.h"
#include "MarkupReader.h"
#include "PrintTarget.h"
#include "ScriptText.h"
#include "TraceMessage.h"

ClassicPane::ClassicPane(PrintTarget& picture, ListTarget& sectionList, MessageSink& messages)
    : m_picture(picture),
      m_pen(picture, m_state.PenX, m_state.PenY),
      m_sectionList(sectionList),
      m_messages(messages) {}

void ClassicPane::ParseScript(const QString& editorText) {
    // The last parse's text stays alive while its lines are reused.
    const QString previous = m_state.SourceText;
    const qint32 previousSections = m_state.SectionCount;
    // A new parse starts with the block flag the last one ended with, since ParseAllLines does not
    // reset it.
    const bool startBlock = m_state.InBlock;
    m_state.SectionCount = 0;
    // Section names change with the text, so the name lookup is rebuilt on its next use.
    m_lookupValid = false;
    m_sectionList.Clear();
    m_state.SourceText = editorText;
    if (!ReparseEdited(previous, previousSections, startBlock)) ParseAllLines();
    // Saved so the next ReparseEdited can tell whether it starts from the same flag.
    m_parseStartBlock = startBlock;
    const qint32 n = qint32(m_state.ScriptLines.size());
    m_state.LineCursor = n;
    for (qint32 k = 0; k < m_state.SectionCount; ++k)
        m_sectionList.AddItem(m_state.SectionNames[size_t(k)]);
    // The end marker goes one past the last section: with 3 sections and 100 lines, entry 3 holds
    // 99.
    if (m_state.SectionStarts.size() <= size_t(m_state.SectionCount))
        m_state.SectionStarts.resize(size_t(m_state.SectionCount) + 1);
    m_state.SectionStarts[size_t(m_state.SectionCount)] = n - 1;
    if (m_state.SectionCount > 0) {
        // Only the first section is drawn after a parse; with none, a trace message is written
        // instead.
        RenderSection(0);
    } else {
        TraceMessage(QStringLiteral("找不到任何可执行的 Function ..."));
    }
}

const char16_t* ClassicPane::SourceChars() const {
    // Line views point into this buffer, so they stay valid only while SourceText keeps it.
    return reinterpret_cast<const char16_t*>(m_state.SourceText.unicode());
}

void ClassicPane::ClearLines() {
    m_state.ScriptLines.clear();
    m_lineStarts.clear();
    m_blockBefore.clear();
}

void ClassicPane::ParseAllLines() {
    ClearLines();
    const qsizetype size = m_state.SourceText.size();
    // Empty text gives no lines at all.
    for (qsizetype start = 0; size > 0;) {
        const qsizetype end = ScriptText::LineEnd(SourceChars(), start, size);
        ParseLine(start, end);
        if (end == size) break;
        // The next line starts two characters past the end of this one.
        start = end + 2;
    }
}

void ClassicPane::ParseLine(qsizetype start, qsizetype end) {
    // The cursor names the line being added, so ClassifyLine and RecordSection refer to it.
    m_state.LineCursor = qint32(m_state.ScriptLines.size());
    m_lineStarts.push_back(start);
    // The block flag before each line is kept so a later reparse can resume from any line.
    m_blockBefore.push_back(m_state.InBlock);
    m_state.ScriptLines.push_back(
        ScriptText::TrimSpaces(QStringView(SourceChars() + start, end - start)));
    ClassifyLine(m_state.ScriptLines.back());
}

bool ClassicPane::ReparseEdited(const QString& previous, qint32 previousSections, bool startBlock) {
    // Classifying a line depends on the block flag before it; a parse that starts with another
    // flag than the last one did may classify every line differently. Traces want every
    // section found afresh.
    if (previous.isEmpty() || m_state.SourceText.isEmpty() || m_lineStarts.empty() ||
        startBlock != m_parseStartBlock || TraceEnabled())
        return false;
    const LineReuse plan = PlanLineReuse(previous, m_lineStarts, m_state.SourceText);
    const auto* oldBase = reinterpret_cast<const char16_t*>(previous.unicode());
    const qsizetype oldCount = qsizetype(m_lineStarts.size());
    // After the swaps, the old tables live on as m_old*, and the current tables start empty.
    std::swap(m_state.ScriptLines, m_oldLines);
    std::swap(m_lineStarts, m_oldStarts);
    std::swap(m_blockBefore, m_oldBlockBefore);
    ClearLines();
    // The old sections, before the tables take the new ones.
    m_oldSections.clear();
    // Sections before KeptLines stay where they are, by cutting SectionCount back to their number;
    // those at or after ReusedFrom are saved with their old line numbers to be moved later.
    qint32 keptSections = 0;
    for (qint32 k = 0; k < previousSections; ++k) {
        const qint32 line = m_state.SectionStarts[size_t(k)];
        if (line < plan.KeptLines) ++keptSections;
        if (line >= plan.ReusedFrom)
            m_oldSections.push_back({m_state.SectionNames[size_t(k)], line});
    }
    m_state.SectionCount = keptSections;

    ReuseOldLines(0, plan.KeptLines, oldBase, 0);
    // The flag resumes as it stood before the first changed line in the old parse.
    m_state.InBlock = m_oldBlockBefore[size_t(plan.KeptLines)] != 0;
    for (qsizetype start = plan.ChangedStart;;) {
        const qsizetype end = ScriptText::LineEnd(SourceChars(), start, plan.ChangedEnd);
        ParseLine(start, end);
        if (end == plan.ChangedEnd) break;
        start = end + 2;
    }
    // The lines after the edit read as before once the block flag agrees with the old parse.
    qsizetype next = plan.ReusedFrom;
    // Lines after the edit are parsed afresh one by one while the block flag still differs from
    // the old parse's flag for that line.
    for (; next < oldCount && m_state.InBlock != (m_oldBlockBefore[size_t(next)] != 0); ++next) {
        const qsizetype start = m_oldStarts[size_t(next)] + plan.Shift;
        // Each line ends two characters before the next one's shifted start; the last one ends at
        // the end of the text.
        const qsizetype end = next + 1 < oldCount ? m_oldStarts[size_t(next) + 1] + plan.Shift - 2
                                                  : m_state.SourceText.size();
        ParseLine(start, end);
    }
    if (next < oldCount) {
        const qint32 lineShift = qint32(m_state.ScriptLines.size()) - qint32(next);
        ReuseOldLines(next, oldCount, oldBase, plan.Shift);
        for (const auto& [name, line] : m_oldSections)
            if (line >= next) StoreSection(name, line + lineShift);
        m_state.InBlock = startBlock;  // where the last parse ended
    }
    return true;
}

void ClassicPane::ReuseOldLines(qsizetype from, qsizetype to, const char16_t* oldBase,
                                qsizetype shift) {
    // Tens of thousands of lines on every keystroke: written in bulk, not appended one by one.
    const char16_t* base = SourceChars();
    const size_t at = m_state.ScriptLines.size();
    const size_t count = size_t(to - from);
    m_state.ScriptLines.resize(at + count);
    m_lineStarts.resize(at + count);
    QStringView* lines = m_state.ScriptLines.data() + at;
    qsizetype* starts = m_lineStarts.data() + at;
    const QStringView* oldLines = m_oldLines.data() + from;
    const qsizetype* oldStarts = m_oldStarts.data() + from;
    for (size_t i = 0; i < count; ++i) {
        const QStringView old = oldLines[i];
        // Blanked lines stay null; the others keep their offset from the old buffer plus the
        // shift, so a view at 100 with a shift of 5 now starts at 105.
        lines[i] = old.isNull() ? QStringView()
                                : QStringView(base + (old.utf16() - oldBase) + shift, old.size());
        starts[i] = oldStarts[i] + shift;
    }
    m_blockBefore.insert(m_blockBefore.end(), m_oldBlockBefore.begin() + from,
                         m_oldBlockBefore.begin() + to);
}

size_t ClassicPane::NextSectionSlot() {
    const size_t k = size_t(m_state.SectionCount);
    // One spare entry for the end marker that follows the last section.
    if (m_state.SectionNames.size() <= k + 1) {
        // The tables grow by doubling: slot 3 in a table of 4 entries resizes it to 8.
        m_state.SectionNames.resize(2 * (k + 1));
        m_state.SectionStarts.resize(2 * (k + 1));
    }
    return k;
}

void ClassicPane::RecordSection(QStringView name) {
    const size_t k = NextSectionSlot();
    // Reparsing mostly finds the same names again: keep the stored copy then.
    if (m_state.SectionNames[k] != name) m_state.SectionNames[k] = name.toString();
    m_state.SectionStarts[k] = m_state.LineCursor;
    if (TraceEnabled())
        TraceMessage(QStringLiteral("发现 Function : ") + name.toString() +
                     QStringLiteral(" , 执行指针 : ") + QString::number(m_state.LineCursor));
    ++m_state.SectionCount;
}

void ClassicPane::StoreSection(const QString& name, qint32 line) {
    const size_t k = NextSectionSlot();
    QString& slot = m_state.SectionNames[k];
    // The name is assigned only when the slot does not already point at the same characters with
    // the same length.
    if (slot.constData() != name.constData() || slot.size() != name.size()) slot = name;
    m_state.SectionStarts[k] = line;
    ++m_state.SectionCount;
}

void ClassicPane::ClassifyLine(QStringView line) {
    // Blanking the stored entry drops the line from drawing, while the view passed in is left as
    // it was.
    QStringView& stored = m_state.ScriptLines[size_t(m_state.LineCursor)];
    if (line.startsWith(QLatin1Char('['))) {
        // The name lies between "[@" and "]": "[@Main]" gives "Main". Any line starting with '['
        // ends a block.
        if (line.size() >= 3 && line[1] == QLatin1Char('@') && line.endsWith(QLatin1Char(']')))
            RecordSection(line.mid(2, line.size() - 3));
        m_state.InBlock = false;
        return;
    }
    if (line.startsWith(QLatin1Char('#'))) {
        using ScriptText::UpperEquals;
        // #IF and #ACT open a block and #SAY closes it; any other # line keeps the flag, and every
        // # line is blanked.
        if (UpperEquals(line, QLatin1String("#IF")) || UpperEquals(line, QLatin1String("#ACT"))) {
            m_state.InBlock = true;
        } else if (UpperEquals(line, QLatin1String("#SAY"))) {
            m_state.InBlock = false;
        }
        stored = QStringView();
        return;
    }
    if (line == QLatin1String("}") || line == QLatin1String("{")) {
        stored = QStringView();
        m_state.InBlock = false;
        return;
    }
    // A line starting with '(' is blanked only if it also ends with ')', and it leaves the block
    // flag as it was.
    if (line.startsWith(QLatin1Char('('))) {
        if (line.endsWith(QLatin1Char(')'))) stored = QStringView();
        return;
    }
    // Inside a block only jumps stay; outside it every line does.
    if (m_state.InBlock && !ScriptText::UpperStartsWith(line, QLatin1String("GOTO")))
        stored = QStringView();
}

void ClassicPane::RenderSection(int k) {
    if (k < 0 || k >= m_state.SectionCount) return;
    // The chain is reset on each render, so only jumps made during this render are refused.
    m_inChain.assign(size_t(m_state.SectionCount), false);
    m_rendering = true;
    // A jump replaces the whole drawing and the interrupted section draws nothing more, so the
    // chain of jumps is followed in a loop rather than by recursion.
    int depth = 0;
    for (;;) {
        m_inChain[size_t(k)] = true;
        m_pendingJump = -1;
        DrawSectionBody(k);
        if (m_pendingJump < 0) break;
        k = m_pendingJump;
        ++depth;
    }
    // Each interrupted section still stepped its cursor once on the way out.
    m_state.LineCursor += depth;
    m_rendering = false;
}

void ClassicPane::DrawSectionBody(int k) {
    if (TraceEnabled())
        TraceMessage(m_state.SectionNames[size_t(k)] + QStringLiteral("开始执行 ..."));
    m_picture.Cls();
    // The drawing starts from a cleared picture and a reset pen for each section in the chain.
    m_state.LineCursor = 0;
    m_pen.Reset();
    const BodyLines body = SectionBody(k);
    for (m_state.LineCursor = body.First; m_state.LineCursor < body.Stop; ++m_state.LineCursor) {
        RenderLine(m_state.ScriptLines[size_t(m_state.LineCursor)]);
        // A jump set by GotoSection ends this section at once.
        if (m_pendingJump >= 0) return;
    }
    // A cut body leaves the cursor on the last line of the script.
    if (body.Cut) m_state.LineCursor = qint32(m_state.ScriptLines.size()) - 1;
}

ClassicPane::BodyLines ClassicPane::SectionBody(int k) const {
    const qint32 end = m_state.SectionStarts[size_t(k) + 1];
    BodyLines body;
    // The body starts on the line after the section's label.
    body.First = m_state.SectionStarts[size_t(k)] + 1;
    for (body.Stop = body.First; body.Stop <= end; ++body.Stop) {
        // Any "[@" ends the drawing: the next label, or one inside the dialogue text.
        if (ScriptText::ContainsPair(m_state.ScriptLines[size_t(body.Stop)], u'[', u'@')) {
            body.Cut = true;
            break;
        }
    }
    return body;
}

int ClassicPane::FindSectionByName(QStringView name) {
    if (!m_lookupValid) {
        m_sectionLookup.clear();
        m_sectionLookup.reserve(m_state.SectionCount);
        // Walking backwards lets the lowest index win when two names match regardless of case.
        for (int i = m_state.SectionCount - 1; i >= 0; --i)
            m_sectionLookup[ScriptText::ToUpper(m_state.SectionNames[size_t(i)])] = i;
        m_lookupValid = true;
    }
    // The upper-case key is written into a reused member buffer on each call.
    ScriptText::ToUpper(name, &m_lookupKey);
    const auto found = m_sectionLookup.find(m_lookupKey);
    return found == m_sectionLookup.end() ? -1 : found->second;
}

void ClassicPane::GotoSection(QStringView name) {
    const int target = FindSectionByName(name);
    if (target < 0) return;
    // Outside a render, a jump draws the target section at once.
    if (!m_rendering) {
        RenderSection(target);
        return;
    }
    if (m_inChain[size_t(target)]) return;  // a jump back into the chain would never end
    m_pendingJump = target;
}

bool ClassicPane::JumpTarget(QStringView line, QStringView* target) {
    if (!ScriptText::UpperStartsWith(line, QLatin1String("GOTO @"))) return false;
    *target = line.mid(line.indexOf(QLatin1Char('@')) + 1);
    return true;
}

void ClassicPane::RenderLine(QStringView line) {
    // Blanked and empty lines draw nothing.
    if (line.isEmpty()) return;
    if (QStringView target; JumpTarget(line, &target)) {
        GotoSection(target);
        return;
    }
    // Each line that is not a jump is drawn by its own MarkupReader over the shared pen.
    MarkupReader(m_pen, m_messages).RenderLine(line);
}

#pragma once

#include <QString>
#include <QStringView>

class ClassicPen;
class MessageSink;

// Reads the dialogue markup of one script line for a classic pane and draws it with the pane's
// pen: plain characters one by one in white, tag runs in one piece when the tag closes, a
// backslash starting a new visual line. All state but the pen lives for one line.
class MarkupReader {
public:
    enum class TagState { PlainText, InTag, AfterSlash, InColorCode, AfterComma };

    static constexpr int kLinkColorCode = 151;
    // The length of "AUTOCOLOR=", the longer colour keyword.
    static constexpr qsizetype kLongestKeyword = 10;

    MarkupReader(ClassicPen& pen, MessageSink& messages);

    void RenderLine(QStringView line);
    // Forgets all but the pen, keeping its buffers: what follows is read as a new line. A
    // reader that reads many lines this way reads each as a new reader would.
    void StartLine();

    // Reads the next character of the line; false when the rest of the line is not to be read.
    // RenderLine is this for every character; tools that check scripts call it themselves to
    // watch the reader's state between characters.
    bool ReadChar(QChar ch);
    // Where the run of characters from `from` ends that, in the reader's present state, only
    // add to what it draws or holds (plain text, a tag's text, its keyword, a colour code) and
    // leave its state as it is: at the next character that may change it, or the line's end.
    // ReadRun of such a run is ReadChar of each character.
    qsizetype RunEnd(QStringView line, qsizetype from) const;
    void ReadRun(QStringView chars);
    TagState State() const { return m_tagState; }
    // The colour the next tag closing after its slash is drawn in.
    quint32 RunColor() const { return m_runColor; }
    // The colour code read so far on this line (spaces taken out after the space message).
    const QString& ColorDigits() const { return m_colorDigits; }

private:
    void ReadInTag(QChar ch);
    void ReadAfterSlash(QChar ch);
    void AppendToKeyword(QChar ch);
    void ReadColorCode(QChar ch);
    void CloseColorTag();
    void AppendToRun(QStringView chars);
    void DrawPendingRun(quint32 color);

    ClassicPen& m_pen;
    MessageSink& m_messages;
    TagState m_tagState = TagState::PlainText;
    QString m_runText;
    qint32 m_runWidth = 0;
    QString m_tagKeyword;
    QString m_colorDigits;
    quint32 m_runColor = 0;
};

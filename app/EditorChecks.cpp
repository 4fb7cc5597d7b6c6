#include "EditorChecks.h"

#include <QSet>
#include <QStringView>

#include "ColorCode.h"
#include "ScriptText.h"

namespace {

using Severity = ScriptFinding::Severity;

// Sections every server provides without a label in the script.
const QSet<QString>& ServerLabels() {
    static const QSet<QString> labels = {
        QStringLiteral("exit"),     QStringLiteral("close"),        QStringLiteral("buy"),
        QStringLiteral("sell"),     QStringLiteral("repair"),       QStringLiteral("s_repair"),
        QStringLiteral("makedrug"), QStringLiteral("prices"),       QStringLiteral("storage"),
        QStringLiteral("getback"),  QStringLiteral("upgradenow"),   QStringLiteral("withdrawal"),
        QStringLiteral("receipts"), QStringLiteral("getbackupgnow")};
    return labels;
}

struct Line {
    QStringView text;  // trimmed
    int number;        // from 1
    int column;        // of the trimmed text's first character, from 1
};

bool IsLabel(QStringView line) {
    return line.startsWith(QLatin1String("[@")) && line.endsWith(QLatin1Char(']'));
}

// Lines that the previews never draw as dialogue text.
bool IsStructure(QStringView line) {
    return line.isEmpty() || IsLabel(line) || line.startsWith(QLatin1Char('#')) ||
           line == QLatin1String("{") || line == QLatin1String("}") ||
           (line.startsWith(QLatin1Char('(')) && line.endsWith(QLatin1Char(')')));
}

class Checker {
public:
    explicit Checker(const QString& text) { Split(text); }

    QList<ScriptFinding> Run() {
        for (const Line& line : m_lines)
            if (IsLabel(line.text))
                m_labels.insert(line.text.mid(2, line.text.size() - 3).toString().toLower());
        // Condition and action lines are never drawn: only their GOTO lines count.
        bool inBlock = false;
        for (const Line& line : m_lines) {
            const QStringView text = line.text;
            if (IsLabel(text) || text == QLatin1String("{") || text == QLatin1String("}") ||
                ScriptText::UpperEquals(text, QLatin1String("#SAY")))
                inBlock = false;
            else if (ScriptText::UpperEquals(text, QLatin1String("#IF")) ||
                     ScriptText::UpperEquals(text, QLatin1String("#ACT")))
                inBlock = true;
            if (IsStructure(text)) continue;
            if (ScriptText::UpperStartsWith(text, QLatin1String("GOTO @")))
                CheckTarget(line, 0, text.size(), text.mid(6));
            else if (!inBlock)
                CheckTags(line);
        }
        return m_findings;
    }

private:
    void Split(const QString& text) {
        const auto* chars = reinterpret_cast<const char16_t*>(text.constData());
        const qsizetype size = text.size();
        if (size == 0) return;
        int number = 1;
        for (qsizetype from = 0;; from += 2) {
            const qsizetype end = ScriptText::LineEnd(chars, from, size);
            const QStringView raw = QStringView(text).mid(from, end - from);
            const QStringView trimmed = ScriptText::TrimSpaces(raw);
            const int column = trimmed.isEmpty() ? 1 : int(trimmed.data() - raw.data()) + 1;
            m_lines.append({trimmed, number++, column});
            if (end >= size) break;
            from = end;
        }
    }

    void Add(const Line& line, qsizetype at, qsizetype length, Severity severity, const char* rule,
             const QString& message) {
        m_findings.append({line.number, line.column + int(at), int(length), severity,
                           QString::fromLatin1(rule), message});
    }

    void CheckTarget(const Line& line, qsizetype at, qsizetype length, QStringView target) {
        // Input prompts ("@@name") and computed targets are the server's business.
        if (target.isEmpty() || target.startsWith(QLatin1Char('@')) ||
            target.contains(QLatin1String("<$")) || target.contains(QLatin1Char('%')))
            return;
        const QString name = target.toString().toLower();
        if (m_labels.contains(name) || ServerLabels().contains(name)) return;
        for (const QString& label : m_labels)
            if (label.endsWith(QLatin1Char('_')) && name.startsWith(label)) return;
        Add(line, at, length, Severity::Error, "missing-label",
            QStringLiteral("no section [@%1] in this script: add the label or fix the link")
                .arg(target));
    }

    void CheckTags(const Line& line) {
        const QStringView text = line.text;
        for (qsizetype open = text.indexOf(QLatin1Char('<')); open >= 0;
             open = text.indexOf(QLatin1Char('<'), open + 1)) {
            const qsizetype close = text.indexOf(QLatin1Char('>'), open + 1);
            if (close < 0) {
                Add(line, open, text.size() - open, Severity::Warning, "unclosed-tag",
                    QStringLiteral("this \"<\" is never closed: the rest of the line is not "
                                   "drawn"));
                return;
            }
            const QStringView inside = text.mid(open + 1, close - open - 1);
            const qsizetype slash = inside.indexOf(QLatin1Char('/'));
            if (slash >= 0) CheckOption(line, open, close - open + 1, inside.mid(slash + 1));
            open = close;
        }
    }

    void CheckOption(const Line& line, qsizetype at, qsizetype length, QStringView option) {
        if (option.startsWith(QLatin1Char('@')))
            return CheckTarget(line, at, length, option.mid(1));
        qsizetype keyword = 0;
        if (ScriptText::UpperStartsWith(option, QLatin1String("AUTOCOLOR=")))
            keyword = 10;
        else if (ScriptText::UpperStartsWith(option, QLatin1String("SCOLOR=")))
            keyword = 7;
        if (keyword == 0) return;
        const QString code = option.mid(keyword).toString();
        if (code.contains(QLatin1Char(','))) return;  // a colour list: drawn red, not asked about
        QString message;
        if (ColorCode::LeadingValue(code) == 0)
            message =
                QStringLiteral("no colour code: the preview says \"%1\"")
                    .arg(QStringLiteral("“AUTOCOLOR或SCOLOR”没有输入颜色代码！请输入颜色代码！"
                                        "否则显示默认颜色。"));
        else if (code.contains(QLatin1Char(' ')))
            message = QStringLiteral("spaces in the colour code: the preview says \"%1\"")
                          .arg(QStringLiteral("“AUTOCOLOR或SCOLOR”颜色格式错误！不能有空格！"));
        else if (!ColorCode::PaletteIndex(code))
            message = QStringLiteral("colour code is not 0 to 255: the preview says \"%1\"")
                          .arg(QStringLiteral("颜色参数错误！请输入颜色参数（0-255）"));
        if (!message.isEmpty()) Add(line, at, length, Severity::Error, "colour-code", message);
    }

    QList<Line> m_lines;
    QSet<QString> m_labels;
    QList<ScriptFinding> m_findings;
};

}  // namespace

QList<ScriptFinding> CheckScript(const QString& text, CheckPane) {
    return Checker(text).Run();
}

/*
 * Writes findings in one of four forms: plain text, GitHub workflow commands, a JSON document or a
 * SARIF 2.1.0 log, all encoded as UTF-8 bytes on the output stream. Begin opens the JSON or SARIF
 * container, WriteFile appends one entry per finding, and End closes the container, so a run calls
 * Begin once, WriteFile per file, then End once. m_first stays true until the first finding is
 * written. It decides whether an entry needs a leading comma and whether End puts a newline before
 * the closing brackets. The text and GitHub forms have nothing to open or close.
 */
#include "ReportWriter.h"

#include <QDir>
#include <QUrl>

#include "CheckRules.h"

namespace {

QString SarifLevel(Severity severity) {
    return SeverityName(severity);  // "error", "warning", "note" are SARIF's levels too
}

QString GithubCommand(Severity severity) {
    // Workflow commands call a note a "notice"; the other two are named alike.
    return severity == Severity::Note ? QStringLiteral("notice") : SeverityName(severity);
}

// Returns the rule's position in CheckRules, which is also its index in the SARIF rules array,
// because Begin writes that array from the same list in the same order. An id not in the table
// gives -1.
int RuleIndex(const QString& id) {
    const auto rules = CheckRules();
    for (size_t i = 0; i < rules.size(); ++i)
        if (id == QLatin1String(rules[i].id)) return int(i);
    return -1;
}

}  // namespace

void ReportWriter::Write(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_out);
}

QString ReportWriter::JsonString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar ch : text) {
        switch (ch.unicode()) {
            case '"':
                out += QStringLiteral("\\\"");
                break;
            case '\\':
                out += QStringLiteral("\\\\");
                break;
            case '\n':
                out += QStringLiteral("\\n");
                break;
            case '\r':
                out += QStringLiteral("\\r");
                break;
            case '\t':
                out += QStringLiteral("\\t");
                break;
            default:
                if (ch.unicode() < 0x20)
                    out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
                else
                    out += ch;
        }
    }
    return out + QLatin1Char('"');
}

// '%' must be replaced first: done later, it would turn the "%0A" written for a newline into
// "%250A".
QString ReportWriter::GithubData(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('%'), QStringLiteral("%25"));
    out.replace(QLatin1Char('\r'), QStringLiteral("%0D"));
    out.replace(QLatin1Char('\n'), QStringLiteral("%0A"));
    return out;
}

// Property values also carry the data escapes, and additionally hide ':' and ',', which separate
// the "file=...,line=..." properties from each other and from the message.
QString ReportWriter::GithubProperty(const QString& text) {
    QString out = GithubData(text);
    out.replace(QLatin1Char(':'), QStringLiteral("%3A"));
    out.replace(QLatin1Char(','), QStringLiteral("%2C"));
    return out;
}

// Absolute paths become file: URLs. A relative path is cleaned and percent-encoded with '/' left
// alone, so "./dir/a b.txt" gives "dir/a%20b.txt".
QString ReportWriter::ArtifactUri(const QString& path) {
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (QDir::isAbsolutePath(clean)) return QUrl::fromLocalFile(clean).toString(QUrl::FullyEncoded);
    return QString::fromLatin1(QUrl::toPercentEncoding(clean, "/"));
}

// The JSON form records the number of files up front, so it is known before any finding is
// written; the text and GitHub forms write no header.
void ReportWriter::Begin(qsizetype files) {
    using Format = CheckCommand::Format;
    if (m_format == Format::Json) {
        Write(QStringLiteral("{\"files\": %1, \"findings\": [").arg(files));
    } else if (m_format == Format::Sarif) {
        // VELTRANE_VERSION is joined by literal concatenation, so it must expand to a string
        // literal.
        QString head = QStringLiteral(
            "{\"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\", \"version\": "
            "\"2.1.0\", \"runs\": [{\"tool\": {\"driver\": {\"name\": \"veltrane-check\", "
            "\"version\": \"" VELTRANE_VERSION "\", \"rules\": [");
        bool first = true;
        for (const CheckRule& rule : CheckRules()) {
            if (!first) head += QStringLiteral(", ");
            first = false;
            head +=
                QStringLiteral(
                    "{\"id\": %1, \"shortDescription\": {\"text\": %2}, "
                    "\"defaultConfiguration\": {\"level\": \"%3\"}}")
                    .arg(JsonString(QString::fromLatin1(rule.id)),
                         JsonString(QString::fromLatin1(rule.summary)), SarifLevel(rule.severity));
        }
        // Declares to SARIF readers that startColumn counts Unicode code points.
        head += QStringLiteral("]}}, \"columnKind\": \"unicodeCodePoints\", \"results\": [");
        Write(head);
    }
}

// A comma goes before every entry except the first, so the array never ends with a stray comma.
void ReportWriter::WriteJson(const QString& file, const Finding& f) {
    // Built by joining, not by argument substitution: names and messages may hold "%1".
    Write((m_first ? QString() : QStringLiteral(",")) + QStringLiteral("\n  {\"file\": ") +
          JsonString(file) + QStringLiteral(", \"line\": ") + QString::number(f.line) +
          QStringLiteral(", \"column\": ") + QString::number(f.column) +
          QStringLiteral(", \"severity\": \"") + SeverityName(f.severity) +
          QStringLiteral("\", \"rule\": ") + JsonString(f.rule) +
          QStringLiteral(", \"message\": ") + JsonString(f.message) + QStringLiteral("}"));
}

void ReportWriter::WriteSarif(const QString& file, const Finding& f) {
    Write((m_first ? QString() : QStringLiteral(",")) + QStringLiteral("\n  {\"ruleId\": ") +
          JsonString(f.rule) + QStringLiteral(", \"ruleIndex\": ") +
          QString::number(RuleIndex(f.rule)) + QStringLiteral(", \"level\": \"") +
          SarifLevel(f.severity) + QStringLiteral("\", \"message\": {\"text\": ") +
          JsonString(f.message) +
          QStringLiteral("}, \"locations\": [{\"physicalLocation\": {\"artifactLocation\": "
                         "{\"uri\": ") +
          JsonString(ArtifactUri(file)) + QStringLiteral("}, \"region\": {\"startLine\": ") +
          QString::number(f.line) + QStringLiteral(", \"startColumn\": ") +
          QString::number(f.column) + QStringLiteral("}}}]}"));
}

// A file with no findings writes nothing in any form, but the stream is still flushed.
void ReportWriter::WriteFile(const QString& file, const std::vector<Finding>& findings) {
    using Format = CheckCommand::Format;
    for (const Finding& f : findings) {
        const QString line = QString::number(f.line);
        const QString column = QString::number(f.column);
        switch (m_format) {
            case Format::Text:
                Write(file + QLatin1Char(':') + line + QLatin1Char(':') + column +
                      QStringLiteral(": ") + SeverityName(f.severity) + QStringLiteral(": ") +
                      f.message + QStringLiteral(" [") + f.rule + QStringLiteral("]\n"));
                break;
            case Format::Github:
                Write(QStringLiteral("::") + GithubCommand(f.severity) + QStringLiteral(" file=") +
                      GithubProperty(file) + QStringLiteral(",line=") + line +
                      QStringLiteral(",col=") + column + QStringLiteral(",title=") +
                      GithubProperty(f.rule) + QStringLiteral("::") + GithubData(f.message) +
                      QLatin1Char('\n'));
                break;
            case Format::Json:
                WriteJson(file, f);
                break;
            case Format::Sarif:
                WriteSarif(file, f);
                break;
        }
        m_first = false;
    }
    // Flushing after each file lets a reader see each file's output as soon as it is written, not
    // only at exit.
    std::fflush(m_out);
}

void ReportWriter::End() {
    using Format = CheckCommand::Format;
    // With no findings the array closes on the same line, as "[]}"; otherwise the last entry's
    // line is ended first.
    const QString close = m_first ? QString() : QStringLiteral("\n");
    if (m_format == Format::Json) Write(close + QStringLiteral("]}\n"));
    if (m_format == Format::Sarif) Write(close + QStringLiteral("]}]}\n"));
    std::fflush(m_out);
}

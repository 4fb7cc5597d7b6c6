/*
 * Runs the veltrane-check tool as a separate process against script files written into a temporary
 * folder. Write puts the files there, encoding text through CodePage, and Run starts the tool with
 * that folder as working directory, so the paths the tool reports are relative to it. Run gathers
 * the exit code, standard output and standard error into a Result. The tests pin the exit codes (0
 * for no findings or notes alone, 1 for findings, 2 for an unreadable file or bad options) and the
 * text, JSON, SARIF and GitHub output formats.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "CodePage.h"

namespace {

// exitCode stays -1 until Run fills it. Lines drops empty parts, so the final newline adds no
// empty line.
struct Result {
    int exitCode = -1;
    QString out;
    QString errors;
    QStringList Lines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// Two findings: a link to a missing section (2:3) and a black colour code (3:1).
const char* const kTwoFindings = "[@main]\r\na <Go/@shop>\r\n<x/SCOLOR=200>\r\n";

class CheckToolTest : public testing::Test {
protected:
    // Makes any parent folders first, so names like sub dir/two.txt work. A failed open fails the
    // test, but the path is still returned.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Converts the UTF-8 literal through CodePage::FromUnicode, so the file holds code-page bytes
    // rather than UTF-8.
    QString Write(const QString& name, const char* text) {
        return Write(name, CodePage::FromUnicode(QString::fromUtf8(text)));
    }
    // Waits up to a minute; the exit code and both streams are read either way.
    Result Run(const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.start(QStringLiteral(VELTRANE_CHECK_PATH), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        Result result;
        result.exitCode = process.exitCode();
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.errors = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
    QTemporaryDir m_dir;
};

TEST_F(CheckToolTest, CleanScriptExitsZeroSilently) {
    Write("clean.txt", "[@main]\r\nHello <Bye/@exit>\r\n");
    const Result r = Run({"clean.txt"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QString());
}

// Each finding is one line, file:line:column: severity: message [rule], in the order of their
// lines.
TEST_F(CheckToolTest, TextLinesAreWhatEditorsRead) {
    Write("two.txt", kTwoFindings);
    const Result r = Run({"two.txt"});
    EXPECT_EQ(r.exitCode, 1);
    const QStringList lines = r.Lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("two.txt:2:3: error: ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(" [missing-label]"));
    EXPECT_TRUE(lines[1].startsWith("two.txt:3:1: warning: "));
    EXPECT_TRUE(lines[1].endsWith(" [colour-black]"));
}

// A note alone still prints but leaves the exit code at 0.
TEST_F(CheckToolTest, NotesAloneExitZero) {
    Write("note.txt", "[@main]\r\n<$USERNAME>\r\n");
    const Result r = Run({"note.txt"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith("note.txt:2:1: note: ")) << r.out.toStdString();
}

// The JSON document counts the files checked and lists each finding with file, line, column,
// severity, rule and message.
TEST_F(CheckToolTest, JsonDocument) {
    Write("two.txt", kTwoFindings);
    const Result r = Run({"--format", "json", "two.txt"});
    EXPECT_EQ(r.exitCode, 1);
    const QJsonObject doc = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(doc["files"].toInt(), 1);
    const QJsonArray findings = doc["findings"].toArray();
    ASSERT_EQ(findings.size(), 2);
    const QJsonObject first = findings[0].toObject();
    EXPECT_EQ(first["file"].toString(), "two.txt");
    EXPECT_EQ(first["line"].toInt(), 2);
    EXPECT_EQ(first["column"].toInt(), 3);
    EXPECT_EQ(first["severity"].toString(), "error");
    EXPECT_EQ(first["rule"].toString(), "missing-label");
    EXPECT_FALSE(first["message"].toString().isEmpty());
    EXPECT_EQ(findings[1].toObject()["rule"].toString(), "colour-black");
}

// The folder name holds a space, which must appear percent-encoded in each result's uri. Every
// ruleIndex must point at its rule in the driver's list, which holds 14 rules even though only two
// are found.
TEST_F(CheckToolTest, SarifHasWhatTheSchemaRequires) {
    Write("sub dir/two.txt", kTwoFindings);
    const Result r = Run({"--format=sarif", "sub dir"});
    EXPECT_EQ(r.exitCode, 1);
    const QJsonObject log = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(log["version"].toString(), "2.1.0");
    const QJsonArray runs = log["runs"].toArray();
    ASSERT_EQ(runs.size(), 1);
    const QJsonObject run = runs[0].toObject();
    const QJsonObject driver = run["tool"].toObject()["driver"].toObject();
    EXPECT_EQ(driver["name"].toString(), "veltrane-check");
    QStringList ruleIds;
    for (const QJsonValue& rule : driver["rules"].toArray())
        ruleIds.append(rule.toObject()["id"].toString());
    EXPECT_EQ(ruleIds.size(), 14);
    const QJsonArray results = run["results"].toArray();
    ASSERT_EQ(results.size(), 2);
    for (const QJsonValue& value : results) {
        const QJsonObject result = value.toObject();
        EXPECT_FALSE(result["message"].toObject()["text"].toString().isEmpty());
        const QString ruleId = result["ruleId"].toString();
        EXPECT_EQ(ruleIds.indexOf(ruleId), result["ruleIndex"].toInt());
        const QJsonObject location =
            result["locations"].toArray()[0].toObject()["physicalLocation"].toObject();
        EXPECT_EQ(location["artifactLocation"].toObject()["uri"].toString(), "sub%20dir/two.txt");
        EXPECT_GE(location["region"].toObject()["startLine"].toInt(), 1);
        EXPECT_GE(location["region"].toObject()["startColumn"].toInt(), 1);
    }
    EXPECT_EQ(results[0].toObject()["level"].toString(), "error");
    EXPECT_EQ(results[1].toObject()["level"].toString(), "warning");
}

// GitHub workflow commands carry the severity, file, line, column and the rule as title.
TEST_F(CheckToolTest, GithubAnnotations) {
    Write("two.txt", kTwoFindings);
    const QStringList lines = Run({"--format", "github", "two.txt"}).Lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("::error file=two.txt,line=2,col=3,title=missing-label::"));
    EXPECT_TRUE(lines[1].startsWith("::warning file=two.txt,line=3,col=1,title=colour-black::"));
}

// b.txt does not exist: it is named on standard error and raises the exit code to 2. a.txt and
// c.txt are still checked, two lines each, with c.txt last.
TEST_F(CheckToolTest, UnreadableFileExitsTwoAfterCheckingTheOthers) {
    Write("a.txt", kTwoFindings);
    Write("c.txt", kTwoFindings);
    const Result r = Run({"a.txt", "b.txt", "c.txt"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.errors.contains("b.txt"));
    EXPECT_EQ(r.Lines().size(), 4);
    EXPECT_TRUE(r.Lines().last().startsWith("c.txt:3:1:"));
}

// A file with bare LF line ends must give the same findings, at the same lines and columns, as its
// CR LF twin.
TEST_F(CheckToolTest, LoneLineFeedsReadAsCrLf) {
    Write("lf.txt", QByteArray(kTwoFindings).replace("\r\n", "\n"));
    Write("crlf.txt", kTwoFindings);
    const Result lf = Run({"lf.txt"});
    const Result crlf = Run({"crlf.txt"});
    EXPECT_EQ(lf.out, QString(crlf.out).replace("crlf.txt", "lf.txt"));
    EXPECT_EQ(lf.Lines().size(), 2);
}

// A folder is walked into its subfolders in sorted order. The default pattern takes a.TXT, so it
// matches .txt in any case, but it skips c.npc; with --glob *.npc the npc file is checked.
TEST_F(CheckToolTest, FoldersAreSearchedSortedWithTheGlob) {
    Write("d/b.txt", kTwoFindings);
    Write("d/deep/a.TXT", kTwoFindings);
    Write("d/c.npc", kTwoFindings);
    QStringList files;
    // Takes the path before the first colon; each file gives two findings, so the duplicates are
    // removed.
    for (const QString& line : Run({"d"}).Lines())
        files.append(line.section(':', 0, 0));
    files.removeDuplicates();
    EXPECT_EQ(files, (QStringList{"d/b.txt", "d/deep/a.TXT"}));
    const Result npc = Run({"--glob", "*.npc", "--pane", "dragon", "d"});
    EXPECT_TRUE(npc.Lines().first().startsWith("d/c.npc:"));
}

// Ignoring colour-black and passing --label SHOP clears both findings, so the exit code is 0. An
// unknown rule, an unknown pane or no arguments give 2.
TEST_F(CheckToolTest, OptionsAndVersion) {
    Write("two.txt", kTwoFindings);
    EXPECT_EQ(Run({"--ignore", "colour-black", "--label", "SHOP", "two.txt"}).exitCode, 0);
    EXPECT_EQ(Run({"--ignore", "no-such-rule", "two.txt"}).exitCode, 2);
    EXPECT_EQ(Run({"--pane", "nowhere", "two.txt"}).exitCode, 2);
    EXPECT_EQ(Run({}).exitCode, 2);
    // --version prints a single line with the tool name and version; --help lists rule names such
    // as beyond-picture.
    const Result version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("veltrane-check " VELTRANE_VERSION "\n"));
    const Result help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("beyond-picture"));
}

}  // namespace

// Feeds arbitrary script text, extra server labels and left-out rules through the script
// checks of every pane, checking that each finding lies on a line and column of the text.

#include <fuzzer/FuzzedDataProvider.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ClientPalette.h"
#include "CodePage.h"
#include "FuzzStartup.h"
#include "ScriptCheck.h"

namespace {

QString ConsumeText(FuzzedDataProvider& data, size_t limit) {
    const std::string bytes = data.ConsumeRandomLengthString(limit);
    if (data.ConsumeBool()) return CodePage::ToUnicode(QByteArray::fromStdString(bytes));
    // Raw UTF-16, lone surrogates and all.
    return QString(reinterpret_cast<const QChar*>(bytes.data()), qsizetype(bytes.size() / 2));
}

// A finding names a place in the text: its line exists and its column lies within it (or just
// past its end, for a construct left open at the line end).
void ExpectInText(const Finding& finding, const QString& text) {
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    if (finding.line < 1 || finding.line > lines.size()) std::abort();
    if (finding.column < 1 || finding.column > lines[finding.line - 1].size() + 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartHeadlessApplication(argc, argv);
    ClientPalette::Fill();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    CheckOptions options;
    options.pane = CheckPane(data.ConsumeIntegralInRange(0, int(CheckPane::TaskDescription)));
    for (int i = data.ConsumeIntegralInRange(0, 3); i > 0; --i)
        options.labels << ConsumeText(data, 32);
    if (data.ConsumeBool()) options.ignore << QStringLiteral("beyond-picture");
    const QString text = ConsumeText(data, 1 << 16);
    for (const Finding& finding : CheckScript(text, options))
        ExpectInText(finding, text);
    return 0;
}

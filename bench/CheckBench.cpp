// Cost of checking a whole script, as veltrane-check and the editors do.

#include <benchmark/benchmark.h>
#include <QGuiApplication>

#include "ClientPalette.h"
#include "FontSetup.h"
#include "Headless.h"
#include "ScriptCheck.h"
#include "ScriptGenerator.h"

namespace {

// One checker for all runs, as the command keeps one a thread: the pane font's glyphs are
// measured once.
void RunCheck(benchmark::State& state, CheckPane pane) {
    const QString text = GenerateScript(int(state.range(0)));
    CheckOptions options;
    options.pane = pane;
    ScriptChecker checker(options);
    size_t findings = checker.Check(text).size();
    for (auto _ : state)
        benchmark::DoNotOptimize(checker.Check(text));
    state.counters["lines"] = double(text.count(QStringLiteral("\r\n")) + 1);
    state.counters["findings"] = double(findings);
}

void BM_CheckScript(benchmark::State& state) {
    RunCheck(state, CheckPane::Classic);
}

void BM_CheckScriptDragon(benchmark::State& state) {
    RunCheck(state, CheckPane::Dragon);
}

BENCHMARK(BM_CheckScript)->Arg(200)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckScriptDragon)->Arg(200)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    PrepareHeadless();
    QGuiApplication application(argc, argv);
    FontSetup::Install();
    ClientPalette::Fill();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Cost of redrawing a preview on every keystroke, next to the cost of the keystroke itself.

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include "ColorListMod.h"
#include "FindingMarks.h"
#include "FontSetup.h"
#include "Headless.h"
#include "ListBox.h"
#include "MessageBoxRecorder.h"
#include "PictureBox.h"
#include "Resources.h"
#include "ScriptGenerator.h"
#include "ScriptHighlighter.h"
#include "TextBox.h"
#include "form1.h"

namespace {

// Argument 0 stands for the built-in sample; any other number of sections is generated.
QString ScriptFor(int sections, const QString& sample) {
    return sections == 0 ? Resources::SampleText(sample) : GenerateScript(sections);
}

void SetLines(benchmark::State& state, const QString& text) {
    state.counters["lines"] = double(text.count(QStringLiteral("\r\n")) + 1);
}

// A pane's whole change handler, then its picture composed as it will be shown.
struct Pane {
    const char* sample;
    TextBox* form1::*editor;
    PictureBox* form1::*picture;
    void (form1::*handler)();
    ListBox* form1::*list;  // the list the handler refills
};

void RunChangeHandler(benchmark::State& state, const Pane& pane) {
    form1 window(false);
    const QString text = ScriptFor(int(state.range(0)), QString::fromLatin1(pane.sample));
    (window.*pane.editor)->SetText(text);
    for (auto _ : state) {
        (window.*pane.handler)();
        benchmark::DoNotOptimize((window.*pane.picture)->Image().constBits());
    }
    SetLines(state, text);
}

// What runs on each keystroke besides the editor itself.
enum class Aids {
    None,             // the editor alone ("bare")
    Handler,          // the pane's change handler: reparse and redraw
    HandlerAndMarks,  // and the markup highlighting and the checks of the findings
    Marks             // the editor with its highlighting and checks, the handler detached
};

// The window with one pane's editor holding text, the aids not asked for taken off.
void PrepareEditor(form1& window, TextBox* editor, const QString& text, Aids aids) {
    if (aids != Aids::HandlerAndMarks && aids != Aids::Marks) {
        delete editor->findChild<ScriptHighlighter*>();
        delete editor->findChild<FindingMarks*>();
    }
    editor->SetText(text);
    editor->FinishLoading();
    if (aids == Aids::None || aids == Aids::Marks)
        QObject::disconnect(editor, &TextBox::Change, nullptr, nullptr);
    window.show();
    editor->setFocus();
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(editor->document()->characterCount() / 2);
    editor->setTextCursor(cursor);
}

// Keystrokes into a pane's editor: typing a character and deleting it again alternate, so the
// text keeps its size. With the handler attached each one also redraws the preview, and the
// picture is composed as the next paint would show it: the delay a person feels.
void RunKeystrokes(benchmark::State& state, const Pane& pane, Aids aids) {
    form1 window(false);
    TextBox* editor = window.*pane.editor;
    const QString text = ScriptFor(int(state.range(0)), QString::fromLatin1(pane.sample));
    PrepareEditor(window, editor, text, aids);
    PictureBox* picture = window.*pane.picture;
    bool type = true;
    for (auto _ : state) {
        QTest::keyClick(editor, type ? Qt::Key_A : Qt::Key_Backspace);
        // What the event loop does next, short of painting: the list shows its new rows.
        QCoreApplication::sendPostedEvents(window.*pane.list, QEvent::MetaCall);
        benchmark::DoNotOptimize(picture->Image().constBits());
        // The rest (painting into the offscreen buffer, and starting the check, which runs on
        // a worker thread) is left out of the figure: painting is the same with and without
        // the handler, and too uneven offscreen to compare.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        type = !type;
    }
    SetLines(state, text);
}

// From a keystroke to its findings underlined: the check waits for the event loop to be idle,
// runs on a worker thread and its marks are put in the editor. Each keystroke waits for the
// marks of the one before, as a person pausing after typing does.
void RunFindingsAfterKeystroke(benchmark::State& state, const Pane& pane) {
    form1 window(false);
    TextBox* editor = window.*pane.editor;
    const QString text = ScriptFor(int(state.range(0)), QString::fromLatin1(pane.sample));
    PrepareEditor(window, editor, text, Aids::HandlerAndMarks);
    auto* marks = editor->findChild<FindingMarks*>();
    bool shown = false;
    QObject::connect(marks, &FindingMarks::Shown, [&shown] { shown = true; });
    const auto waitForMarks = [&shown] {
        while (!shown)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    waitForMarks();  // the text's own first check
    bool type = true;
    for (auto _ : state) {
        shown = false;
        QElapsedTimer clock;
        clock.start();
        // "<" leaves a tag unclosed, Backspace mends it: the marks change every time.
        QTest::keyClick(editor, type ? Qt::Key_Less : Qt::Key_Backspace);
        waitForMarks();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        type = !type;
    }
    state.counters["findings"] = double(marks->Findings().size());
    SetLines(state, text);
}

const Pane kClassic{"Text1", &form1::Text1, &form1::Picture1, &form1::Text1_Change, &form1::List1};
const Pane kDragon{"Text2", &form1::Text2, &form1::Picture2, &form1::Text2_Change, &form1::List3};
const Pane kLarge{"Text3", &form1::Text3, &form1::Picture3, &form1::Text3_Change, &form1::List2};
const Pane kTaskLog{"Text6", &form1::Text6, &form1::Picture4, &form1::Text6_Change, &form1::List4};
const Pane kTaskDescription{"Text7", &form1::Text7, &form1::Picture14, &form1::Text7_Change,
                            &form1::List4};

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(200)->Arg(5000)->Unit(benchmark::kMicrosecond);
}

// Each pane's editor alone (its change handler detached), with the handler, and with the
// handler, highlighting and checks ("_marked").
void BM_Keystroke(benchmark::State& state, const Pane& pane, Aids aids) {
    RunKeystrokes(state, pane, aids);
}
BENCHMARK_CAPTURE(BM_Keystroke, classic_bare, kClassic, Aids::None)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Keystroke, classic, kClassic, Aids::Handler)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Keystroke, classic_marked, kClassic, Aids::HandlerAndMarks)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Keystroke, classic_marked_bare, kClassic, Aids::Marks)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Keystroke, large_marked, kLarge, Aids::HandlerAndMarks)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Keystroke, dragon_bare, kDragon, Aids::None)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Keystroke, dragon, kDragon, Aids::Handler)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Keystroke, dragon_marked, kDragon, Aids::HandlerAndMarks)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Keystroke, dragon_marked_bare, kDragon, Aids::Marks)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Keystroke, task_log_marked, kTaskLog, Aids::HandlerAndMarks)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Keystroke, task_description_bare, kTaskDescription, Aids::None)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Keystroke, task_description, kTaskDescription, Aids::Handler)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Keystroke, task_description_marked, kTaskDescription, Aids::HandlerAndMarks)
    ->Apply(Sizes);

void BM_FindingsAfterKeystroke(benchmark::State& state, const Pane& pane) {
    RunFindingsAfterKeystroke(state, pane);
}
BENCHMARK_CAPTURE(BM_FindingsAfterKeystroke, classic, kClassic)
    ->Arg(200)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindingsAfterKeystroke, dragon, kDragon)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Opening a file into the classic pane: the editor takes the text (what it shows at once) and
// the change handler parses it and draws the first section.
void BM_OpenIntoClassicPane(benchmark::State& state) {
    form1 window(false);
    const QString text = ScriptFor(int(state.range(0)), QStringLiteral("Text1"));
    for (auto _ : state) {
        window.Text1->SetText(text);
        benchmark::DoNotOptimize(window.Picture1->Image().constBits());
        state.PauseTiming();
        window.Text1->SetText(QString());
        state.ResumeTiming();
    }
    SetLines(state, text);
}

void BM_ClassicChangeHandler(benchmark::State& state) {
    RunChangeHandler(state, kClassic);
}
void BM_DragonChangeHandler(benchmark::State& state) {
    RunChangeHandler(state, kDragon);
}

// Start-up: the whole window built from its stored data, the samples put in, and every preview
// drawn by the load handler.
void BM_MainWindowStartup(benchmark::State& state) {
    for (auto _ : state) {
        form1 window;
        benchmark::DoNotOptimize(window.Picture1->Image().constBits());
    }
}

BENCHMARK(BM_MainWindowStartup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassicChangeHandler)->Apply(Sizes);
BENCHMARK(BM_DragonChangeHandler)->Apply(Sizes);
BENCHMARK(BM_OpenIntoClassicPane)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    PrepareHeadless();
    QApplication application(argc, argv);
    FontSetup::Install();
    ColorListMod::FillColorPalette();
    const MessageBoxRecorder messages;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "CheckRun.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "ReportWriter.h"
#include "ScriptCheck.h"

namespace {

// What a worker hands to the writer for one file.
struct FileResult {
    bool done = false;
    std::optional<std::vector<Finding>> findings;
};

}  // namespace

CheckRun::Result CheckRun::Run(const QStringList& files) {
    Result result;
    ReportWriter writer(m_command.format, m_out);
    writer.Begin(files.size());

    const qsizetype count = files.size();
    const int workers = int(std::min<qsizetype>(m_command.jobs, std::max<qsizetype>(count, 1)));
    // Files may be taken at most this far ahead of the one the writer waits for.
    const qsizetype window = 32 * qsizetype(workers);
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<FileResult> pending(static_cast<size_t>(window));
    qsizetype nextToTake = 0;
    qsizetype nextToWrite = 0;

    auto work = [&] {
        ScriptChecker checker(m_command.options);
        for (;;) {
            qsizetype index;
            {
                std::unique_lock lock(mutex);
                changed.wait(
                    lock, [&] { return nextToTake >= count || nextToTake < nextToWrite + window; });
                if (nextToTake >= count) return;
                index = nextToTake++;
            }
            auto findings = checker.CheckFile(files[index]);
            {
                std::lock_guard lock(mutex);
                FileResult& slot = pending[size_t(index % window)];
                slot.findings = std::move(findings);
                slot.done = true;
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < workers; ++i)
        threads.emplace_back(work);

    while (nextToWrite < count) {
        std::optional<std::vector<Finding>> findings;
        {
            std::unique_lock lock(mutex);
            FileResult& slot = pending[size_t(nextToWrite % window)];
            changed.wait(lock, [&] { return slot.done; });
            findings = std::move(slot.findings);
            slot = FileResult{};
        }
        const QString& file = files[nextToWrite];
        if (!findings) {
            result.anyUnreadable = true;
            std::fprintf(m_err, "veltrane-check: cannot read %s\n", qPrintable(file));
        } else {
            for (const Finding& f : *findings)
                if (f.severity != Severity::Note) result.anyProblem = true;
            writer.WriteFile(file, *findings);
        }
        {
            std::lock_guard lock(mutex);
            ++nextToWrite;
        }
        changed.notify_all();
    }
    for (std::thread& thread : threads)
        thread.join();
    writer.End();
    return result;
}

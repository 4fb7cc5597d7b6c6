#include "CheckRun.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "ReportWriter.h"
#include "ScriptCheck.h"

namespace {

// What a worker hands over for one file.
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
    // Files may be taken at most this far ahead of the first one not yet written.
    const qsizetype window = 32 * qsizetype(workers);
    std::mutex mutex;
    std::condition_variable roomMade;
    int waitingForRoom = 0;
    std::vector<FileResult> pending(static_cast<size_t>(window));
    qsizetype nextToTake = 0;
    qsizetype nextToWrite = 0;
    bool writing = false;  // a worker is writing results out

    // Writes the files' results in order, as far as they are done. Called with the lock held;
    // releases it while writing.
    auto writeReady = [&](std::unique_lock<std::mutex>& lock) {
        writing = true;
        while (nextToWrite < count && pending[size_t(nextToWrite % window)].done) {
            FileResult& slot = pending[size_t(nextToWrite % window)];
            std::optional<std::vector<Finding>> findings = std::move(slot.findings);
            slot = FileResult{};
            lock.unlock();
            const QString& file = files[nextToWrite];
            if (!findings) {
                result.anyUnreadable = true;
                std::fprintf(m_err, "veltrane-check: cannot read %s\n", qPrintable(file));
            } else {
                for (const Finding& f : *findings)
                    if (f.severity != Severity::Note) result.anyProblem = true;
                writer.WriteFile(file, *findings);
            }
            lock.lock();
            ++nextToWrite;
            if (waitingForRoom > 0) roomMade.notify_all();
        }
        writing = false;
    };

    // Each worker checks the next file, hands its result over, and writes out whatever is ready
    // unless another worker is doing so already: no thread waits for another's file but to keep
    // within the window.
    auto work = [&] {
        ScriptChecker checker(m_command.options);
        std::unique_lock lock(mutex);
        for (;;) {
            while (nextToTake < count && nextToTake >= nextToWrite + window) {
                ++waitingForRoom;
                roomMade.wait(lock);
                --waitingForRoom;
            }
            if (nextToTake >= count) return;
            const qsizetype index = nextToTake++;
            lock.unlock();
            auto findings = checker.CheckFile(files[index]);
            lock.lock();
            FileResult& slot = pending[size_t(index % window)];
            slot.findings = std::move(findings);
            slot.done = true;
            if (!writing) writeReady(lock);
        }
    };
    std::vector<std::thread> threads;
    for (int i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
    writer.End();
    return result;
}

#pragma once

#include <QList>
#include <functional>

#include "MessageBox.h"

// Records every message box shown while it lives, instead of showing it. Optionally forwards
// each one to a callback as it arrives (the headless renderer prints them in event order).
// Questions take the queued answers in turn; once they run out, every question is cancelled,
// so nothing is ever lost by a question nobody expected.
class MessageBoxRecorder {
public:
    using Listener = std::function<void(const MessageBox::Record&)>;

    explicit MessageBoxRecorder(Listener onMessage = {});
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const QList<MessageBox::Record>& records() const { return m_records; }
    QStringList texts() const;
    void clear() { m_records.clear(); }

    // The answers the next questions get, in order.
    void QueueAnswers(const QList<MessageBox::Answer>& answers) { m_answers += answers; }

private:
    QList<MessageBox::Record> m_records;
    QList<MessageBox::Answer> m_answers;
    Listener m_onMessage;
    MessageBox::Handler m_previous;
};

/*
 * The constructor installs a handler that logs each record, passes it to the listener, answers OK
 * boxes with Ok and takes each question's answer from the queue, or Cancel once the queue is
 * empty. The destructor reinstalls the previous handler.
 */
#include "MessageBoxRecorder.h"

#include <QStringList>

MessageBoxRecorder::MessageBoxRecorder(Listener onMessage) : m_onMessage(std::move(onMessage)) {
    m_previous = MessageBox::SetHandler([this](const MessageBox::Record& record) {
        m_records.append(record);
        if (m_onMessage) m_onMessage(record);
        if (record.buttons == MessageBox::Buttons::Ok) return MessageBox::Answer::Ok;
        return m_answers.isEmpty() ? MessageBox::Answer::Cancel : m_answers.takeFirst();
    });
}

MessageBoxRecorder::~MessageBoxRecorder() {
    MessageBox::SetHandler(std::move(m_previous));
}

QStringList MessageBoxRecorder::texts() const {
    QStringList result;
    for (const auto& record : m_records)
        result.append(record.text);
    return result;
}

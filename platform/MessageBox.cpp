/*
 * Every box goes through Run, which gives the record to the installed handler if there is one and
 * otherwise builds a modal QMessageBox. Show and AskSave put AppTitle in as the caption when none
 * is given. The handler is one function-local static, so SetHandler and Run always see the same
 * one.
 */
#include "MessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

// A function-local static, created on first use; Run reads it and SetHandler replaces it.
MessageBox::Handler& InstalledHandler() {
    static MessageBox::Handler handler;
    return handler;
}

QMessageBox::Icon ToQtIcon(MessageBox::Icon icon) {
    switch (icon) {
        case MessageBox::Icon::Information:
            return QMessageBox::Information;
        case MessageBox::Icon::Warning:
            return QMessageBox::Warning;
        case MessageBox::Icon::Critical:
            return QMessageBox::Critical;
        case MessageBox::Icon::Question:
            return QMessageBox::Question;
        case MessageBox::Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

MessageBox::Answer Run(const MessageBox::Record& record) {
    // The handler is asked before any widget exists, so with one installed no box is built and
    // nothing waits on exec. An empty handler tests false, which is how SetHandler with an empty
    // function brings the modal box back.
    if (InstalledHandler()) return InstalledHandler()(record);
    if (record.buttons == MessageBox::Buttons::Ok) {
        QMessageBox box(ToQtIcon(record.icon), record.caption, record.text, QMessageBox::Ok);
        box.exec();
        return MessageBox::Answer::Ok;
    }
    QMessageBox box(ToQtIcon(record.icon), record.caption, record.text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // The three buttons are relabelled in Chinese; the &S and &N mark their keyboard mnemonics.
    box.button(QMessageBox::Save)->setText(QStringLiteral("保存(&S)"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存(&N)"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // Escape is mapped to Cancel above, and any result other than Save or Discard also becomes
    // Cancel.
    switch (box.exec()) {
        case QMessageBox::Save:
            return MessageBox::Answer::Save;
        case QMessageBox::Discard:
            return MessageBox::Answer::Discard;
        default:
            return MessageBox::Answer::Cancel;
    }
}

}  // namespace

QString MessageBox::AppTitle() {
    return QStringLiteral("Veltrane");
}

void MessageBox::Show(const QString& text, Icon icon, const QString& caption) {
    Run({text, caption.isEmpty() ? AppTitle() : caption, icon, Buttons::Ok});
}

MessageBox::Answer MessageBox::AskSave(const QString& text, const QString& caption) {
    const Answer answer = Run({text, caption.isEmpty() ? AppTitle() : caption, Icon::Question,
                               Buttons::SaveDiscardCancel});
    // A stand-in that answers OK has not chosen anything.
    return answer == Answer::Ok ? Answer::Cancel : answer;
}

MessageBox::Handler MessageBox::SetHandler(Handler handler) {
    // The old handler is moved out before the new one goes in, so the caller gets it back to
    // reinstall later.
    Handler previous = std::move(InstalledHandler());
    InstalledHandler() = std::move(handler);
    return previous;
}

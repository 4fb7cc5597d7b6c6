/*
 * Plays short text actions against one widget as synthetic Qt input: mouse moves and clicks, wheel
 * turns, key presses, a leave, and waits on the controlled clock. IsValid checks an action's
 * shape. RunInput then splits the words again without checks, so it relies on IsValid having
 * accepted the action. The driver remembers the last mouse position, which wheel events use, and
 * whether the left button is down, so moves after a press report the button as held. "enable" and
 * "additem" are not carried out by RunInput: it returns false for them and leaves them to its
 * caller.
 */
#include "InputDriver.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QStringList>
#include <QWheelEvent>
#include <QWidget>

#include "Clock.h"
#include "Pointer.h"

namespace {

bool IsNumber(const QString& text) {
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// The character a key types, as a keyboard would send it along.
QString KeyText(int key, Qt::KeyboardModifiers modifiers) {
    // Any modifier other than Shift gives no text, in the same way a keyboard sends no character
    // for Ctrl+A.
    if (modifiers & ~Qt::ShiftModifier) return {};
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("\r");
        case Qt::Key_Tab:
            return QStringLiteral("\t");
        case Qt::Key_Backspace:
            return QStringLiteral("\b");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        default:
            break;
    }
    // Only printable ASCII keys type a character. Qt's codes for letters are the upper-case
    // letters, so Key_A gives "a" alone and "A" with Shift.
    if (key < 0x20 || key >= 0x7F) return {};
    const QString text = QString(QChar(key));
    return modifiers & Qt::ShiftModifier ? text : text.toLower();
}

}  // namespace

// Only the first word is looked at, so "move" and "move 1 2" both give 2. Unknown verbs give -1.
// "additem" reports 1 here even though IsValid accepts more words for it.
int InputDriver::OperandCount(const QString& actionOrVerb) {
    const QString verb = actionOrVerb.section(u' ', 0, 0);
    if (verb == QLatin1String("move") || verb == QLatin1String("press") ||
        verb == QLatin1String("release") || verb == QLatin1String("dblclick"))
        return 2;
    if (verb == QLatin1String("key") || verb == QLatin1String("wait") ||
        verb == QLatin1String("enable") || verb == QLatin1String("wheel") ||
        verb == QLatin1String("additem"))
        return 1;
    if (verb == QLatin1String("leave")) return 0;
    return -1;
}

bool InputDriver::IsValid(const QString& action) {
    const QStringList words = action.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return false;
    const QString& verb = words[0];
    // An item's text may hold blanks.
    if (verb == QLatin1String("additem")) return words.size() >= 2;
    // An unknown verb's -1 never equals words.size() - 1, which is at least 0, so unknown verbs
    // are refused here.
    if (OperandCount(verb) != words.size() - 1) return false;
    // Key names are read by QKeySequence::fromString, for example "Ctrl+A"; a name it cannot read
    // gives an empty sequence and is refused.
    if (verb == QLatin1String("key")) return !QKeySequence::fromString(words[1]).isEmpty();
    if (verb == QLatin1String("enable"))
        return words[1] == QLatin1String("0") || words[1] == QLatin1String("1");
    // All other verbs take integer operands, and "wait" also refuses a negative count such as
    // "wait -5".
    for (int i = 1; i < words.size(); ++i)
        if (!IsNumber(words[i])) return false;
    return verb != QLatin1String("wait") || words[1].toInt() >= 0;
}

bool InputDriver::RunInput(const QString& action) {
    const QStringList words = action.split(u' ', Qt::SkipEmptyParts);
    // Relies on IsValid having accepted the action, so words holds the verb and all its operands.
    const QString& verb = words[0];
    if (verb == QLatin1String("enable") || verb == QLatin1String("additem")) return false;
    if (verb == QLatin1String("move"))
        SendMouse(QEvent::MouseMove, words[1].toInt(), words[2].toInt());
    else if (verb == QLatin1String("press"))
        SendMouse(QEvent::MouseButtonPress, words[1].toInt(), words[2].toInt());
    else if (verb == QLatin1String("release"))
        SendMouse(QEvent::MouseButtonRelease, words[1].toInt(), words[2].toInt());
    else if (verb == QLatin1String("dblclick"))
        SendMouse(QEvent::MouseButtonDblClick, words[1].toInt(), words[2].toInt());
    else if (verb == QLatin1String("wheel"))
        SendWheel(words[1].toInt());
    else if (verb == QLatin1String("leave")) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_target, &leave);
    } else if (verb == QLatin1String("key"))
        SendKey(words[1]);
    else if (verb == QLatin1String("wait"))
        Clock::Advance(words[1].toInt());
    // Runs any work the action posted, such as repaints, before the next action is sent.
    QCoreApplication::processEvents();
    return true;
}

void InputDriver::SendMouse(int type, int x, int y) {
    const QPointF pos(x, y);
    // Stored for SendWheel, which has no position of its own.
    m_lastMouse = pos;
    // The controls read where the pointer is (leave timers, auto-repeat, thumb drags): it is
    // put there without a move of its own reaching them.
    Pointer::SetPosition(m_target->mapToGlobal(pos).toPoint());
    // button is the button that changed (none for a move, left otherwise), while held is the state
    // after the event: a press reports Left held and a release reports none.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        m_buttonDown = true;
    if (type == QEvent::MouseButtonRelease) m_buttonDown = false;
    const Qt::MouseButtons held = m_buttonDown ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(QEvent::Type(type), pos, m_target->mapToGlobal(pos), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(m_target, &event);
}

void InputDriver::SendWheel(int delta) {
    const QPointF pos = m_lastMouse;
    // The wheel turn is sent as a vertical angle delta with no pixel delta; by Qt's convention 120
    // is one notch.
    QWheelEvent event(pos, m_target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_target, &event);
}

void InputDriver::SendKey(const QString& name) {
    // Only the first combination is used, so "Ctrl+A, B" sends Ctrl+A alone.
    const QKeyCombination combination = QKeySequence::fromString(name)[0];
    const int key = int(combination.key());
    const QString text = KeyText(key, combination.keyboardModifiers());
    // Alt+letter is an access key: it reaches the control as a shortcut.
    if (combination.keyboardModifiers() & Qt::AltModifier) {
        QShortcutEvent shortcut(QKeySequence(combination), 0);
        QCoreApplication::sendEvent(m_target, &shortcut);
        return;
    }
    // The press and the release carry the same key, modifiers and text.
    QKeyEvent press(QEvent::KeyPress, key, combination.keyboardModifiers(), text);
    QCoreApplication::sendEvent(m_target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, combination.keyboardModifiers(), text);
    QCoreApplication::sendEvent(m_target, &release);
}

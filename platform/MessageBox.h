#pragma once

#include <QString>
#include <functional>

// The platform's modal message box: an OK button (or the save question's three buttons), an
// optional icon, the application's title as caption. Tests and the headless tools install a
// handler instead, so nothing ever waits.
class MessageBox {
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Buttons { Ok, SaveDiscardCancel };
    enum class Answer { Ok, Save, Discard, Cancel };

    struct Record {
        QString text;
        QString caption;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
    };
    // Stands in for the box: gets what it would show and returns the button pressed.
    using Handler = std::function<Answer(const Record&)>;

    // The caption every message box of the program carries.
    static QString AppTitle();

    // Shows the box and returns when the user closes it (or hands it to the installed handler).
    static void Show(const QString& text, Icon icon = Icon::None, const QString& caption = {});

    // Asks whether to save changes first: "保存" (Save), "不保存" (Discard) or "取消" (Cancel).
    // Escape and closing the box cancel.
    static Answer AskSave(const QString& text, const QString& caption = {});

    // Replaces the modal box with a handler; an empty handler restores the modal box. Returns the
    // handler that was installed before.
    static Handler SetHandler(Handler handler);
};

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Whose reading the picture rules use: the window's dialogue panes.
enum class CheckPane { Classic, Large, Dragon, Task, TaskDescription };

// "classic", "large", "dragon", "task" (the task log) and "task-description".
std::optional<CheckPane> CheckPaneFromName(QStringView name);
QString CheckPaneName(CheckPane pane);

struct CheckOptions {
    CheckPane pane = CheckPane::Classic;
    // Labels the server provides itself, beyond the built-in ones; letter case ignored.
    QStringList labels;
    // Rule ids left out.
    QStringList ignore;
};

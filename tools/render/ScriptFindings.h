#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "RenderOptions.h"
#include "ReviewSection.h"

// What the script checker finds in text (read from file) with the pane's own reading, with its
// built-in server labels and every rule, sorted by line and column; nothing when no check ran.
std::optional<std::vector<ReviewFinding>> ScriptFindings(const QString& file, const QString& text,
                                                         RenderOptions::Pane pane);

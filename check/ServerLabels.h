#pragma once

#include <QStringList>
#include <QStringView>

// Labels a server provides without the script declaring them, and targets no label can check.
namespace ServerLabels {

// A label the server handles itself (exit, close, buy, sell, …, hireguardnow1…), letter case
// ignored, or one of extra.
bool IsServerLabel(QStringView name, const QStringList& extra);

// A target that names no section of the file: an input prompt ("@name", from "<text/@@name>")
// or one the server computes ("<$…", "%…").
bool IsUncheckedTarget(QStringView target);

}  // namespace ServerLabels

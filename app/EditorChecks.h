#pragma once

#include "ScriptFinding.h"

// The script checks for an editor: every rule of the checker over the pane's own reading of the
// text, as `veltrane-check --pane` reports them. Keeps one checker per pane for the thread it
// runs on, so the pane fonts are measured once.
QList<ScriptFinding> CheckEditorScript(const QString& text, CheckPane pane);

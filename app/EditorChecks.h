#pragma once

#include "ScriptFinding.h"

// The checks the script editors run on their text: links and GOTO lines to sections the script
// lacks ("missing-label"), colour codes the classic preview complains about ("colour-code"),
// and a "<" the line never closes ("unclosed-tag"). Lines are read as the previews read them:
// split at CR LF, trimmed of spaces, labels, markers, braces and remarks set apart.
QList<ScriptFinding> CheckScript(const QString& text, CheckPane pane);

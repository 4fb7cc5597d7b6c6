#pragma once

class CheckContext;

// Labels and what points at them: no-section, duplicate-label, label-not-recognised,
// missing-label and label-case (links and GOTO lines), goto-cycle.
void CheckLabels(CheckContext& context);

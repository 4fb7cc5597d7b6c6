#pragma once

class CheckContext;

// The section engine's reading, for the dragon and task panes: section-cut, and beyond-picture
// from drawing every section as the pane does.
void CheckSections(CheckContext& context);

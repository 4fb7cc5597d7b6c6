#pragma once

class CheckContext;

// The classic engine's reading of every drawn line: colour-code, colour-list, colour-black,
// unclosed-tag, raw-markup, and beyond-picture for the classic and large panes.
void CheckMarkup(CheckContext& context);

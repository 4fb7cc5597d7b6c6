#pragma once

#include <utility>
#include <vector>

#include "ReviewSection.h"

// The script lines (from 0, both ends included) that a section of the page spans.
using LineSpan = std::pair<int, int>;

// Gives each finding to the first section whose lines hold its line (spans[i] belongs to
// document.sections[i]); findings outside them all go to the document's other findings. Marks
// the document as checked even when there are no findings.
void PlaceFindings(ReviewDocument& document, const std::vector<LineSpan>& spans,
                   std::vector<ReviewFinding> findings);

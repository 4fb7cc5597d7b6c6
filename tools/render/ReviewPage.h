#pragma once

#include <QString>

#include "ReviewSection.h"

// The review page of a script: one self-contained HTML document (inline style, no script, nothing
// fetched) that lists every section with its name, its picture at natural size, its links as
// anchors to the sections they open, what the checker found in it and its numbered script lines.
QString ReviewPageHtml(const ReviewDocument& document);

// The anchor of section row on the page.
QString ReviewAnchor(int row);

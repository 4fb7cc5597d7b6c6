#pragma once

#include <QString>

// Line ends of text that comes from outside the program (opened files, pasted or dropped
// text). Scripts kept under version control or on Linux servers end their lines in LF alone;
// the program's own text ends them in CR LF, which is what the previews split at.
namespace LineEnds {

// Every LF that has no CR before it becomes CR LF; everything else (CR LF, a lone CR, CR CR
// LF) is kept as it is.
QString ToCrLf(const QString& text);

}  // namespace LineEnds

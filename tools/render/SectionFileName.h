#pragma once

#include <QString>

// The picture file name of one section: "NNN-NAME.png", NNN the row zero-padded so that a listing
// shows the dialogue order, NAME the label in UTF-8 with every character that a file system
// refuses or that would lead out of the folder replaced by "_".
QString SectionFileName(int row, int rowCount, const QString& name);

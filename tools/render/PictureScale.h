#pragma once

#include <QImage>

// The picture factor times larger, each pixel a factor × factor square (no smoothing).
QImage ScaleUp(const QImage& picture, int factor);

/*
 * Enlarges a picture by an integer factor by repeating pixels. Each source row is written once,
 * widened, and then copied to the factor−1 rows below it.
 */
#include "PictureScale.h"

#include <cstring>

QImage ScaleUp(const QImage& picture, int factor) {
    // A factor of 1 or less, or a null picture, comes back unchanged.
    if (factor <= 1 || picture.isNull()) return picture;
    // RGB32 makes each pixel one quint32, so rows can be indexed as 32-bit arrays: at factor 2,
    // source pixel x=3 fills out[6] and out[7].
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage scaled(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const quint32*>(source.constScanLine(y));
        auto* out = reinterpret_cast<quint32*>(scaled.scanLine(y * factor));
        for (int x = 0; x < source.width(); ++x)
            for (int k = 0; k < factor; ++k)
                out[x * factor + k] = in[x];
        // The other rows of the square are copies of the first.
        for (int k = 1; k < factor; ++k)
            std::memcpy(scaled.scanLine(y * factor + k), out, size_t(scaled.bytesPerLine()));
    }
    return scaled;
}

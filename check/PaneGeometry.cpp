/*
 * Holds the fixed geometry of each pane and turns it into fonts and beyond-picture messages.
 * GeometryOf maps a CheckPane to one of five constants, Font builds the pane's preview font at
 * size 9 through FontSetup, and BeyondPictureMessage words the overflow that a measuring picture
 * reports against the pane's visible size.
 */
#include "PaneGeometry.h"

#include "FontSetup.h"

namespace {

const PaneGeometry kClassic{true, {401, 177}, {416, 176}, {0, 0}, "新宋体", "classic"};
const PaneGeometry kLarge{true, {401, 347}, {416, 347}, {0, 0}, "宋体", "large"};
const PaneGeometry kDragon{false, {553, 348}, {568, 347}, {20, 20}, "宋体", "dragon"};
const PaneGeometry kTaskLog{false, {329, 193}, {328, 385}, {25, 50}, "宋体", "task log"};
const PaneGeometry kTaskDescription{false,     {329, 393}, {328, 385},
                                    {25, 220}, "新宋体",   "task description"};

}  // namespace

QFont PaneGeometry::Font() const {
    return FontSetup::MakeFont(QString::fromUtf8(fontFamily), 9);
}

const PaneGeometry& GeometryOf(CheckPane pane) {
    switch (pane) {
        case CheckPane::Classic:
            return kClassic;
        case CheckPane::Large:
            return kLarge;
        case CheckPane::Dragon:
            return kDragon;
        case CheckPane::Task:
            return kTaskLog;
        case CheckPane::TaskDescription:
            return kTaskDescription;
    }
    // Reached for any value the switch has no case for; it falls back to the classic pane.
    return kClassic;
}

QString BeyondPictureMessage(const PaneGeometry& geometry, int pastRight, int pastBottom) {
    QString where;
    // The bottom edge is named first: with pastBottom 3 and pastRight 5 the text reads "3 pixels
    // below the bottom edge and 5 pixels past the right edge".
    if (pastBottom > 0) where = QStringLiteral("%1 pixels below the bottom edge").arg(pastBottom);
    if (pastRight > 0) {
        if (!where.isEmpty()) where += QStringLiteral(" and ");
        where += QStringLiteral("%1 pixels past the right edge").arg(pastRight);
    }
    const QSize visible = geometry.Visible();
    return QStringLiteral(
               "the %1 pane draws this text %2 of its %3×%4 picture, where it is cut "
               "off; break the line with \"\\\" or shorten the section")
        .arg(QLatin1String(geometry.title), where)
        .arg(visible.width())
        .arg(visible.height());
}

#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>

#include "CheckOptions.h"

// Where a dialogue pane of the window draws: its picture box, the dialogue picture in it, the
// origin its text starts from and its font, as the window's stored data builds them (a test
// holds these against the window's own panes).
struct PaneGeometry {
    bool classicEngine;  // the classic engine, or the section engine
    QSize box;           // the picture box, in pixels
    QSize picture;       // the dialogue picture drawn at the box's top-left corner
    QPoint origin;       // where the box's coordinates start, in pixels
    const char* fontFamily;
    const char* title;  // for messages

    // The part of the picture the box shows: text past it is cut off or lands off the picture.
    QSize Visible() const { return box.boundedTo(picture); }
    // The preview font, from the platform's font set-up (the family substitutions must be
    // installed).
    QFont Font() const;
};

const PaneGeometry& GeometryOf(CheckPane pane);

// What the beyond-picture rule says of a line drawn past the pane's picture.
QString BeyondPictureMessage(const PaneGeometry& geometry, int pastRight, int pastBottom);

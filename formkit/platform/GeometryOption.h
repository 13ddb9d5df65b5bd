#pragma once

#include <QPoint>

// Which parts of the first window's geometry the command line's -geometry
// asked for: the client area's width and height, the frame's left and top.
// Qt applies them as the first window is shown; what it leaves is
// the window's own.
struct TGeometryAsked {
    bool Width = false;
    bool Height = false;
    bool Left = false;
    bool Top = false;
    // The frame's place it gave, where it gave one, as X11 gives it: in the
    // screens' own pixels. One given from the far edges is that of a window
    // a pixel across.
    QPoint Place;
};

TGeometryAsked GeometryAsked();

#pragma once

// Which parts of the first window's geometry the command line's -geometry
// asked for: the client area's width and height, the frame's left and top.
// Qt applies them as the first window is shown; what it leaves is
// the window's own.
struct TGeometryAsked {
    bool Width = false;
    bool Height = false;
    bool Left = false;
    bool Top = false;
};

TGeometryAsked GeometryAsked();

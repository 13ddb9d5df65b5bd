#pragma once

#include <memory>

class QAbstractNativeEventFilter;
class QApplication;

// What an X server needs of the program once Qt has connected to it: a
// colour deep enough to draw in (else no window can be opened, said in one
// line), Xlib's word on a broken connection given way to the program's, a
// watch installed on QtApplication that keeps a window sound when another
// client destroys it, and a held key kept from tearing apart. The watch is
// the caller's to keep while the application lives. Nothing where Qt is on
// another platform, or the build has no X11.
std::unique_ptr<QAbstractNativeEventFilter> SetUpX11(QApplication& QtApplication);

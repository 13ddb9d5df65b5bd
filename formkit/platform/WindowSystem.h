#pragma once

#include <memory>

class QAbstractNativeEventFilter;
class QApplication;

// What the window system the program meets needs of it once Qt has
// connected: a screen to show on, the desktop entry and icon its windows
// belong to, and on X11 the watches that keep a window sound when another
// client destroys it and a held key from tearing apart.
class WindowSystem {
public:
    explicit WindowSystem(QApplication& QtApplication);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

private:
    std::unique_ptr<QAbstractNativeEventFilter> FDestroyedWatch;
};

#pragma once

#include <QAccessibleWidget>

// Assistive technology meets a window of class Window as a frame, as it
// meets any application's main window. Installed once, by the first window.
template <class Window> void PresentAsFrame()
{
    static const bool Installed =
        (QAccessible::installFactory([](const QString&, QObject* Object) {
             auto* Shown = dynamic_cast<Window*>(Object);
             return Shown && Shown->isWindow()
                        ? static_cast<QAccessibleInterface*>(new QAccessibleWidget(Shown, QAccessible::Window))
                        : nullptr;
         }),
         true);
    (void)Installed;
}

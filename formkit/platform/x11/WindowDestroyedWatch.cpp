/*
 * Watches Qt's raw xcb events for the destruction of a top-level window, queues that window's
 * close, and swallows later X errors that name it. FDestroyed carries the id between the two.
 */
#include "platform/x11/WindowDestroyedWatch.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xproto.h>

bool WindowDestroyedWatch::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*)
{
    if (EventType != "xcb_generic_event_t")
        return false;
    const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
    // The top bit marks events sent by another client: 0x91 becomes 17, XCB_DESTROY_NOTIFY.
    const auto Type = Event->response_type & 0x7F;
    // Drawing on a window that is gone fails until the window is closed: no
    // use telling the user each time.
    if (Type == 0)
        return FDestroyed != 0 && static_cast<const xcb_generic_error_t*>(Message)->resource_id == FDestroyed;
    if (Type != XCB_DESTROY_NOTIFY)
        return false;
    const xcb_window_t Window = static_cast<const xcb_destroy_notify_event_t*>(Message)->window;
    for (QWidget* TopLevel : QApplication::topLevelWidgets()) {
        if (!TopLevel->windowHandle() || TopLevel->windowHandle()->winId() != Window)
            continue;
        FDestroyed = Window;
        // Queued, the close runs from the event loop, not inside this filter.
        QMetaObject::invokeMethod(TopLevel, &QWidget::close, Qt::QueuedConnection);
    }
    return false;
}

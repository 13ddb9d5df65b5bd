#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>

// Another X client may destroy a window outright rather than ask it to
// close. Qt would go on as if the window were still there, with
// nothing on screen; this turns the destruction into a close request, which
// the window honours as it honours any other.
class WindowDestroyedWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
    std::uint32_t FDestroyed = 0;
};

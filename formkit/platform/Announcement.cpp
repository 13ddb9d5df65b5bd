#include "Announcement.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <QtGlobal>

void Announce([[maybe_unused]] QWidget& Window, [[maybe_unused]] const QString& Message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The window speaks, not the control concerned: a screen reader keeps an
    // application's announcements that come from its window, where it drops
    // the second of two from other objects within a tenth of a second, and a
    // beat brings a word and a child at the same moment.
    QAccessibleAnnouncementEvent Event(&Window, Message);
    QAccessible::updateAccessibility(&Event);
#endif
}

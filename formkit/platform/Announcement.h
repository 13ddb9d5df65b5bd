#pragma once

class QString;
class QWidget;

// Tells assistive technology, politely, what changed on the window where
// nothing it watches reports it. Qt before 6.8 has no announcements: there
// the window shows a notification, which screen readers speak too.
void Announce(QWidget& Window, const QString& Message);

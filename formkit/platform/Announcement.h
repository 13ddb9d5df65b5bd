#pragma once

class QString;
class QWidget;

// Tells assistive technology, politely, what changed on the window where
// nothing it watches reports it. Qt before 6.8 has no announcements and
// stays silent: its clients follow the controls' own events.
void Announce(QWidget& Window, const QString& Message);

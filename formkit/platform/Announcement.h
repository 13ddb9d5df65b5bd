#pragma once

class QString;
class QWidget;

// Tells assistive technology, politely, what changed on the window where
// nothing it watches reports it. Toolkits without announcements (before
// Qt 6.8) stay silent: their clients follow the controls' own events.
void Announce(QWidget& Window, const QString& Message);

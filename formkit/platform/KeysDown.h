#pragma once

#include <QSet>

// The keyboard's keys that are down now, by the native scan codes that key
// events carry, where the platform tells; none where it does not.
QSet<quint32> KeysDownNow();

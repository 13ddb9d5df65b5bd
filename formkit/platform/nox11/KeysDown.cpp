#include "platform/KeysDown.h"

// Where the platform flags every repeat of a held key, a key held before the
// window took the focus needs no asking after.
QSet<quint32> KeysDownNow()
{
    return {};
}

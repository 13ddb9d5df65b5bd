#include "platform/SymbolFace.h"

#include <QString>

// Windows maps a symbol face's letters into a range of their own, where
// text in the Latin alphabet never meets them.
bool IsSymbolFace(const QString&)
{
    return false;
}

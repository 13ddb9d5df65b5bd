#include "platform/SymbolFace.h"

#include <QString>

// In the browser the only faces are those the page carries, none of them a
// symbol face.
bool IsSymbolFace(const QString&)
{
    return false;
}

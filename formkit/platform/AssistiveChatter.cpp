/*
 * A message counts only when both its category, which may be null, and its wording match.
 */
#include "platform/AssistiveChatter.h"

#include <QString>

#include <cstring>

bool IsAssistiveChatter(const QMessageLogContext& Context, const QString& Text)
{
    return Context.category && std::strcmp(Context.category, "qt.accessibility.atspi") == 0 &&
           Text.contains(QLatin1String(" does not implement "));
}

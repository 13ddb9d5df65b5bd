/*
 * Puts a filter in front of Qt's message handler, which drops a message only if both category and
 * wording match.
 */
#include "AssistiveChatter.h"

#include <QString>
#include <QtGlobal>

#include <cstring>

namespace {

QtMessageHandler Passed = nullptr;

void DropUnimplementedCalls(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    // The category may be null, which strcmp cannot take.
    if (Context.category && std::strcmp(Context.category, "qt.accessibility.atspi") == 0 &&
        Text.contains(QLatin1String(" does not implement ")))
        return;
    Passed(Type, Context, Text);
}

} // namespace

void DropAssistiveChatter()
{
    Passed = qInstallMessageHandler(DropUnimplementedCalls);
}

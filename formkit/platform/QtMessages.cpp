/*
 * Puts one handler in front of the previous one, which is kept in QtsOwn to print what passes and
 * is put back on destruction.
 */
#include "platform/QtMessages.h"

#include "platform/AssistiveChatter.h"
#include "platform/LostDisplay.h"
#include "platform/Resources.h"
#include "platform/StartUpMessages.h"

#include <QString>

namespace {

QtMessageHandler QtsOwn = nullptr;

void Handle(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    if (IsAssistiveChatter(Context, Text))
        return;
    // These two checks come before holding, so a fatal message ends the program even during
    // start-up.
    EndIfDisplayLost(Text);
    EndIfOutOfMemory(Text);
    if (HoldForStartUp(Type, Context, Text))
        return;
    QtsOwn(Type, Context, Text);
}

} // namespace

QtMessages::QtMessages()
{
    QtsOwn = qInstallMessageHandler(Handle);
}

QtMessages::~QtMessages()
{
    qInstallMessageHandler(QtsOwn);
}

void QtMessages::PrintThroughQt(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    QtsOwn(Type, Context, Text);
}

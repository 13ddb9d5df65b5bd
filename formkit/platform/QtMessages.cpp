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
    EndIfTheDisplayWasLost(Text);
    EndIfMemoryRanOut(Text);
    if (HeldForStartUp(Type, Context, Text))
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

void QtMessages::PrintAsQtWould(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    QtsOwn(Type, Context, Text);
}

#include "QtMessages.h"

#include "AssistiveChatter.h"
#include "LostDisplay.h"
#include "Resources.h"
#include "StartUpMessages.h"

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

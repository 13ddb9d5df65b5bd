#pragma once

#include <QtGlobal>

// While Qt connects to the display and the first window is made and
// shown, its complaints are held back: where no window can be opened, it
// would print several lines and abort or hang, where one line that names the
// cause is enough. Where start-up comes through, the held messages come out
// through the handler given, as Qt would have printed them.
class StartUpMessages {
public:
    explicit StartUpMessages(QtMessageHandler ShowHeldThrough);
    ~StartUpMessages();
    StartUpMessages(const StartUpMessages&) = delete;
    StartUpMessages& operator=(const StartUpMessages&) = delete;
};

// Whether Qt's message was held, as it is while start-up lasts; one that
// says start-up has failed ends the program in one line.
bool HoldForStartUp(QtMsgType Type, const QMessageLogContext& Context, const QString& Text);

#pragma once

#include <QtGlobal>

// Every message Qt gives, from any of its threads, passes this one handler,
// installed before Qt starts and kept while the application lives. Each
// message meets these, in this order:
// - assistive technology's chatter at idle is dropped (AssistiveChatter.h);
// - Qt's word that the connection to the display broke ends the program in
//   the program's own line (LostDisplay.h);
// - where address space is limited, a map or an image that failed for want
//   of memory ends it in one line (Resources.h);
// - while start-up lasts, the message is held (StartUpMessages.h);
// - any other is printed as Qt would have printed it.
class QtMessages {
public:
    QtMessages();
    ~QtMessages();
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    // The handler that was in place before, Qt's own: what start-up held
    // comes out through it.
    static void PrintThroughQt(QtMsgType Type, const QMessageLogContext& Context, const QString& Text);
};

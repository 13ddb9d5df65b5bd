#include "platform/EventLoop.h"

#include <QApplication>

#include <emscripten.h>

namespace {

void EndTheProgram(void*)
{
    emscripten_force_exit(0);
}

} // namespace

// In the browser the application's loop hands the page back at once and
// never returns: the program would live on, windowless, in a page gone
// blank. It ends as its last window closes, as on the desktop, from the
// browser's next turn, when nothing of it runs (emscripten ends a program
// cleanly only from there), and the page says so.
int RunEventLoop()
{
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed,
                     [] { emscripten_async_call(EndTheProgram, nullptr, 0); });
    return QApplication::exec();
}

// The baseline for start-up and memory: the smallest Qt window program, of
// the same size as the game's window; with --text it shows one caption.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    QWidget Window;
    Window.resize(579, 453);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QLabel("Panel1", &Window))->move(220, 24);
    FirstPaint Painted(Window, [&] {
        QTimer::singleShot(1000, [] {
            FirstPaint::PrintPeakMemory();
            QCoreApplication::quit();
        });
    });
    Window.show();
    return App.exec();
}

// The program's main block, reporting its first paint; with --game it then
// plays one whole game on the real clock and reports its peak memory.
#include "FirstPaint.h"
#include "TApplication.h"
#include "TButton.h"
#include "kolvan12_Tormelsang.h"

#include <cstring>

int main(int argc, char* argv[])
{
    const bool PlayAGame = argc > 1 && std::strcmp(argv[1], "--game") == 0;
    TApplication Instance(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    FirstPaint Painted(*Form1, [PlayAGame] {
        if (!PlayAGame)
            return QCoreApplication::quit();
        Form1->findChild<TButton*>("Button1")->click();
        FirstPaint::PrintPeakMemory();
        QCoreApplication::quit();
    });
    return Application->Run();
}

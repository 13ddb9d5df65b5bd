// The program's main block, reporting its first paint; with --game it then
// plays one whole game on the real clock and reports its peak memory; with
// --pause it reports how far pauses overshoot, in its window's event loop.
#include "FirstPaint.h"
#include "TApplication.h"
#include "TButton.h"
#include "Unit_Hilfe.h"
#include "kolvan12_Tormelsang.h"

#include <string>
#include <utility>

namespace {

void PrintPauseOvershoots()
{
    using Clock = std::chrono::steady_clock;
    for (const auto& [Ms, Samples] : {std::pair{0, 200}, {1, 200}, {10, 100}, {500, 10}, {800, 10}})
        for (int i = 0; i < Samples; ++i) {
            const Clock::time_point Start = Clock::now();
            Pause(Ms);
            const double Took = std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
            std::printf("pause %d %.4f\n", Ms, Took - Ms);
        }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string Mode = argc > 1 ? argv[1] : "";
    TApplication Instance(argc, argv);
    Instance.LeaveOtherArguments();
    Application->Initialize();
    Application->CreateForm(Form1);
    FirstPaint Painted(*Form1, [Mode] {
        if (Mode == "--game") {
            Form1->findChild<TButton*>("Button1")->click();
            FirstPaint::PrintPeakMemory();
        } else if (Mode == "--pause") {
            PrintPauseOvershoots();
        }
        QCoreApplication::quit();
    });
    return Application->Run();
}

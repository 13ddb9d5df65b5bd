// Measures the program on the real event loop and the real clock, in a real
// window, and prints the figures as Markdown tables. Run it through
// scripts/bench, which gives it a display.
#include "SimulatedClock.h"
#include "Statistics.h"
#include "TApplication.h"
#include "TButton.h"
#include "TPanel.h"
#include "Unit_Hilfe.h"
#include "kolvan12_Tormelsang.h"

#include <QEvent>

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point From, Clock::time_point To)
{
    return std::chrono::duration<double, std::milli>(To - From).count();
}

std::string Format(const char* Pattern, auto... Values)
{
    char Text[256];
    std::snprintf(Text, sizeof Text, Pattern, Values...);
    return Text;
}

void PauseOvershoot()
{
    for (const auto& [Ms, Samples] : {std::pair{0, 500}, {1, 500}, {10, 200}, {500, 20}, {800, 20}}) {
        std::vector<double> Overshoot;
        for (int i = 0; i < Samples; ++i) {
            const Clock::time_point Start = Clock::now();
            Pause(Ms);
            Overshoot.push_back(MillisecondsBetween(Start, Clock::now()) - Ms);
        }
        const Summary Figures = Summarise(Overshoot);
        // A pause ends at the first tick past ms, so the algorithm itself
        // adds up to a tick (1 ms); the targets are what comes on top.
        PrintDistribution(Format("Pause(%d) overshoot", Ms), Figures,
                          "median ≤ 2, p99 ≤ 4 (1 and 3 beyond the algorithm's own 1)",
                          Figures.Median <= 2.0 && Figures.P99 <= 4.0);
    }
}

// Notes when a control's paint has finished: the paint is delivered from
// inside the filter, so the time taken after it is the end of painting.
class PaintTimer : public QObject {
public:
    explicit PaintTimer(QWidget& Control) { Control.installEventFilter(this); }
    std::optional<Clock::time_point> Painted;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::Paint || FDelivering)
            return false;
        FDelivering = true;
        QCoreApplication::sendEvent(Watched, Event);
        FDelivering = false;
        Painted = Clock::now();
        return true;
    }

private:
    bool FDelivering = false;
};

void PaintLatency(TForm1& Form)
{
    auto* Place = Form.findChild<TPanel*>("Panel1");
    PaintTimer Timer(*Place);
    std::vector<double> Latency;
    for (int i = 0; i < 300; ++i) {
        Timer.Painted.reset();
        const Clock::time_point Changed = Clock::now();
        Place->SetColor(i % 2 == 0 ? clLime : clBtnFace);
        Pause(20);
        if (!Timer.Painted)
            throw std::runtime_error("the place did not paint within 20 ms of a colour change");
        Latency.push_back(MillisecondsBetween(Changed, *Timer.Painted));
    }
    const Summary Figures = Summarise(Latency);
    PrintDistribution("colour change to end of paint", Figures, "median ≤ 2, p99 ≤ 16.7 (one frame at 60 Hz)",
                      Figures.Median <= 2.0 && Figures.P99 <= 16.7);
}

struct ProbeRun {
    double StartupMs = 0;
    long PeakKiB = 0;
};

// Starts a probe program and reads what it reports on its standard output.
ProbeRun RunProbe(const std::vector<std::string>& Command)
{
    int Pipe[2];
    if (pipe(Pipe) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    std::vector<char*> Arguments;
    for (const std::string& Argument : Command)
        Arguments.push_back(const_cast<char*>(Argument.c_str()));
    Arguments.push_back(nullptr);

    const Clock::time_point Started = Clock::now();
    pid_t Child = 0;
    const int Failed = posix_spawn(&Child, Arguments[0], &Actions, nullptr, Arguments.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    close(Pipe[1]);
    if (Failed != 0) {
        close(Pipe[0]);
        throw std::runtime_error("cannot start " + Command[0]);
    }
    std::string Output;
    char Buffer[256];
    for (ssize_t Read; (Read = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
        Output.append(Buffer, static_cast<std::size_t>(Read));
    close(Pipe[0]);
    int Status = 0;
    waitpid(Child, &Status, 0);
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
        throw std::runtime_error(Command[0] + " failed");

    ProbeRun Run;
    std::istringstream Lines(Output);
    for (std::string Key; Lines >> Key;) {
        if (Key == "first-paint") {
            long long Nanoseconds = 0;
            Lines >> Nanoseconds;
            Run.StartupMs = MillisecondsBetween(Started, Clock::time_point(std::chrono::nanoseconds(Nanoseconds)));
        } else if (Key == "maxrss") {
            Lines >> Run.PeakKiB;
        }
    }
    return Run;
}

void StartupAndMemory(const std::string& ProgramProbe, const std::string& BareWindow)
{
    std::vector<double> Program;
    std::vector<double> Bare;
    std::vector<double> BareWithText;
    for (int i = 0; i < 20; ++i) {
        Program.push_back(RunProbe({ProgramProbe}).StartupMs);
        Bare.push_back(RunProbe({BareWindow}).StartupMs);
        BareWithText.push_back(RunProbe({BareWindow, "--text"}).StartupMs);
    }
    const double P = Summarise(Program).Median;
    const double B = Summarise(Bare).Median;
    const double T = Summarise(BareWithText).Median;
    PrintFigure("start-up to first paint, median of 20",
                Format("%.1f ms; bare window %.1f ms; ratio %.2f", P, B, P / B), "ratio ≤ 1.2", P / B <= 1.2);
    // The first text a process draws starts the font system; a bare window
    // that shows a caption pays for that too.
    PrintFigure("the same, against a bare window showing one caption",
                Format("%.1f ms; bare window with a caption %.1f ms; ratio %.2f", P, T, P / T), "ratio ≤ 1.2",
                P / T <= 1.2);

    const auto MB = [](long KiB) { return static_cast<double>(KiB) / 1024.0; };
    const long Game = RunProbe({ProgramProbe, "--game"}).PeakKiB;
    const long Idle = RunProbe({BareWindow}).PeakKiB;
    const long IdleWithText = RunProbe({BareWindow, "--text"}).PeakKiB;
    PrintFigure("peak resident memory over a whole game",
                Format("%.1f MB; bare window %.1f MB (%+.1f MB); with a caption %.1f MB (%+.1f MB)", MB(Game), MB(Idle),
                       MB(Game - Idle), MB(IdleWithText), MB(Game - IdleWithText)),
                "≤ bare window + 5 MB", MB(Game - Idle) <= 5.0);
}

void HeapAcrossGames(TForm1& Form)
{
    SimulatedClock Simulated;
    auto* Start = Form.findChild<TButton*>("Button1");
    const auto HeapAfter = [&](int Games) {
        for (int i = 0; i < Games; ++i)
            Start->click();
        return static_cast<long long>(mallinfo2().uordblks);
    };
    const long long AfterOne = HeapAfter(1);
    const long long AfterTen = HeapAfter(9);
    const long long AfterHundred = HeapAfter(90);
    PrintFigure("heap in use after 1, 10 and 100 games (simulated clock)",
                Format("%lld; %lld (%+lld); %lld (%+lld) bytes", AfterOne, AfterTen, AfterTen - AfterOne, AfterHundred,
                       AfterHundred - AfterOne),
                "equal", AfterTen == AfterOne);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s STARTUP-PROBE BARE-WINDOW\n", argv[0]);
        return 2;
    }
    const std::string ProgramProbe = argv[1];
    const std::string BareWindow = argv[2];

    TApplication Instance(argc, argv);
    Application->Initialize();
    TForm1 Form(Application);
    Form.show();
    Pause(500);

    try {
        std::printf("### Pause and painting\n\n");
        PrintDistributionHeader();
        PauseOvershoot();
        PaintLatency(Form);

        std::printf("\n### Start-up and memory\n\n");
        PrintFigureHeader();
        StartupAndMemory(ProgramProbe, BareWindow);
        HeapAcrossGames(Form);
    } catch (const std::exception& Failure) {
        std::fprintf(stderr, "benchmark failed: %s\n", Failure.what());
        return 1;
    }
    return 0;
}

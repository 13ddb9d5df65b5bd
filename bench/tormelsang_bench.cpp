// Measures the program on the real event loop and the real clock, in a real
// window, and prints the figures as Markdown tables. Run it through
// scripts/bench, which gives it a display.
#include "HandlerNesting.h"
#include "SimulatedClock.h"
#include "Statistics.h"
#include "TApplication.h"
#include "TButton.h"
#include "TPanel.h"
#include "Unit_Hilfe.h"
#include "kolvan12_Tormelsang.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTest>

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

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

void PrintPauseOvershoot(int Ms, const std::vector<double>& Overshoot)
{
    const Summary Figures = Summarise(Overshoot);
    // A pause ends at the first tick past ms, so the algorithm itself adds up
    // to a tick (1 ms); the targets are what comes on top.
    PrintDistribution(Format("Pause(%d) overshoot", Ms), Figures,
                      "median ≤ 2, p99 ≤ 4 (1 and 3 beyond the algorithm's own 1)",
                      Figures.Median <= 2.0 && Figures.P99 <= 4.0);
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
        PrintPauseOvershoot(Ms, Overshoot);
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

// The probe's environment: this process's, on the Qt platform given.
std::vector<std::string> EnvironmentFor(const std::string& Platform)
{
    std::vector<std::string> Environment;
    for (char** Variable = environ; *Variable; ++Variable)
        if (!std::string_view(*Variable).starts_with("QT_QPA_PLATFORM="))
            Environment.emplace_back(*Variable);
    Environment.push_back("QT_QPA_PLATFORM=" + Platform);
    return Environment;
}

std::vector<char*> Pointers(const std::vector<std::string>& Strings)
{
    std::vector<char*> Result;
    for (const std::string& String : Strings)
        Result.push_back(const_cast<char*>(String.c_str()));
    Result.push_back(nullptr);
    return Result;
}

// Starts a program with its standard output on a pipe and returns all it
// wrote there once it has ended successfully.
std::string OutputOf(const std::vector<std::string>& Command, const std::string& Platform, Clock::time_point& Started)
{
    int Pipe[2];
    if (pipe(Pipe) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
    const std::vector<std::string> Environment = EnvironmentFor(Platform);
    std::vector<char*> Arguments = Pointers(Command);
    std::vector<char*> Variables = Pointers(Environment);

    Started = Clock::now();
    pid_t Child = 0;
    const int Failed = posix_spawn(&Child, Arguments[0], &Actions, nullptr, Arguments.data(), Variables.data());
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
        throw std::runtime_error(Command[0] + " failed on " + Platform);
    return Output;
}

// Starts a probe program and reads what it reports.
ProbeRun RunProbe(const std::vector<std::string>& Command, const std::string& Platform)
{
    Clock::time_point Started;
    std::istringstream Lines(OutputOf(Command, Platform, Started));
    ProbeRun Run;
    for (std::string Key; Lines >> Key;) {
        if (Key == "first-paint") {
            long long Nanoseconds = 0;
            Lines >> Nanoseconds;
            Run.StartupMs = MillisecondsBetween(Started, Clock::time_point(std::chrono::nanoseconds(Nanoseconds)));
        } else if (Key == "startup-ms") {
            Lines >> Run.StartupMs;
        } else if (Key == "maxrss") {
            Lines >> Run.PeakKiB;
        }
    }
    return Run;
}

double MedianStartup(const std::vector<std::string>& Command, const std::string& Platform, int Runs = 20)
{
    std::vector<double> Samples;
    for (int i = 0; i < Runs; ++i)
        Samples.push_back(RunProbe(Command, Platform).StartupMs);
    return Summarise(Samples).Median;
}

double MB(long KiB)
{
    return static_cast<double>(KiB) / 1024.0;
}

// The probes of one platform: each started as Launch followed by the probe,
// on the Qt platform Platform, its start-up the median of Runs.
struct Probes {
    std::vector<std::string> Launch;
    std::string Program, Bare, Platform;
    int Runs;

    std::vector<std::string> Command(const std::string& Probe, const char* Option = nullptr) const
    {
        std::vector<std::string> Result = Launch;
        Result.push_back(Probe);
        if (Option)
            Result.emplace_back(Option);
        return Result;
    }
};

struct PlatformFigures {
    double Program, Bare, BareWithText;
    long GamePeak, BarePeak, BareWithTextPeak;
};

PlatformFigures Measure(const Probes& P)
{
    return {MedianStartup(P.Command(P.Program), P.Platform, P.Runs),
            MedianStartup(P.Command(P.Bare), P.Platform, P.Runs),
            MedianStartup(P.Command(P.Bare, "--text"), P.Platform, P.Runs),
            RunProbe(P.Command(P.Program, "--game"), P.Platform).PeakKiB,
            RunProbe(P.Command(P.Bare), P.Platform).PeakKiB,
            RunProbe(P.Command(P.Bare, "--text"), P.Platform).PeakKiB};
}

// Memory names what the platform counts as a process's peak memory.
void PrintStartupAndMemory(const PlatformFigures& F, const Probes& P, const char* Name, const char* Memory)
{
    PrintFigure(Format("start-up to first paint, median of %d (%s)", P.Runs, Name),
                Format("%.1f ms; bare window %.1f ms; ratio %.2f", F.Program, F.Bare, F.Program / F.Bare),
                "ratio ≤ 1.2", F.Program / F.Bare <= 1.2);
    // The first text a process draws starts the font system; a bare window
    // that shows a caption pays for that too.
    PrintFigure(Format("the same, against a bare window showing one caption (%s)", Name),
                Format("%.1f ms; bare window with a caption %.1f ms; ratio %.2f", F.Program, F.BareWithText,
                       F.Program / F.BareWithText),
                "ratio ≤ 1.2", F.Program / F.BareWithText <= 1.2);
    PrintFigure(Format("%s over a whole game (%s)", Memory, Name),
                Format("%.1f MB; bare window %.1f MB (%+.1f MB); with a caption %.1f MB (%+.1f MB)", MB(F.GamePeak),
                       MB(F.BarePeak), MB(F.GamePeak - F.BarePeak), MB(F.BareWithTextPeak),
                       MB(F.GamePeak - F.BareWithTextPeak)),
                "≤ bare window + 5 MB", MB(F.GamePeak - F.BarePeak) <= 5.0);
}

void StartupAndMemory(const std::string& ProgramProbe, const std::string& BareWindow)
{
    const Probes OnX11{{}, ProgramProbe, BareWindow, "xcb", 20};
    const PlatformFigures X11 = Measure(OnX11);
    PrintStartupAndMemory(X11, OnX11, "X11", "peak resident memory");
    const Probes OnWayland{{}, ProgramProbe, BareWindow, "wayland", 20};
    const PlatformFigures Wayland = Measure(OnWayland);
    PrintStartupAndMemory(Wayland, OnWayland, "Wayland", "peak resident memory");
    PrintFigure("peak resident memory over a whole game, Wayland against X11",
                Format("%+.1f MB (%.1f MB against %.1f MB)", MB(Wayland.GamePeak - X11.GamePeak), MB(Wayland.GamePeak),
                       MB(X11.GamePeak)),
                "≤ +2 MB", MB(Wayland.GamePeak - X11.GamePeak) <= 2.0);
}

// The Windows probes under Wine, on the same display: the pauses as the
// probe measures them in its window's event loop, and start-up from the
// moment Wine created the process (Wine's own start before that is not
// Windows').
void WindowsUnderWine(const std::string& Folder)
{
    const Probes UnderWine{
        {"/usr/bin/wine"}, Folder + "/startup_probe.exe", Folder + "/bare_window.exe", "windows", 10};

    Clock::time_point Started;
    std::istringstream Lines(OutputOf(UnderWine.Command(UnderWine.Program, "--pause"), UnderWine.Platform, Started));
    std::map<int, std::vector<double>> Overshoots;
    for (std::string Key; Lines >> Key;)
        if (Key == "pause") {
            int Ms = 0;
            double Overshoot = 0;
            Lines >> Ms >> Overshoot;
            Overshoots[Ms].push_back(Overshoot);
        }
    PrintDistributionHeader();
    for (const auto& [Ms, Samples] : Overshoots)
        PrintPauseOvershoot(Ms, Samples);

    std::printf("\n");
    PrintFigureHeader();
    PrintStartupAndMemory(Measure(UnderWine), UnderWine, "Windows", "peak working set");
}

// Clicks far faster than games end, on the window's real platform: the
// stack one level of nesting costs, and the depth limit's share of the
// stack in force.
void StackPerLevel(TForm1& Form)
{
    SimulatedClock Simulated;
    auto* Start = Form.findChild<TButton*>("Button1");
    constexpr int Levels = 50;
    std::uintptr_t Top = 0;
    std::size_t Deepest = 0;
    int Depth = 0;
    std::function<void()> Click = [&] {
        // The frame's address, not a local's: a sanitizer may keep locals on
        // a stack of its own on the heap.
        const auto Here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        if (Top == 0)
            Top = Here;
        Deepest = std::max<std::size_t>(Deepest, Top - Here);
        if (++Depth < Levels)
            Simulated.At(Simulated.Now() + 20, Click);
        QTest::mouseClick(Start, Qt::LeftButton);
    };
    Click();
    const std::size_t PerLevel = Deepest / (Levels - 1);
    rlimit Stack{};
    getrlimit(RLIMIT_STACK, &Stack);
    const int Limit = HandlerNesting::NestingLimit();
    const double AtTheLimit = static_cast<double>(PerLevel) * Limit;
    PrintFigure(Format("stack a nesting level costs (%s)", qPrintable(QGuiApplication::platformName())),
                Format("%zu bytes; at the depth limit of %d, %.0f KB of a %.0f KB stack (%.1f %%)", PerLevel, Limit,
                       AtTheLimit / 1024, static_cast<double>(Stack.rlim_cur) / 1024,
                       100 * AtTheLimit / static_cast<double>(Stack.rlim_cur)),
                "≤ 25 % of the stack at the limit", AtTheLimit <= static_cast<double>(Stack.rlim_cur) / 4);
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
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s STARTUP-PROBE BARE-WINDOW [WINDOWS-PROBES-FOLDER]\n", argv[0]);
        return 2;
    }
    const std::string ProgramProbe = argv[1];
    const std::string BareWindow = argv[2];
    const std::string WindowsProbes = argc == 4 ? argv[3] : "";

    TApplication Instance(argc, argv);
    Instance.LeaveOtherArguments();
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
        StackPerLevel(Form);

        if (!WindowsProbes.empty()) {
            std::printf("\n### Windows, under Wine\n\n");
            WindowsUnderWine(WindowsProbes);
        }
    } catch (const std::exception& Failure) {
        std::fprintf(stderr, "benchmark failed: %s\n", Failure.what());
        return 1;
    }
    return 0;
}

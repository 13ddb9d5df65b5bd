#include "TApplication.h"

#include "TForm.h"
#include "platform/DesignFont.h"
#include "platform/DisplayProbe.h"
#include "platform/EventLoop.h"
#include "platform/EventPass.h"
#include "platform/LostDisplay.h"
#include "platform/ProgramLine.h"
#include "platform/QtMessages.h"
#include "platform/Resources.h"
#include "platform/StackRoom.h"
#include "platform/StartUpMessages.h"
#include "platform/WaylandRuntime.h"
#include "platform/WindowSystem.h"
#include "platform/WindowlessPlatform.h"

#include <QApplication>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

TApplication* Application = nullptr;

namespace {

// The program has no options of its own beyond these two, which every
// command answers; Qt's own (-display, -platform, ...) pass on.
bool AnsweredOwnOption(const std::string& Program, int Argc, char** Argv)
{
    // Starts at 1 to pass over the program's name; whichever of the two options comes first is
    // answered.
    for (int i = 1; i < Argc; ++i) {
        const std::string_view Option(Argv[i]);
        if (Option == "--help") {
            std::printf("Usage: %s [toolkit option]...\n"
                        "Counts out the rhyme \"ein Blatt f\u00e4llt ab\" among eight children in a window.\n\n"
                        "  --help     show this help and exit\n"
                        "  --version  show the version and exit\n\n"
                        "The toolkit's options are accepted, such as -display DISPLAY and -platform NAME.\n",
                        Program.c_str());
            return true;
        }
        if (Option == "--version") {
            std::printf("%s %s\n", Program.c_str(), FORMKIT_PROGRAM_VERSION);
            return true;
        }
    }
    return false;
}

// An answer that never reached its reader (a full disk, a closed pipe or
// standard output) is a failure, as a script that captures it must learn.
[[noreturn]] void EndAfterAnswering()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        EndWithLine(std::string("write error: ") + std::strerror(errno));
    std::exit(EXIT_SUCCESS);
}

// Qt 6.4 to 6.11 read these on X11 alone, each with a value but -sync; on
// another platform they are left, unread, as Qt always left them.
bool X11Option(std::string_view Option, bool& TakesValue)
{
    if (Option.starts_with("--"))
        Option.remove_prefix(1);
    TakesValue = Option != "-sync";
    for (const std::string_view Known : {"-display", "-geometry", "-title", "-icon", "-name", "-visual", "-sync"})
        if (Option == Known)
            return true;
    return false;
}

// Qt has taken its own options from the command line as it started: what
// it leaves but for the X11 options is nobody's, and a typing error must
// not pass unnoticed.
void RefuseArgumentsLeft(int Argc, char** Argv)
{
    for (int i = 1; i < Argc; ++i) {
        const std::string_view Argument(Argv[i]);
        if (bool TakesValue = false; X11Option(Argument, TakesValue)) {
            i += TakesValue;
            continue;
        }
        const char* What = Argument.starts_with('-') && Argument.size() > 1 ? "unknown option" : "unexpected argument";
        EndWithLine(std::string(What) + " '" + std::string(Argument) + "'; '" + ProgramName() +
                        " --help' lists the options",
                    2);
    }
}

} // namespace

TApplication::TApplication(int& Argc, char** Argv) : TComponent(nullptr), FArgc(Argc), FArgv(Argv)
{
    Application = this;
}

// Not the members' reverse order: the hold on start-up's messages ends
// first, so that what Qt says while the windows and Qt go comes out as it is
// said, not held back; then the windows, and what watches them, go before
// the Qt they live in.
TApplication::~TApplication()
{
    FStartUp.reset();
    FForms.clear();
    FWindowSystem.reset();
    FQt.reset();
    FMessages.reset();
    Application = nullptr;
}

void TApplication::LeaveOtherArguments()
{
    FLeaveOtherArguments = true;
}

void TApplication::Initialize()
{
    if (FArgc > 0)
        NameProgram(FArgv[0]);
    if (AnsweredOwnOption(ProgramName(), FArgc, FArgv))
        EndAfterAnswering();
    if (const std::string Short = ResourcesProblem(); !Short.empty())
        CannotOpenAWindow(Short);
    if (const std::string Small = StackRoom().StartUpProblem(); !Small.empty())
        CannotOpenAWindow(Small);
    if (const std::string Why = WaylandRuntimeProblem(FArgc, FArgv); !Why.empty())
        CannotOpenAWindow(Why);
    ProbeDisplay(FArgc, FArgv);
    PrepareLostDisplayLines(FArgc, FArgv);
    WatchMemoryLimit();
    FMessages = std::make_unique<QtMessages>();
    FStartUp = std::make_unique<StartUpMessages>(QtMessages::PrintThroughQt);
    FQt = std::make_unique<QApplication>(FArgc, FArgv);
    if (!FLeaveOtherArguments)
        RefuseArgumentsLeft(FArgc, FArgv);
    FWindowSystem = std::make_unique<WindowSystem>(*FQt);
    if (const std::string Why = WindowlessPlatformProblem(); !Why.empty())
        CannotOpenAWindow(Why);
    SubstituteDesignFace();
}

void TApplication::AdoptForm(std::unique_ptr<TForm> Form)
{
    // The first form adopted becomes the main one. The pointer is taken before the move, which
    // leaves Form null; FForms then owns it.
    if (!FMainForm)
        FMainForm = Form.get();
    FForms.push_back(std::move(Form));
}

int TApplication::Run()
{
    // As designed, also where the platform would show it full screen (the
    // browser's).
    if (FMainForm)
        FMainForm->showNormal();
    FStartUp.reset();
    // Start-up has come through once the first events (the window's first
    // painting among them) have been handled.
    QTimer::singleShot(0, [] { EndStartUpWatch(); });
    return RunEventLoop();
}

void TApplication::ProcessMessages()
{
    PassOverWaitingEvents();
}

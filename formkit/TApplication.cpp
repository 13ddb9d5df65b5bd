#include "TApplication.h"

#include "TForm.h"
#include "platform/AssistiveChatter.h"
#include "platform/DesignFont.h"
#include "platform/DisplayAnswers.h"
#include "platform/EventPass.h"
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
#include <filesystem>
#include <string_view>

TApplication* Application = nullptr;

namespace {

// The program has no options of its own beyond these two, which every
// command answers; Qt's own (-display, -platform, ...) pass on.
bool AnsweredOwnOption(const std::string& Program, int Argc, char** Argv)
{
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
[[noreturn]] void EndAfterAnswering(const std::string& Program)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "%s: write error: %s\n", Program.c_str(), std::strerror(errno));
        std::_Exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

} // namespace

TApplication::TApplication(int& Argc, char** Argv) : TComponent(nullptr), FArgc(Argc), FArgv(Argv)
{
    Application = this;
}

TApplication::~TApplication()
{
    FStartUp.reset();
    FForms.clear();
    FWindowSystem.reset();
    FQt.reset();
    Application = nullptr;
}

void TApplication::Initialize()
{
    const std::string Program = FArgc > 0 ? std::filesystem::path(FArgv[0]).filename().string() : "program";
    if (AnsweredOwnOption(Program, FArgc, FArgv))
        EndAfterAnswering(Program);
    if (const std::string Short = ShortOfResources(); !Short.empty())
        CannotOpenAWindow(Program, Short);
    if (const std::string Small = StackRoom().WhyTooSmall(); !Small.empty())
        CannotOpenAWindow(Program, Small);
    if (const std::string Why = WhyNoCompositorCanBeFound(FArgc, FArgv); !Why.empty())
        CannotOpenAWindow(Program, Why);
    EnsureDisplayAnswers(Program.c_str(), FArgc, FArgv);
    EndInOneLineWhereMemoryRunsOut(Program);
    DropAssistiveChatter();
    FStartUp = std::make_unique<StartUpMessages>(Program);
    FQt = std::make_unique<QApplication>(FArgc, FArgv);
    FWindowSystem = std::make_unique<WindowSystem>(*FQt);
    if (const std::string Why = WhyNoWindowShows(); !Why.empty())
        CannotOpenAWindow(Program, Why);
    StandInForDesignFace();
}

void TApplication::AdoptForm(std::unique_ptr<TForm> Form)
{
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
    QTimer::singleShot(0, [] { StartUpCameThrough(); });
    return QApplication::exec();
}

void TApplication::ProcessMessages()
{
    PassOverWaitingEvents();
}

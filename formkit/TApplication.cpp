#include "TApplication.h"

#include "TForm.h"
#include "platform/AssistiveChatter.h"
#include "platform/Resources.h"
#include "platform/StackRoom.h"
#include "platform/StartUpMessages.h"
#include "platform/WaylandRuntime.h"
#include "platform/WindowlessPlatform.h"
#ifdef FORMKIT_X11
#include "platform/x11/DisplayAnswers.h"
#include "platform/x11/WindowDestroyedWatch.h"
#include "platform/x11/X11KeyRepeat.h"
#endif

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFont>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string_view>

TApplication* Application = nullptr;

namespace {

// The program has no options of its own beyond these two, which every
// command answers; the toolkit's own (-display, -platform, ...) pass on.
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

TApplication::TApplication(int& Argc, char** Argv)
    : TComponent(nullptr), FArgc(Argc), FArgv(Argv), FStack(std::make_unique<StackRoom>())
{
    Application = this;
}

TApplication::~TApplication()
{
    FStartUp.reset();
    FForms.clear();
    FToolkit.reset();
    Application = nullptr;
}

void TApplication::Initialize()
{
    const std::string Program = FArgc > 0 ? std::filesystem::path(FArgv[0]).filename().string() : "program";
    if (AnsweredOwnOption(Program, FArgc, FArgv))
        EndAfterAnswering(Program);
    if (const std::string Short = ShortOfResources(); !Short.empty())
        CannotOpenAWindow(Program, Short);
    if (const std::string Small = FStack->WhyTooSmall(); !Small.empty())
        CannotOpenAWindow(Program, Small);
    if (const std::string Why = WhyNoCompositorCanBeFound(FArgc, FArgv); !Why.empty())
        CannotOpenAWindow(Program, Why);
#ifdef FORMKIT_X11
    EnsureDisplayAnswers(Program.c_str(), FArgc, FArgv);
#endif
    EndInOneLineWhereMemoryRunsOut(Program);
    DropAssistiveChatter();
    FStartUp = std::make_unique<StartUpMessages>(Program);
    FToolkit = std::make_unique<QApplication>(FArgc, FArgv);
    // A platform may start without a screen (a framebuffer it cannot open)
    // and only fail once a window is made.
    if (!QGuiApplication::primaryScreen())
        qFatal("no screens available");
    if (const std::string Why = WhyNoWindowShows(); !Why.empty())
        CannotOpenAWindow(Program, Why);
    // The design's face is an old Windows bitmap font that Wine and Linux
    // desktops lack: a sans-serif face stands in at the same pixel height.
    QFont::insertSubstitutions("MS Sans Serif",
                               {"Microsoft Sans Serif", "Tahoma", "DejaVu Sans", "Liberation Sans", "Arial"});
#ifdef FORMKIT_X11
    FDestroyedWatch = std::make_unique<WindowDestroyedWatch>();
    FToolkit->installNativeEventFilter(FDestroyedWatch.get());
    SendKeyRepeatsAsPresses();
#endif
}

void TApplication::AdoptForm(std::unique_ptr<TForm> Form)
{
    if (!FMainForm)
        FMainForm = Form.get();
    FForms.push_back(std::move(Form));
}

int TApplication::Run()
{
    if (FMainForm)
        FMainForm->show();
    FStartUp.reset();
    // Start-up has come through once the first events (the window's first
    // painting among them) have been handled.
    QTimer::singleShot(0, [] { StartUpCameThrough(); });
    return QApplication::exec();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents();
}

void TApplication::HandleEvent(const TNotifyEvent& Handler, TObject* Sender)
{
    MeasureNesting(StackRoom::Here());
    if (++FRunningHandlers == FNestingLimit)
        SetButtonsTakeClicks(false);
    // The event loop cannot carry an exception: report it and go on, as a
    // handler that fails leaves the window usable.
    try {
        Handler(Sender);
    } catch (const std::exception& Failure) {
        qCritical("%s", Failure.what());
    } catch (...) {
        qCritical("an event handler failed");
    }
    if (FRunningHandlers-- == FNestingLimit)
        SetButtonsTakeClicks(true);
    if (FRunningHandlers > 0)
        return;
    for (TComponent* Owned : Components())
        if (auto* Form = dynamic_cast<TForm*>(Owned))
            Form->CloseIfRequested();
}

// The first handler that starts inside another shows what a level of
// nesting costs; the stack past the outermost one, how many levels fit. A
// figure that tells nothing leaves the fewest levels.
void TApplication::MeasureNesting(std::uintptr_t Here)
{
    if (FRunningHandlers == 0) {
        FOutermostHandler = Here;
        return;
    }
    if (FNestingMeasured || FRunningHandlers != 1)
        return;
    FNestingMeasured = true;
    const std::size_t Levels = FStack->LevelsThatFit(FOutermostHandler, Here);
    FNestingLimit = static_cast<int>(std::clamp<std::size_t>(Levels, 2, MaxNestedHandlers));
}

void TApplication::SetButtonsTakeClicks(bool Value)
{
    for (TComponent* Owned : Components())
        if (auto* Form = dynamic_cast<TForm*>(Owned))
            Form->SetButtonsTakeClicks(Value);
}

#include "TApplication.h"

#include "TForm.h"
#include "platform/DesignFont.h"
#include "platform/Resources.h"
#include "platform/StartUpMessages.h"
#include "platform/WindowSystem.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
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
        std::exit(EXIT_SUCCESS);
    if (const std::string Short = ShortOfResources(); !Short.empty())
        CannotOpenAWindow(Program, Short);
    FStartUp = std::make_unique<StartUpMessages>(Program);
    FQt = std::make_unique<QApplication>(FArgc, FArgv);
    FWindowSystem = std::make_unique<WindowSystem>(*FQt);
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
    if (FMainForm)
        FMainForm->show();
    FStartUp.reset();
    return QApplication::exec();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents();
}

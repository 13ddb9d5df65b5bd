#include "TApplication.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <utility>

TApplication* Application = nullptr;

namespace {

// While the toolkit starts, its complaints are held back: if it cannot reach
// a display it would print several lines and abort, where one line is enough.
std::vector<std::pair<QtMsgType, QString>> HeldMessages;
QtMessageHandler PreviousHandler = nullptr;
std::string ProgramName;

void HoldStartupMessage(QtMsgType Type, const QMessageLogContext&, const QString& Message)
{
    if (Type != QtFatalMsg) {
        HeldMessages.emplace_back(Type, Message);
        return;
    }
    const QByteArray Display = qgetenv("DISPLAY");
    std::fprintf(stderr, "%s: cannot open a window: no display could be reached (DISPLAY=%s)\n", ProgramName.c_str(),
                 Display.isEmpty() ? "unset" : Display.constData());
    std::_Exit(EXIT_FAILURE);
}

} // namespace

TApplication::TApplication(int& Argc, char** Argv) : TComponent(nullptr), FArgc(Argc), FArgv(Argv)
{
    Application = this;
}

TApplication::~TApplication()
{
    FForms.clear();
    FToolkit.reset();
    Application = nullptr;
}

void TApplication::Initialize()
{
    ProgramName = FArgc > 0 ? std::filesystem::path(FArgv[0]).filename().string() : "program";
    PreviousHandler = qInstallMessageHandler(HoldStartupMessage);
    FToolkit = std::make_unique<QApplication>(FArgc, FArgv);
    qInstallMessageHandler(PreviousHandler);
    for (const auto& [Type, Message] : std::exchange(HeldMessages, {}))
        qt_message_output(Type, QMessageLogContext(), Message);
}

int TApplication::Run()
{
    if (FMainForm)
        FMainForm->show();
    return QApplication::exec();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents();
}

void TApplication::HandleEvent(const TNotifyEvent& Handler, TObject* Sender)
{
    ++FRunningHandlers;
    // The event loop cannot carry an exception: report it and go on, as a
    // handler that fails leaves the window usable.
    try {
        Handler(Sender);
    } catch (const std::exception& Failure) {
        qCritical("%s", Failure.what());
    } catch (...) {
        qCritical("an event handler failed");
    }
    if (--FRunningHandlers > 0)
        return;
    for (TComponent* Owned : Components())
        if (auto* Form = dynamic_cast<TForm*>(Owned))
            Form->CloseIfRequested();
}

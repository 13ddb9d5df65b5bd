#include "TApplication.h"

#include "TForm.h"
#ifdef FORMKIT_WATCH_X11_DESTROY
#include "WindowDestroyedWatch.h"
#endif

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFont>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <utility>

TApplication* Application = nullptr;

namespace {

// While the toolkit connects to the display and opens the first window, its
// complaints are held back: where it cannot, it would print several lines
// and abort, where one line that names the cause is enough.
struct HeldMessage {
    QtMsgType Type;
    std::string Category;
    QString Text;
};
std::vector<HeldMessage> HeldMessages;
std::string ProgramName;

// Whether the toolkit said Text, under Category if one is given.
bool Held(const char* Category, const char* Text)
{
    return std::any_of(HeldMessages.begin(), HeldMessages.end(), [&](const HeldMessage& Message) {
        return (!Category || Message.Category == Category) && Message.Text.contains(QLatin1String(Text));
    });
}

QString Environment(const char* Name)
{
    const QByteArray Value = qgetenv(Name);
    return Value.isEmpty() ? QStringLiteral("unset") : QString::fromLocal8Bit(Value);
}

QString WhyNoWindow(const QString& Fatal)
{
    if (Held("qt.qpa.xcb", "could not connect to display"))
        return "no display could be reached (DISPLAY=" + Environment("DISPLAY") + ")";
    if (Held(nullptr, "Failed to create wl_display"))
        return "no Wayland compositor could be reached (WAYLAND_DISPLAY=" + Environment("WAYLAND_DISPLAY") + ")";
    // The toolkit's last word on its platform plugin says which one and why;
    // its closing message only says that none could be started.
    for (auto Message = HeldMessages.rbegin(); Message != HeldMessages.rend(); ++Message)
        if (Message->Category == "qt.qpa.plugin")
            return Message->Text;
    // Otherwise the platform's first complaint says why it fails.
    const QString Why = Fatal.section('\n', 0, 0);
    for (const HeldMessage& Message : HeldMessages)
        if (Message.Type == QtWarningMsg && !Message.Text.startsWith("QStandardPaths:"))
            return Why + " (" + Message.Text + ")";
    return Why;
}

void HoldMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    if (Type != QtFatalMsg) {
        HeldMessages.push_back({Type, Context.category ? Context.category : "", Text});
        return;
    }
    std::fprintf(stderr, "%s: cannot open a window: %s\n", ProgramName.c_str(), qPrintable(WhyNoWindow(Text)));
    std::_Exit(EXIT_FAILURE);
}

// Runs Step with the toolkit's messages held; if Step came through, passes
// them on to the handler that was in place before (the toolkit's own, unless
// someone installed another).
template <class TStep> void HoldingMessages(TStep Step)
{
    const QtMessageHandler Previous = qInstallMessageHandler(HoldMessage);
    Step();
    qInstallMessageHandler(Previous);
    for (const HeldMessage& Message : std::exchange(HeldMessages, {})) {
        const QMessageLogContext Context(nullptr, 0, nullptr, Message.Category.c_str());
        Previous(Message.Type, Context, Message.Text);
    }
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
    HoldingMessages([this] {
        FToolkit = std::make_unique<QApplication>(FArgc, FArgv);
        // A platform may start without a screen (a framebuffer it cannot
        // open) and only fail once a window is made.
        if (!QGuiApplication::primaryScreen())
            qFatal("no screens available");
    });
    // The design's face is an old Windows bitmap font that Wine and Linux
    // desktops lack: a sans-serif face stands in at the same pixel height.
    QFont::insertSubstitutions("MS Sans Serif",
                               {"Microsoft Sans Serif", "Tahoma", "DejaVu Sans", "Liberation Sans", "Arial"});
#ifdef FORMKIT_WATCH_X11_DESTROY
    FDestroyedWatch = std::make_unique<WindowDestroyedWatch>();
    FToolkit->installNativeEventFilter(FDestroyedWatch.get());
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
        HoldingMessages([this] { FMainForm->show(); });
    return QApplication::exec();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents();
}

void TApplication::HandleEvent(const TNotifyEvent& Handler, TObject* Sender)
{
    if (++FRunningHandlers == MaxNestedHandlers)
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
    if (FRunningHandlers-- == MaxNestedHandlers)
        SetButtonsTakeClicks(true);
    if (FRunningHandlers > 0)
        return;
    for (TComponent* Owned : Components())
        if (auto* Form = dynamic_cast<TForm*>(Owned))
            Form->CloseIfRequested();
}

void TApplication::SetButtonsTakeClicks(bool Value)
{
    for (TComponent* Owned : Components())
        if (auto* Form = dynamic_cast<TForm*>(Owned))
            Form->SetButtonsTakeClicks(Value);
}

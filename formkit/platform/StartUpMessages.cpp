#include "platform/StartUpMessages.h"

#include "platform/ProgramLine.h"
#include "platform/Resources.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// A context's texts as Qt gave them: a missing one stays missing,
// as the message pattern tells "none" from "empty".
struct HeldMessage {
    QtMsgType Type;
    std::optional<std::string> Category;
    std::optional<std::string> File;
    std::optional<std::string> Function;
    int Line;
    QString Text;
};

std::optional<std::string> Copy(const char* Text)
{
    return Text ? std::optional<std::string>(Text) : std::nullopt;
}
const char* Raw(const std::optional<std::string>& Text)
{
    return Text ? Text->c_str() : nullptr;
}

// Qt's threads may complain while the main thread does.
std::mutex HeldLock;
std::vector<HeldMessage> Held;
// Those at the front that have come out already, kept to tell why start-up
// failed.
std::size_t Shown = 0;
// Where held messages come out; none while start-up does not last.
QtMessageHandler ShowThrough = nullptr;

// Whether Qt said Text, under Category if one is given.
bool Said(const char* Category, const char* Text)
{
    return std::any_of(Held.begin(), Held.end(), [&](const HeldMessage& Message) {
        return (!Category || Message.Category == Category) && Message.Text.contains(QLatin1String(Text));
    });
}

QString Environment(const char* Name)
{
    const QByteArray Value = qgetenv(Name);
    return Value.isEmpty() ? QStringLiteral("unset") : QString::fromLocal8Bit(Value);
}

// The display Qt tried, which the command line may have chosen over
// the environment.
QString UnreachableDisplay()
{
    const QLatin1String Prefix("could not connect to display ");
    for (const HeldMessage& Message : Held)
        if (Message.Category == "qt.qpa.xcb" && Message.Text.startsWith(Prefix)) {
            const QString Tried = Message.Text.mid(Prefix.size());
            if (Tried.isEmpty() || Tried == Environment("DISPLAY"))
                return "DISPLAY=" + Environment("DISPLAY");
            return "-display " + Tried;
        }
    return {};
}

QString NoWindowProblem(const QString& Fatal)
{
    if (const QString Display = UnreachableDisplay(); !Display.isEmpty())
        return "no display could be reached (" + Display + ")";
    if (Said(nullptr, "Failed to create wl_display"))
        return "no Wayland compositor could be reached (WAYLAND_DISPLAY=" + Environment("WAYLAND_DISPLAY") + ")";
    // A platform plugin that was found but cannot be loaded most often lacked
    // the memory to map its libraries.
    if (Said("qt.qpa.plugin", "even though it was found"))
        if (const std::string Short = MemoryProblem(); !Short.empty())
            return QString::fromStdString(Short);
    // Qt's last word on its platform plugin says which one and why;
    // its closing message only says that none could be started.
    for (auto Message = Held.rbegin(); Message != Held.rend(); ++Message)
        if (Message->Category == "qt.qpa.plugin")
            return Message->Text;
    // Otherwise the platform's first complaint says why it fails.
    const QString Why = Fatal.section('\n', 0, 0);
    for (const HeldMessage& Message : Held)
        if (Message.Type == QtWarningMsg && !Message.Text.startsWith("QStandardPaths:"))
            return Why + " (" + Message.Text + ")";
    return Why;
}

void ShowHeld()
{
    for (; Shown < Held.size(); ++Shown) {
        const HeldMessage& Message = Held[Shown];
        const QMessageLogContext Context(Raw(Message.File), Message.Line, Raw(Message.Function), Raw(Message.Category));
        ShowThrough(Message.Type, Context, Message.Text);
    }
}

// Set to anything but 0, these make the toolkit abort once a warning's (or
// a critical message's) handler returns.
bool MakesFatal(const char* Name)
{
    bool Number = false;
    const int Value = qEnvironmentVariableIntValue(Name, &Number);
    return Number ? Value != 0 : !qEnvironmentVariableIsEmpty(Name);
}
bool MayAbortAfter(QtMsgType Type)
{
    return (Type == QtCriticalMsg && MakesFatal("QT_FATAL_CRITICALS")) ||
           ((Type == QtWarningMsg || Type == QtCriticalMsg) && MakesFatal("QT_FATAL_WARNINGS"));
}

} // namespace

bool HoldForStartUp(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    const std::lock_guard Lock(HeldLock);
    if (!ShowThrough)
        return false;
    // Qt goes on without a thread it could not start, and waits
    // for it forever.
    if (Text.startsWith("QThread::start: Thread creation error"))
        CannotOpenAWindow(ThreadProblem());
    if (Type == QtFatalMsg)
        CannotOpenAWindow(NoWindowProblem(Text).toStdString());
    Held.push_back({Type, Copy(Context.category), Copy(Context.file), Copy(Context.function), Context.line, Text});
    // A message that ends the program must be seen, and what came before it.
    if (MayAbortAfter(Type))
        ShowHeld();
    return true;
}

StartUpMessages::StartUpMessages(QtMessageHandler ShowHeldThrough)
{
    const std::lock_guard Lock(HeldLock);
    ShowThrough = ShowHeldThrough;
}

StartUpMessages::~StartUpMessages()
{
    const std::lock_guard Lock(HeldLock);
    ShowHeld();
    ShowThrough = nullptr;
    Held.clear();
    Shown = 0;
}

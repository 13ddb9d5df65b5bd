#include "platform/LostDisplay.h"

#include "platform/ChosenPlatforms.h"
#include "platform/ProgramLine.h"

#include <QString>

#include <cstdlib>
#include <string>

namespace {

std::string DisplayGone;
std::string CompositorGone;

} // namespace

void PrepareLostDisplayLines(int Argc, char** Argv)
{
    DisplayGone = "the display went away (" + ChosenDisplay(Argc, Argv) + ")";
    const char* Compositor = std::getenv("WAYLAND_DISPLAY");
    CompositorGone = std::string("the Wayland compositor went away (WAYLAND_DISPLAY=") +
                     (Compositor && *Compositor ? Compositor : "unset") + ")";
}

// Qt 6.4 to 6.11 say "The X11 connection broke (error 1). Did the X11
// server die?" (or "The X11 connection broke: ... (code 1)"), and "The
// Wayland connection broke. Did the Wayland compositor die?"; another fatal
// error on Wayland comes with its cause.
void EndIfDisplayLost(const QString& Text)
{
    if (Text.startsWith(QLatin1String("The X11 connection broke")))
        EndForLostDisplay();
    if (Text.startsWith(QLatin1String("The Wayland connection broke")))
        EndWithLine(CompositorGone);
    const QLatin1String Failed("The Wayland connection experienced a fatal error: ");
    if (Text.startsWith(Failed))
        EndWithLine("the connection to the Wayland compositor failed: " + Text.mid(Failed.size()).toStdString());
}

void EndForLostDisplay()
{
    EndWithLine(DisplayGone);
}

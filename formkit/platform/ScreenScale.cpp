#include "platform/ScreenScale.h"

#include "platform/ProgramLine.h"

#include <QByteArray>
#include <QScreen>
#include <QSize>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>

namespace {

// Below it the design's 11-pixel text would be under 6 of the screen's.
constexpr double SmallestScale = 0.5;
// X11 and Windows keep a window's size in 16 signed bits.
constexpr int LargestWindow = 32767;

// Qt reads its own factor from the environment, as a number, and
// multiplies the desktop's by it.
double ScaleFactorAsked()
{
    bool Number = false;
    const double Asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&Number);
    return Number ? Asked : 1.0;
}

QString WhyUnusable(double Scale, QSize OuterSize)
{
    if (!std::isfinite(Scale) || Scale <= 0)
        return QStringLiteral("the scale factor %1 cannot draw a window").arg(Scale);
    if (Scale < SmallestScale)
        return QStringLiteral("the scale factor %1 makes the window's text too small to read").arg(Scale);
    if (std::max(OuterSize.width(), OuterSize.height()) * Scale > LargestWindow)
        return QStringLiteral("the scale factor %1 makes the window larger than a window can be").arg(Scale);
    return {};
}

// The variables through which a scale was asked for, as they were given: Qt
// multiplies the screens' factors by the global one.
QString ScaleAskedFor()
{
    QStringList Asked;
    for (const char* Name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        if (const QByteArray Value = qgetenv(Name); !Value.isEmpty())
            Asked += QStringLiteral("%1=%2").arg(QLatin1String(Name), QString::fromLocal8Bit(Value));
    return Asked.isEmpty() ? QStringLiteral("QT_SCALE_FACTOR=unset") : Asked.join(QLatin1String(", "));
}

} // namespace

double FitScaleToScreen(QSize OuterSize, QScreen* Screen)
{
    if (!Screen || OuterSize.isEmpty())
        return 1;
    const double Scale = Screen->devicePixelRatio();
    if (const QString Why = WhyUnusable(Scale, OuterSize); !Why.isEmpty()) {
        CannotOpenAWindow(QStringLiteral("%1 (%2)").arg(Why, ScaleAskedFor()).toStdString());
    }
    const QSize Room = Screen->availableGeometry().size() * Scale;
    const double Fits = std::min(double(Room.width()) / OuterSize.width(), double(Room.height()) / OuterSize.height());
    const double Wanted = Fits >= Scale ? Scale : std::max(SmallestScale, std::floor(Fits * 4) / 4);
    if (Wanted >= 1) {
        if (Wanted != Scale)
            SetWindowScale(Wanted, *Screen);
        return 1;
    }
    // Below 1 the window lays itself out smaller on a window drawn at full
    // scale: the painter of Qt 6.4 never draws at fewer screen pixels than
    // logical ones, and showed only the window's background; where a later
    // one does, what assistive technology is told of the controls' places
    // stays in logical pixels. Laid out, every place is a whole screen pixel.
    if (Scale != 1)
        SetWindowScale(1, *Screen);
    return Wanted;
}

void SetWindowScale(double Scale, QScreen& Screen)
{
    // Qt multiplies the screen's factor by its global one, which stays as
    // asked: the other screens keep theirs, and the screens' places, each in
    // its own factor, stay apart.
    QHighDpiScaling::setScreenFactor(&Screen, Scale / ScaleFactorAsked());
}

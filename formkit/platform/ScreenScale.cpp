#include "ScreenScale.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

} // namespace

void FitScaleToScreen(QSize OuterSize)
{
    const QScreen* Primary = QGuiApplication::primaryScreen();
    if (!Primary || OuterSize.isEmpty())
        return;
    const double Scale = Primary->devicePixelRatio();
    if (const QString Why = WhyUnusable(Scale, OuterSize); !Why.isEmpty()) {
        const QByteArray Asked = qgetenv("QT_SCALE_FACTOR");
        std::fprintf(stderr, "%s: cannot open a window: %s (QT_SCALE_FACTOR=%s)\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(Why),
                     Asked.isEmpty() ? "unset" : Asked.constData());
        std::_Exit(EXIT_FAILURE);
    }
    const QSize Room = Primary->availableGeometry().size() * Scale;
    const double Fits = std::min(double(Room.width()) / OuterSize.width(), double(Room.height()) / OuterSize.height());
    if (Fits >= Scale)
        return;
    SetWindowScale(std::max(SmallestScale, std::floor(Fits * 4) / 4));
}

void SetWindowScale(double Scale)
{
    const QScreen* Primary = QGuiApplication::primaryScreen();
    if (!Primary)
        return;
    // The desktop's part of the scale stays as it is.
    static double Factor = ScaleFactorAsked();
    Factor *= Scale / Primary->devicePixelRatio();
    QHighDpiScaling::setGlobalFactor(Factor);
}

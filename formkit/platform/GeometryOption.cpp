#include "platform/GeometryOption.h"

#include <QRect>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>

namespace {

// Qt keeps what -geometry gave to itself; applied to a window that
// is never shown, it shows in what it changes.
QRect Applied(const QRect& Before)
{
    QWindow Probe;
    Probe.setGeometry(Before);
    QGuiApplicationPrivate::applyWindowGeometrySpecificationTo(&Probe);
    return {Probe.framePosition(), Probe.size()};
}

} // namespace

// Two windows of different sizes, at places that no screen has: an asked
// size gives both the same, an asked place moves both.
TGeometryAsked GeometryAsked()
{
    const QRect A(-1000000, -1000000, 1, 1);
    const QRect B(-2000000, -2000000, 2, 2);
    const QRect AppliedA = Applied(A);
    const QRect AppliedB = Applied(B);
    return {AppliedA.width() == AppliedB.width(), AppliedA.height() == AppliedB.height(),
            AppliedA.left() != A.left() || AppliedB.left() != B.left(),
            AppliedA.top() != A.top() || AppliedB.top() != B.top(), AppliedA.topLeft()};
}

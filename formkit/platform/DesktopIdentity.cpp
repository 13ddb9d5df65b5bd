#include "platform/DesktopIdentity.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

void SetDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(FORMKIT_DESKTOP_ID));
    // The program carries its icon, drawn again for the small sizes, as
    // pictures of its own: a window is given pictures, not a theme's name,
    // on X11 and Windows alike. A program built without them, such as a
    // test, keeps the toolkit's default.
    QIcon Icon;
    for (const QString& Size : QDir(QStringLiteral(":/icon")).entryList(QDir::Files))
        Icon.addFile(QStringLiteral(":/icon/") + Size);
    if (!Icon.isNull())
        QApplication::setWindowIcon(Icon);
}

#include "platform/Announcement.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Announce(QWidget& Window, const QString& Message)
{
    // The window speaks, not the control concerned: a screen reader keeps an
    // application's announcements that come from its window, where it drops
    // the second of two from other objects within a tenth of a second, and a
    // beat brings a word and a child at the same moment.
    QAccessibleAnnouncementEvent Event(&Window, Message);
    QAccessible::updateAccessibility(&Event);
}

#else

#include <QAccessibleObject>
#include <QMetaObject>
#include <QObject>

#include <utility>

namespace {

// Without announcements, what a screen reader speaks of an object away from
// the focus is a notification that shows. The window's notice is one, shown
// anew for every message and never hidden, so that no client takes it for a
// control that went; it has no place among the window's controls. The
// messages of one moment (a word and the child lit with it) are shown as one:
// a screen reader cuts a notification short for the next.
class Notice : public QObject {
public:
    explicit Notice(QWidget& Window) : QObject(&Window) { setObjectName(Name); }

    static Notice& Of(QWidget& Window)
    {
        for (QObject* Child : Window.findChildren<QObject*>(Name, Qt::FindDirectChildrenOnly))
            if (auto* Found = dynamic_cast<Notice*>(Child))
                return *Found;
        return *new Notice(Window);
    }

    void Tell(const QString& Message)
    {
        const bool Due = FPending.isEmpty();
        FPending += (Due ? QString() : QStringLiteral(". ")) + Message;
        const auto ShowPending = [this] { Show(); };
        if (Due)
            QMetaObject::invokeMethod(this, ShowPending, Qt::QueuedConnection);
    }

    QString Shown() const { return FShown; }

private:
    static constexpr const char* Name = "formkit-announcements";

    void Show()
    {
        FShown = std::exchange(FPending, QString());
        QAccessibleEvent Event(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&Event);
    }

    QString FPending;
    QString FShown;
};

class AccessibleNotice : public QAccessibleObject {
public:
    explicit AccessibleNotice(Notice& Object) : QAccessibleObject(&Object), FNotice(Object) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FNotice.parent()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text Kind) const override
    {
        return Kind == QAccessible::Name ? FNotice.Shown() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    Notice& FNotice;
};

QAccessibleInterface* AccessibleNoticeFor(const QString&, QObject* Object)
{
    auto* Found = dynamic_cast<Notice*>(Object);
    return Found ? new AccessibleNotice(*Found) : nullptr;
}

} // namespace

void Announce(QWidget& Window, const QString& Message)
{
    static const bool Installed = (QAccessible::installFactory(AccessibleNoticeFor), true);
    (void)Installed;
    Notice::Of(Window).Tell(Message);
}

#endif

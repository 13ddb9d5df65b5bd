#include "TButton.h"

#include "platform/KeysDown.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>

#include <stdexcept>

// Qt's own button answers a press through assistive technology with a click
// a tenth of a second later, and a press within that time only puts the
// click off: presses merged, and each game started late. Here a press
// clicks as a key does. The click is posted, not run: a game runs in it, and
// the caller's answer would wait for the game's end.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(TButton& Button) : QAccessibleWidget(&Button, QAccessible::Button), FButton(Button) {}

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind != QAccessible::Name || !FButton.accessibleName().isEmpty())
            return QAccessibleWidget::text(Kind);
        static const QRegularExpression Mnemonic("&(.)");
        return FButton.text().replace(Mnemonic, "\\1");
    }

    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        State.pressed = FButton.isDown();
        return State;
    }

    QStringList actionNames() const override
    {
        QStringList Names = QAccessibleWidget::actionNames();
        if (FButton.isEnabled())
            Names.prepend(pressAction());
        return Names;
    }

    void doAction(const QString& Name) override
    {
        if (Name != pressAction()) {
            QAccessibleWidget::doAction(Name);
            return;
        }
        if (!FButton.isEnabled())
            return;
        QMetaObject::invokeMethod(
            &FButton,
            [&Button = FButton] {
                if (Button.isEnabled())
                    Button.Click();
            },
            Qt::QueuedConnection);
    }

private:
    TButton& FButton;
};

namespace {

QAccessibleInterface* AccessibleButtonFor(const QString&, QObject* Object)
{
    auto* Button = dynamic_cast<TButton*>(Object);
    return Button ? new AccessibleButton(*Button) : nullptr;
}

} // namespace

TButton::TButton(QWidget* Parent) : QPushButton(Parent), TControl(*this, "text")
{
    static const bool Installed = (QAccessible::installFactory(AccessibleButtonFor), true);
    (void)Installed;
    // A button outside a window runs nothing: its owner is the window.
    connect(this, &QPushButton::clicked, this, [this] {
        if (Owner() && OnClick)
            HandlerNesting::Run(OnClick, this);
    });
}

void TButton::Loaded(const TEventHandlers& Published)
{
    TControl::Loaded(Published);
    const QVariant Bound = property("OnClick");
    if (!Bound.isValid())
        return;
    const std::string Name = Bound.toString().toStdString();
    const auto Handler = Published.find(Name);
    if (Handler == Published.end())
        throw std::logic_error("the window description binds the click of " + objectName().toStdString() + " to " +
                               Name + ", which the window does not publish");
    OnClick = Handler->second;
}

void TButton::NestingLimitReached(bool Reached)
{
    if (Reached)
        FHadFocus = hasFocus();
    setEnabled(!Reached);
    if (!Reached && std::exchange(FHadFocus, false))
        setFocus();
}

namespace {

bool IsEnter(int Key)
{
    return Key == Qt::Key_Return || Key == Qt::Key_Enter;
}

bool IsClickKey(int Key)
{
    return IsEnter(Key) || Key == Qt::Key_Space;
}

} // namespace

// A held key repeats its press. Some platforms flag the repeats; on X11 the
// application asks the server to send them as presses without releases,
// which a game's pauses cannot tear apart: a press of a key that is down is
// a repeat. Each clicking key counts on its own, so that presses that
// overlap click once each: Return and Enter as they go down, Space as it
// comes up.
void TButton::keyPressEvent(QKeyEvent* Event)
{
    const int Key = Event->key();
    if (!IsClickKey(Key)) {
        QPushButton::keyPressEvent(Event);
        return;
    }
    Event->accept();
    if (Event->isAutoRepeat() || FPressed.contains(Key) || FDownBeforeFocus.contains(Event->nativeScanCode()))
        return;
    if (IsEnter(Key) && (Event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(Event);
        return;
    }
    FPressed.insert(Key);
    if (IsEnter(Key)) {
        Click();
        return;
    }
    setDown(true);
}

void TButton::keyReleaseEvent(QKeyEvent* Event)
{
    const int Key = Event->key();
    if (!IsClickKey(Key)) {
        QPushButton::keyReleaseEvent(Event);
        return;
    }
    Event->accept();
    if (Event->isAutoRepeat())
        return;
    FDownBeforeFocus.remove(Event->nativeScanCode());
    if (!FPressed.remove(Key) || Key != Qt::Key_Space)
        return;
    setDown(FMouseDown);
    Click();
}

// A press of the button, and its release over it, click as Qt has
// it; the button stays down while a key holds it.
void TButton::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        FMouseDown = true;
    QPushButton::mousePressEvent(Event);
}

void TButton::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        FMouseDown = false;
    QPushButton::mouseReleaseEvent(Event);
    if (FPressed.contains(Qt::Key_Space))
        setDown(true);
}

// A key counts only from a press that the button saw with the focus: one
// still down as the focus comes back, held since before, repeats presses
// and comes up in its own time, and clicks nothing.
void TButton::focusInEvent(QFocusEvent* Event)
{
    FDownBeforeFocus = KeysDownNow();
    QPushButton::focusInEvent(Event);
}

// The release of a key held as the focus leaves goes elsewhere.
void TButton::focusOutEvent(QFocusEvent* Event)
{
    FPressed.clear();
    QPushButton::focusOutEvent(Event);
}

// The click of Qt's own ends by letting the button up, which would
// drop a press of Space or the mouse that holds it down meanwhile.
void TButton::Click()
{
    emit clicked();
}

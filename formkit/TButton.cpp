#include "TButton.h"

#include <QKeyEvent>

#include <stdexcept>

TButton::TButton(QWidget* Parent) : QPushButton(Parent), TControl(*this, "text")
{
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

} // namespace

// A held key repeats its press. Some platforms flag the repeats; on X11 the
// application asks the server to send them as presses without releases,
// which a game's pauses cannot tear apart: a press of the key that is down
// is a repeat.
void TButton::keyPressEvent(QKeyEvent* Event)
{
    const int Key = Event->key();
    if (!IsEnter(Key) && Key != Qt::Key_Space) {
        QPushButton::keyPressEvent(Event);
        return;
    }
    if (Event->isAutoRepeat() || Key == FHeldKey) {
        Event->accept();
        return;
    }
    FHeldKey = Key;
    if (IsEnter(Key) && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(Event);
}

void TButton::keyReleaseEvent(QKeyEvent* Event)
{
    if (!Event->isAutoRepeat() && Event->key() == FHeldKey)
        FHeldKey = 0;
    QPushButton::keyReleaseEvent(Event);
}

// The release of a key held as the focus leaves goes elsewhere.
void TButton::focusOutEvent(QFocusEvent* Event)
{
    FHeldKey = 0;
    QPushButton::focusOutEvent(Event);
}

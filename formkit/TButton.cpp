#include "TButton.h"

#include "TForm.h"

#include <QKeyEvent>

#include <stdexcept>

TButton::TButton(QWidget* Parent) : QPushButton(Parent), TControl(*this, "text")
{
    // The click runs through the window that holds the button, which knows the
    // application; a button outside a window runs nothing.
    connect(this, &QPushButton::clicked, this, [this] {
        if (auto* Form = dynamic_cast<TForm*>(Owner()); Form && OnClick)
            Form->HandleEvent(OnClick, this);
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

void TButton::SetTakesClicks(bool Value)
{
    if (!Value)
        FHadFocus = hasFocus();
    setEnabled(Value);
    if (Value && std::exchange(FHadFocus, false))
        setFocus();
}

void TButton::keyPressEvent(QKeyEvent* Event)
{
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (Enter && !Event->isAutoRepeat() && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(Event);
}

#include "TButton.h"

#include "TApplication.h"

#include <stdexcept>

TButton::TButton(QWidget* Parent) : QPushButton(Parent), TControl(static_cast<QWidget&>(*this))
{
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            Application->HandleEvent(OnClick, this);
    });
}

void TButton::Loaded(const TEventHandlers& Published)
{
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

QString TButton::Text() const
{
    return text();
}

void TButton::SetText(const QString& Value)
{
    setText(Value);
}

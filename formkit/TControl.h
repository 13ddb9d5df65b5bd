#pragma once

#include "AnsiText.h"
#include "Colors.h"
#include "TComponent.h"

#include <optional>

class QString;
class QWidget;

// What the program reads and writes on a control. Every control is a widget
// too; it is owned by the window it sits in, whatever its parent widget.
class TControl : public TComponent {
public:
    AnsiString Caption() const;
    void SetCaption(const AnsiString& Value);

    TColor Color() const;
    void SetColor(TColor Value);

    // Whether the control is meant to show, not whether it is on screen now.
    bool Visible() const;
    void SetVisible(bool Value);

protected:
    explicit TControl(QWidget& Widget);

    virtual QString Text() const = 0;
    virtual void SetText(const QString& Value) = 0;

private:
    QWidget& FWidget;
    // Empty until the program sets a colour: then the description's colour holds.
    std::optional<TColor> FColor;
};

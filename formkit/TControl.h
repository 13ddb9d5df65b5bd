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

    // Takes a background colour the description gave the control as its own.
    void Loaded(const TEventHandlers& Published) override;

    // Chooses the text colour again, as the desktop's palette has changed.
    void PaletteChanged();

protected:
    // CaptionProperty names the widget's property that shows the caption.
    TControl(QWidget& Widget, const char* CaptionProperty);

    // Called at every setting of the caption, of the text it has too;
    // Changed tells whether the text is new.
    virtual void CaptionSet(bool /*Changed*/) {}
    virtual void ColorChanged() {}
    // Called when the control has been shown or hidden, not for a setting it
    // already had.
    virtual void VisibilityChanged() {}

    // Tells assistive technology Message, from the control's window.
    void Announce(const QString& Message);

private:
    void ApplyColors();

    QWidget& FWidget;
    const char* FCaptionProperty;
    // Empty while the control keeps the colour of its surroundings.
    std::optional<TColor> FColor;
};

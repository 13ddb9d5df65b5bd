#include "TPanel.h"

#include "platform/Bevel.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <utility>

namespace {

class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(TPanel& Panel) : QAccessibleWidget(&Panel, QAccessible::StaticText), FPanel(Panel) {}

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Name && FPanel.accessibleName().isEmpty())
            return FPanel.text();
        return QAccessibleWidget::text(Kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        State.selected = FPanel.StandsOut();
        return State;
    }

private:
    TPanel& FPanel;
};

QAccessibleInterface* AccessiblePanelFor(const QString&, QObject* Object)
{
    auto* Panel = dynamic_cast<TPanel*>(Object);
    return Panel ? new AccessiblePanel(*Panel) : nullptr;
}

void Tell(TPanel& Panel, QAccessible::Event Kind)
{
    QAccessibleEvent Event(&Panel, Kind);
    QAccessible::updateAccessibility(&Event);
}

} // namespace

TPanel::TPanel(QWidget* Parent) : QLabel(Parent), TControl(*this, "text")
{
    static const bool Installed = (QAccessible::installFactory(AccessiblePanelFor), true);
    (void)Installed;
    // The bevel is drawn here, not by the frame: room for it stays.
    setContentsMargins(1, 1, 1, 1);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
}

void TPanel::paintEvent(QPaintEvent* Event)
{
    QLabel::paintEvent(Event);
    DrawRaisedBevel(*this);
}

bool TPanel::StandsOut() const
{
    return Visible() && Color() != clBtnFace;
}

// Every colouring that makes the panel stand out is told, even of a panel that
// already did: each is a change its viewer is meant to notice.
void TPanel::ColorChanged()
{
    const bool Was = std::exchange(FToldStandsOut, StandsOut());
    if (FToldStandsOut) {
        Tell(*this, QAccessible::SelectionAdd);
        Announce(text());
    } else if (Was) {
        Tell(*this, QAccessible::SelectionRemove);
    }
}

// Qt itself tells that the panel no longer shows; what it does not
// tell is who left, and that no panel is left.
void TPanel::VisibilityChanged()
{
    const bool Was = std::exchange(FToldStandsOut, StandsOut());
    if (Was != FToldStandsOut)
        Tell(*this, FToldStandsOut ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    if (Visible())
        return;
    Announce(text() + " left");
    const auto Shown = [](const TComponent* Owned) {
        const auto* Other = dynamic_cast<const TPanel*>(Owned);
        return Other && Other->Visible();
    };
    if (Owner() && std::ranges::none_of(Owner()->Components(), Shown))
        Announce("All places are empty");
}

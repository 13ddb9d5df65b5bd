#include "TPanel.h"

TPanel::TPanel(QWidget* Parent) : QLabel(Parent), TControl(*this, "text")
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
}

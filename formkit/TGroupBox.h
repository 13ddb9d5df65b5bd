#pragma once

#include "TControl.h"

#include <QGroupBox>

class TGroupBox : public QGroupBox, public TControl {
public:
    explicit TGroupBox(QWidget* Parent = nullptr);

protected:
    QString Text() const override;
    void SetText(const QString& Value) override;
};

#pragma once
// A check box whose caption wraps onto further lines within the box's width, as a narrow
// check box with a long caption needs. A click anywhere on it ticks it.
#include <QCheckBox>

class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    // The height its caption needs, wrapped within that width.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;

private:
    int Indent() const;
};

#pragma once
// An up-down control: a pair of arrow buttons that step a whole number within a range,
// without wrapping at the ends. The number is shown elsewhere (usually a label beside it).
#include <QWidget>

class QLabel;
class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr, const QString& name = QString());

    void setRange(int minimum, int maximum);
    void setIncrement(int step) { m_step = step; }
    int value() const { return m_value; }
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }

    // The label that shows the number (in its own units): a screen reader reads it as
    // the control's value.
    void setShownBy(QLabel* label) { m_shownBy = label; }
    QLabel* shownBy() const { return m_shownBy; }

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

public slots:
    // Takes the value (brought into the range); valueChanged follows when it differs.
    void setValue(int value);
    void stepUp() { setValue(m_value + m_step); }
    void stepDown() { setValue(m_value - m_step); }

signals:
    void valueChanged(int value);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void updateArrows();

    QToolButton* m_up;
    QToolButton* m_down;
    QWidget* m_ring;   // drawn round the arrows while they have the focus
    QLabel* m_shownBy = nullptr;
    int m_min = 0, m_max = 10, m_step = 1, m_value = 0;
};

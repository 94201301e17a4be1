#pragma once
// An up-down control: a pair of arrow buttons that step a whole number within a range,
// without wrapping at the ends. The number is shown elsewhere (usually a label beside it).
#include <QWidget>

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

private:
    void updateArrows();

    QToolButton* m_up;
    QToolButton* m_down;
    int m_min = 0, m_max = 10, m_step = 1, m_value = 0;
};

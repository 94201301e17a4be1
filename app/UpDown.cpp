/*
 * Steps a whole number between m_min and m_max by m_step, through two auto-repeating arrow buttons
 * or the Up and Down keys, stopping at the ends. Every change goes through setValue, which clamps
 * the value, updates which arrows are enabled and emits valueChanged only when the value differs.
 * The buttons never take the focus; the control does, so the keys reach keyPressEvent.
 */
#include "app/UpDown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

UpDown::UpDown(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    m_up = new QToolButton(this);
    m_down = new QToolButton(this);
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setAccessibleName(tr("Up"));
    m_down->setAccessibleName(tr("Down"));
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);   // held down, it keeps stepping as a spin box does
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDown::stepDown);
    updateArrows();
}

void UpDown::setRange(int minimum, int maximum)
{
    m_min = minimum;
    // A maximum below the minimum is raised to it: setRange(5, 2) allows only 5.
    m_max = std::max(minimum, maximum);
    // Brings the present value into the new range, emitting valueChanged if it moves.
    setValue(m_value);
    updateArrows();
}

void UpDown::setValue(int value)
{
    const int v = std::clamp(value, m_min, m_max);
    if (v == m_value) return updateArrows();
    m_value = v;
    updateArrows();
    emit valueChanged(m_value);
}

void UpDown::updateArrows()
{
    m_up->setEnabled(isEnabled() && m_value < m_max);
    m_down->setEnabled(isEnabled() && m_value > m_min);
}

void UpDown::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Up) return stepUp();
    if (e->key() == Qt::Key_Down) return stepDown();
    QWidget::keyPressEvent(e);
}

void UpDown::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    // The down arrow takes the odd pixel: a height of 21 gives 10 up and 11 down.
    m_down->setGeometry(0, half, width(), height() - half);
}

void UpDown::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) updateArrows();
    QWidget::changeEvent(e);
}

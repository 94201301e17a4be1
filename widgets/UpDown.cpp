/*
 * Runs an up-down control whose two arrow buttons fill the widget and step a clamped whole number.
 * setValue clamps to the range and emits valueChanged only when the number moves, and updateArrows
 * enables each arrow only while the control is enabled and a step that way can still change the
 * number. A separate ring widget, a child of the parent, follows the control's geometry and shows
 * while it has focus. An accessibility factory, installed once, presents the control as a spin
 * box.
 */
#include "widgets/UpDown.h"

#include "widgets/PictureButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace {
// The focus ring, beside the arrows in the parent (the arrows fill the control itself).
class Ring : public QWidget {
public:
    explicit Ring(QWidget* parent) : QWidget(parent)
    {
        // The ring is raised over the arrows, so mouse presses must pass through it to the buttons
        // beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        PictureButton::PaintRing(p, QRectF(rect()));
    }
};
// Pixels the ring reaches past each edge: a 20 by 30 control gets a 30 by 40 ring.
constexpr int RingMargin = 5;

// A screen reader hears a spin box with its own name and the number its label shows.
class UpDownAccessible : public QAccessibleWidget {
public:
    explicit UpDownAccessible(UpDown* w) : QAccessibleWidget(w, QAccessible::SpinBox) {}
    QString text(QAccessible::Text t) const override
    {
        auto* u = static_cast<UpDown*>(widget());
        // The value heard is the label's text when one is set, otherwise the bare number.
        if (t == QAccessible::Value) return u->shownBy() ? u->shownBy()->text() : QString::number(u->value());
        return QAccessibleWidget::text(t);
    }
    // With no children reported, the arrows are not read out as separate objects.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

QAccessibleInterface* UpDownFactory(const QString&, QObject* object)
{
    if (auto* u = qobject_cast<UpDown*>(object)) return new UpDownAccessible(u);
    return nullptr;
}
}

UpDown::UpDown(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    // The static initialiser installs the factory once, at the first construction.
    static const bool readable = [] {
        QAccessible::installFactory(&UpDownFactory);
        return true;
    }();
    Q_UNUSED(readable);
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
    // Without a parent the ring is the control's own child, and focusInEvent then never shows it.
    m_ring = new Ring(parent ? parent : this);
    m_ring->setObjectName(QStringLiteral("focusRing"));
    PictureButton::MarkDecoration(m_ring);
    connect(m_up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDown::stepDown);
    updateArrows();
}

void UpDown::setRange(int minimum, int maximum)
{
    m_min = minimum;
    // The maximum never falls below the minimum: setRange(5, 2) gives 5 to 5.
    m_max = std::max(minimum, maximum);
    // Clamps the current number into the new range, emitting valueChanged if that moves it.
    setValue(m_value);
    updateArrows();
}

void UpDown::setValue(int value)
{
    const int v = std::clamp(value, m_min, m_max);
    // At the ends no signal follows: with range 0 to 10 at 10, stepUp clamps 11 back to 10.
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

void UpDown::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    if (m_ring->parentWidget() == this) return;
    m_ring->setGeometry(geometry().adjusted(-RingMargin, -RingMargin, RingMargin, RingMargin));
    m_ring->raise();
    m_ring->show();
}

void UpDown::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    m_ring->hide();
}

void UpDown::moveEvent(QMoveEvent*)
{
    m_ring->setGeometry(geometry().adjusted(-RingMargin, -RingMargin, RingMargin, RingMargin));
}

void UpDown::resizeEvent(QResizeEvent*)
{
    m_ring->setGeometry(geometry().adjusted(-RingMargin, -RingMargin, RingMargin, RingMargin));
    // Any odd pixel goes to the lower arrow: a height of 31 gives 15 up and 16 down.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

void UpDown::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) updateArrows();
    QWidget::changeEvent(e);
}

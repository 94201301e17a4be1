/*
 * Whether a timer wraps a QTimer or joins the global list that Advance scans is fixed when the
 * timer is made, by the mode set at that moment.
 */
#include "widgets/ScreenTimer.h"

#include <QList>
#include <QPointer>
#include <QTimer>

namespace {
bool g_virtual = false;
qint64 g_now = 0;

QList<QPointer<ScreenTimer>>& Timers()
{
    static QList<QPointer<ScreenTimer>> timers;
    return timers;
}
}

ScreenTimer::ScreenTimer(QObject* parent) : QObject(parent)
{
    if (g_virtual) {
        Timers().append(this);
    } else {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &ScreenTimer::fire);
    }
}

ScreenTimer::~ScreenTimer() { Timers().removeAll(QPointer<ScreenTimer>(this)); }

void ScreenTimer::setInterval(int ms)
{
    m_interval = qMax(0, ms);
    if (m_timer) m_timer->setInterval(m_interval);
}

void ScreenTimer::start()
{
    m_active = true;
    // m_due matters only under the virtual clock; a zero interval counts as 1 ms, so Advance
    // cannot fire the same timer forever at one instant.
    m_due = g_now + qMax(1, m_interval);
    if (m_timer) m_timer->start(m_interval);
}

void ScreenTimer::stop()
{
    m_active = false;
    if (m_timer) m_timer->stop();
}

void ScreenTimer::fire()
{
    if (!m_active) return;
    // A virtual tick moves the due time on by one interval; the timer keeps repeating until it is
    // stopped.
    if (!m_timer) m_due += qMax(1, m_interval);
    emit timeout();
}

void VirtualClock::Use(bool on)
{
    g_virtual = on;
    g_now = 0;
}

bool VirtualClock::InUse() { return g_virtual; }

qint64 VirtualClock::Now() { return g_now; }

void VirtualClock::Advance(qint64 ms)
{
    const qint64 end = g_now + qMax<qint64>(0, ms);
    for (;;) {
        // The earliest due timer within the step; ties go in the order the timers were made.
        ScreenTimer* next = nullptr;
        for (const QPointer<ScreenTimer>& t : Timers()) {
            // The strict less-than keeps the timer made first when two are due at the same time.
            // With interval 100 started at 0, Advance(250) fires at 100 and 200, then sets now to
            // 250.
            if (t && t->isActive() && t->dueAt() <= end && (!next || t->dueAt() < next->dueAt())) next = t;
        }
        if (!next) break;
        g_now = next->dueAt();
        next->fire();
    }
    g_now = end;
}

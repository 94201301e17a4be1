#pragma once
// A screen's timer. In the program it is a QTimer. A test switches every screen timer to
// a virtual clock (VirtualClock::Use) and moves time on itself (VirtualClock::Advance):
// the timers then tick exactly when they are due, in order, with no waiting.
#include <QObject>

class QTimer;

class ScreenTimer : public QObject {
    Q_OBJECT
public:
    explicit ScreenTimer(QObject* parent = nullptr);
    ~ScreenTimer() override;

    void setInterval(int ms);
    int interval() const { return m_interval; }
    // Starts (or starts again): the first tick comes one full interval from now.
    void start();
    void stop();
    bool isActive() const { return m_active; }

    // The virtual due time of the next tick (virtual clock only).
    qint64 dueAt() const { return m_due; }
    void fire();   // ticks now (used by the virtual clock)

signals:
    void timeout();

private:
    QTimer* m_timer = nullptr;   // null under the virtual clock
    int m_interval = 0;
    bool m_active = false;
    qint64 m_due = 0;
};

namespace VirtualClock {
// Every screen timer made from now on runs on the virtual clock (true) or on real time.
void Use(bool on);
bool InUse();
// The virtual time in milliseconds.
qint64 Now();
// Moves the virtual time on, ticking every timer that falls due on the way.
void Advance(qint64 ms);
}

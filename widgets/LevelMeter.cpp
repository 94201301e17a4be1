/*
 * A bar from 0 to 100, set from the level function on each tick of a 100 ms timer. The timer runs
 * only between show and hide, and hiding drops the bar to zero.
 */
#include "widgets/LevelMeter.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

LevelMeter::LevelMeter(QWidget* parent, const QString& name, std::function<double()> level)
    : QProgressBar(parent), m_level(std::move(level)), m_timer(new QTimer(this))
{
    setObjectName(name);
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
    setAccessibleName(tr("Microphone level"));
    setStyleSheet(QStringLiteral(
        "QProgressBar { border: 2px solid rgb(27, 31, 59); border-radius: 5px; background: rgb(255, 249, 219); }"
        "QProgressBar::chunk { border-radius: 3px; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, "
        "stop: 0 rgb(43, 138, 62), stop: 0.6 rgb(240, 140, 0), stop: 1 rgb(201, 42, 42)); }"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &LevelMeter::Sample);
}

void LevelMeter::Sample()
{
    // Speech sits far below full scale: a square root lifts quiet voices into view.
    const double level = m_level ? std::clamp(m_level(), 0.0, 1.0) : 0.0;
    // A null function reads 0, and levels outside 0..1 are clamped first. For example, 0.04 gives
    // a square root of 0.2, so the bar reads 20; 0.25 reads 50.
    setValue(int(std::lround(std::sqrt(level) * 100)));
}

void LevelMeter::showEvent(QShowEvent* e)
{
    QProgressBar::showEvent(e);
    // Sampling here makes the bar current as it appears, rather than one tick later.
    Sample();
    m_timer->start();
}

void LevelMeter::hideEvent(QHideEvent* e)
{
    QProgressBar::hideEvent(e);
    m_timer->stop();
    setValue(0);
}

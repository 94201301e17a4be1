#pragma once
// A live sound-level meter: a bar that follows a level (0 to 1) read ten times a second
// while the meter shows, green when quiet, amber and red as the sound gets louder. A
// pupil sees at once whether the microphone hears anything.
#include <QProgressBar>
#include <functional>

class QTimer;

class LevelMeter : public QProgressBar {
    Q_OBJECT
public:
    LevelMeter(QWidget* parent, const QString& name, std::function<double()> level);
    // Reads the level now (the timer does this while the meter shows).
    void Sample();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    std::function<double()> m_level;
    QTimer* m_timer;
};

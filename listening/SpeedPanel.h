#pragma once
// The typing screen's speed control picSpeed: a slider sldSpeed with one notch for each
// speed of TypingSpeed, the speeds written under the notches with Normal marked, and,
// with keyboard support, the keys that change it. The screen does the playing.
#include <QFrame>

class QLabel;
class QSlider;

class SpeedPanel : public QFrame {
    Q_OBJECT
public:
    explicit SpeedPanel(QWidget* parent);

    double speed() const;
    // Moves the slider to the step nearest the speed (speedChosen follows when it changes).
    void setSpeed(double speed);
    // One step slower or faster; nothing at either end.
    void slower();
    void faster();
    void showKeyHints(bool on);

    QSlider* sldSpeed = nullptr;
    QLabel* lblSpeed = nullptr;
    QLabel* lblSpeedKeys = nullptr;
    static constexpr int SlowerKey = Qt::Key_F7;
    static constexpr int FasterKey = Qt::Key_F8;

signals:
    void speedChosen(double speed);
};

#include "listening/SpeedPanel.h"
#include "widgets/Fonts.h"
#include "widgets/Units.h"
#include "listening/TypingSpeed.h"

#include <QLabel>
#include <QSlider>

namespace {
// Where the slider's notches fall, so each speed's word sits under its notch.
constexpr int SliderLeft = 14;
constexpr int SliderWidth = 250;
constexpr int HandleAllowance = 10;   // the handle's half width keeps the ends in from the edges
}

SpeedPanel::SpeedPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("picSpeed"));
    setGeometry(TwRect(4560, 1020, 4575, 1500));
    setToolTip(tr("Slide the bar to play the story slower or faster"));
    setStyleSheet(QStringLiteral("#picSpeed { background-color: %1; border: 1px solid %2; border-radius: 8px; }")
                      .arg(BgrColour(0x00C0C0FF).name(), BgrColour(0x008080FF).name()));

    lblSpeed = new QLabel(tr("How fast?"), this);
    lblSpeed->setObjectName(QStringLiteral("lblSpeed"));
    lblSpeed->setGeometry(SliderLeft, 2, 120, 24);
    lblSpeed->setFont(FwFont(QStringLiteral("Comic Sans MS"), 11));

    lblSpeedKeys = new QLabel(tr("F7 slower   F8 faster"), this);
    lblSpeedKeys->setObjectName(QStringLiteral("lblSpeedKeys"));
    lblSpeedKeys->setGeometry(140, 4, 150, 20);
    lblSpeedKeys->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSpeedKeys->setFont(FwFont(QStringLiteral("MS Sans Serif"), 8.25));
    lblSpeedKeys->hide();

    const int steps = int(TypingSpeed::Steps().size());
    sldSpeed = new QSlider(Qt::Horizontal, this);
    sldSpeed->setObjectName(QStringLiteral("sldSpeed"));
    sldSpeed->setGeometry(SliderLeft, 28, SliderWidth, 30);
    sldSpeed->setRange(0, steps - 1);
    sldSpeed->setSingleStep(1);
    sldSpeed->setPageStep(1);
    sldSpeed->setTickPosition(QSlider::TicksBelow);
    sldSpeed->setTickInterval(1);
    sldSpeed->setToolTip(toolTip());
    sldSpeed->setAccessibleName(tr("Speed"));
    // A click on it leaves the typing where it was: what the pupil types next still goes
    // into the story (the keys change the speed with keyboard support).
    sldSpeed->setFocusPolicy(Qt::NoFocus);
    sldSpeed->setValue(TypingSpeed::NormalStep());

    const int span = SliderWidth - 2 * HandleAllowance;
    for (int i = 0; i < steps; ++i) {
        const bool normal = i == TypingSpeed::NormalStep();
        auto* word = new QLabel(TypingSpeed::StepLabel(i), this);
        word->setObjectName(QStringLiteral("lblSpeedStep%1").arg(i));
        word->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        word->setFont(FwFont(QStringLiteral("Comic Sans MS"), normal ? 10 : 12, normal));
        const int centre = SliderLeft + HandleAllowance + span * i / (steps - 1);
        // Wide enough for "Normal", narrow enough that the first word stays inside the panel.
        word->setGeometry(centre - 24, 60, 48, 30);
        if (normal) word->setStyleSheet(QStringLiteral("color: #1a5c1a;"));
    }

    connect(sldSpeed, &QSlider::valueChanged, this, [this] { emit speedChosen(speed()); });
}

double SpeedPanel::speed() const { return TypingSpeed::Steps().value(sldSpeed->value(), 1.0); }

void SpeedPanel::setSpeed(double speed) { sldSpeed->setValue(TypingSpeed::StepOf(speed)); }

void SpeedPanel::slower() { sldSpeed->setValue(qMax(sldSpeed->minimum(), sldSpeed->value() - 1)); }

void SpeedPanel::faster() { sldSpeed->setValue(qMin(sldSpeed->maximum(), sldSpeed->value() + 1)); }

void SpeedPanel::showKeyHints(bool on) { lblSpeedKeys->setVisible(on); }

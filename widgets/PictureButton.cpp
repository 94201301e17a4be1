/*
 * Turns a plain picture widget into a button that keys and screen readers can use, by giving it a
 * Behaviour child that filters its focus and key events and holds its press function; every other
 * function here checks for that child. A factory for accessible interfaces is installed once, on
 * first use. It gives a push-button interface to widgets with a Behaviour and a silent one to
 * widgets marked as decorations. Spoken names come from a property on the widget or, when that is
 * empty, from a static table keyed by window and button object names. A window may carry one
 * ScreenKeys child whose function hears Enter and Space before any of its buttons does.
 */
#include "widgets/PictureButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QCoreApplication>

namespace {
// A dynamic property holding the name given by SetSpokenName; when it is empty or unset,
// SpokenName falls back to the table.
const char* const SpokenNameProperty = "fablewickSpokenName";

// The press of one button, kept as a child of it.
class Behaviour : public QObject {
public:
    // As a child of the button, the Behaviour and its press function are destroyed with the
    // widget, and the filter goes with it.
    Behaviour(QWidget* button, std::function<void()> press) : QObject(button), m_press(std::move(press))
    {
        // BehaviourOf finds this child again by this object name, so the two strings must stay the
        // same.
        setObjectName(QStringLiteral("fablewickPictureButton"));
        button->installEventFilter(this);
    }
    void press() const
    {
        // With an empty function the button still takes focus and consumes its keys, but a press
        // does nothing.
        if (m_press) m_press();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_press;
};

// Holds one window's key hook as a direct child of the window; SetScreenKeys replaces it, and
// Behaviour::eventFilter looks it up on each Enter or Space press.
class ScreenKeys : public QObject {
public:
    ScreenKeys(QWidget* window, std::function<bool(int)> takes) : QObject(window), takes(std::move(takes))
    {
        setObjectName(QStringLiteral("fablewickScreenKeys"));
    }
    std::function<bool(int)> takes;
};

// Only direct children are searched, so a Behaviour that belongs to a child button is never taken
// for this widget's own; a null widget gives null.
Behaviour* BehaviourOf(const QWidget* w)
{
    return w ? w->findChild<Behaviour*>(QStringLiteral("fablewickPictureButton"), Qt::FindDirectChildrenOnly)
             : nullptr;
}

// Focus changes only ask for a repaint, so PaintFocusRing draws or clears the ring; they are
// passed on. Enter, Return and Space are consumed whether or not a press follows, so the widget
// itself never receives them.
bool Behaviour::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        static_cast<QWidget*>(watched)->update();   // the ring comes and goes
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter && key->key() != Qt::Key_Space) return false;
    auto* button = static_cast<QWidget*>(watched);
    // A held key's repeats are swallowed here, before the screen hook and the press.
    if (key->isAutoRepeat()) return true;   // one press per key, however long it is held
    // The window's hook decides first; only when there is no hook, or it returns false, does the
    // button's own press run.
    if (auto* screen = button->window()->findChild<ScreenKeys*>(QStringLiteral("fablewickScreenKeys"),
                                                                   Qt::FindDirectChildrenOnly)) {
        if (screen->takes && screen->takes(key->key())) return true;
    }
    press();
    return true;
}

// What a screen reader sees of a picture button: a push button with a name, its hint as
// the description, and a press action.
class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        // The name follows SpokenName, so a name set on the widget wins over the table; the
        // description reuses the tooltip.
        if (t == QAccessible::Name) return PictureButton::SpokenName(widget());
        if (t == QAccessible::Description) return widget()->toolTip();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Focusable follows the enabled state, so a disabled button is reported as not focusable.
        s.focusable = widget()->isEnabled();
        return s;
    }
    // With no children, the reader treats the picture as one leaf and does not look inside it.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QStringList actionNames() const override
    {
        // The press action is put first, ahead of the base class's actions, so it is the button's
        // first action.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            // Pressed from the event loop, after the screen reader has its answer: a press
            // that opens a modal box must not keep the screen reader waiting.
            QWidget* w = widget();
            // Checked now and again when the zero-delay timer runs, because the button may be
            // disabled or hidden in between; with w as the timer's context, the call is dropped if
            // the widget is destroyed first.
            if (w->isEnabled() && w->isVisible())
                QTimer::singleShot(0, w, [w] {
                    if (w->isEnabled() && w->isVisible()) PictureButton::Press(w);
                });
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    // No key bindings are reported for any action.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A dynamic property set by MarkDecoration. Factory checks it before looking for a Behaviour, so a
// widget that is both is treated as a decoration.
const char* const DecorationProperty = "fablewickDecoration";

// What a screen reader sees of a decoration: nothing it would read.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::NoRole) {}
    QString text(QAccessible::Text) const override { return QString(); }
    QAccessible::State state() const override
    {
        // A default state with only invisible and offscreen set, so a reader has nothing to read
        // or focus.
        QAccessible::State s;
        s.invisible = true;
        s.offscreen = true;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QStringList actionNames() const override { return {}; }
};

// Returning null leaves the widget to Qt's other factories and built-in interfaces; the class name
// is ignored, and the choice rests only on the property and the Behaviour child.
QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (w->property(DecorationProperty).toBool()) return new DecorationAccessible(w);
    return BehaviourOf(w) ? new PictureButtonAccessible(w) : nullptr;
}

void InstallFactory()
{
    // The lambda runs once, when the static is first initialised, so the factory is installed on
    // the first Make or MarkDecoration and never again.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

// The program's names for its picture buttons, by screen and button ("*": any screen).
const QHash<QString, const char*>& Names()
{
    // Keys are "window object name/button object name", with "*" for any window. Values are
    // untranslated source strings, marked for extraction under the "PictureButton" context and
    // translated only when NameFor returns them.
    static const QHash<QString, const char*> names = {
        {"frmIntro/Label1", QT_TRANSLATE_NOOP("PictureButton", "Start")},
        // The menu.
        {"frmSplash/imgStartTelling", QT_TRANSLATE_NOOP("PictureButton", "Start telling")},
        {"frmSplash/imgListen", QT_TRANSLATE_NOOP("PictureButton", "Listen")},
        {"frmSplash/imgType", QT_TRANSLATE_NOOP("PictureButton", "Type")},
        {"frmSplash/imgCheckMic", QT_TRANSLATE_NOOP("PictureButton", "Check the microphone")},
        {"frmSplash/imgFinished", QT_TRANSLATE_NOOP("PictureButton", "Finished")},
        {"frmSplash/Label1", QT_TRANSLATE_NOOP("PictureButton", "Story ideas")},
        // The choosers of a picture set or a story.
        {"*/imgOK_new_story", QT_TRANSLATE_NOOP("PictureButton", "OK")},
        {"*/imgGoBack", QT_TRANSLATE_NOOP("PictureButton", "Go back")},
        // Telling.
        {"frmTellYourStoryHere/imgStartMessage", QT_TRANSLATE_NOOP("PictureButton", "Start telling your story")},
        {"frmTellYourStoryHere/imgNextPicMessage", QT_TRANSLATE_NOOP("PictureButton", "Next picture")},
        {"frmTellYourStoryHere/imgFinishedStoryMessage", QT_TRANSLATE_NOOP("PictureButton", "I have finished my story")},
        {"frmTellYourStoryHere/imgEndNow", QT_TRANSLATE_NOOP("PictureButton", "End now")},
        {"frmTellYourStoryHere/imgPause", QT_TRANSLATE_NOOP("PictureButton", "Pause")},
        {"frmTellYourStoryHere/imgSpeechBut", QT_TRANSLATE_NOOP("PictureButton", "Talking on and off")},
        {"frmTellYourStoryHere/lblshowendings", QT_TRANSLATE_NOOP("PictureButton", "Let endings come now")},
        {"frmTellYourStoryHere/imgNameItNow", QT_TRANSLATE_NOOP("PictureButton", "Name the story now")},
        {"frmTellYourStoryHere/imgLeaveIt", QT_TRANSLATE_NOOP("PictureButton", "Leave the story for now")},
        // Listening and typing.
        {"frmPlayStory/imgPlay", QT_TRANSLATE_NOOP("PictureButton", "Play")},
        {"frmPlayStory/imgPause", QT_TRANSLATE_NOOP("PictureButton", "Pause")},
        {"frmPlayStory/imgStop", QT_TRANSLATE_NOOP("PictureButton", "Stop")},
        {"frmPlayStory/imgExit", QT_TRANSLATE_NOOP("PictureButton", "Finished, back to the menu")},
        {"frmTypeIt/imgBackBack", QT_TRANSLATE_NOOP("PictureButton", "Back 20 seconds")},
        {"frmTypeIt/imgBack", QT_TRANSLATE_NOOP("PictureButton", "Back 10 seconds")},
        {"frmTypeIt/imgPause", QT_TRANSLATE_NOOP("PictureButton", "Pause and back 5 seconds")},
        {"frmTypeIt/imgPlay", QT_TRANSLATE_NOOP("PictureButton", "Play")},
        {"frmTypeIt/imgStop", QT_TRANSLATE_NOOP("PictureButton", "Stop")},
        {"frmTypeIt/imgCopy", QT_TRANSLATE_NOOP("PictureButton", "Copy")},
        {"frmTypeIt/imgSave", QT_TRANSLATE_NOOP("PictureButton", "Save")},
        {"frmTypeIt/imgPrint", QT_TRANSLATE_NOOP("PictureButton", "Print")},
        {"frmTypeIt/imgFinished", QT_TRANSLATE_NOOP("PictureButton", "Finished, back to the menu")},
        // Naming a story, and the program's own message box.
        {"frmNameStory/imgFinished", QT_TRANSLATE_NOOP("PictureButton", "Finished, save my story")},
        {"frmMessageBox/imgButton_0", QT_TRANSLATE_NOOP("PictureButton", "Yes")},
        {"frmMessageBox/imgButton_1", QT_TRANSLATE_NOOP("PictureButton", "No")},
        {"frmMessageBox/imgButton_2", QT_TRANSLATE_NOOP("PictureButton", "OK")},
        // The picture organiser.
        {"frmBrowsPics/imgBrowseSym", QT_TRANSLATE_NOOP("PictureButton", "Look at the symbols")},
        {"frmBrowsPics/imgBrowseEnds", QT_TRANSLATE_NOOP("PictureButton", "Look at the endings")},
        {"frmBrowsPics/imgOpenSelected", QT_TRANSLATE_NOOP("PictureButton", "Open the chosen set")},
        {"frmBrowsPics/imgOpenAll", QT_TRANSLATE_NOOP("PictureButton", "Open all the sets")},
        {"frmBrowsPics/imgPrev", QT_TRANSLATE_NOOP("PictureButton", "Previous picture")},
        {"frmBrowsPics/imgNext", QT_TRANSLATE_NOOP("PictureButton", "Next picture")},
        {"frmBrowsPics/imgDeletePic", QT_TRANSLATE_NOOP("PictureButton", "Remove this picture")},
        {"frmBrowsPics/imgRestorePics", QT_TRANSLATE_NOOP("PictureButton", "Bring back removed pictures")},
        {"frmBrowsPics/imgPaste", QT_TRANSLATE_NOOP("PictureButton", "Paste a picture")},
        {"frmBrowsPics/imgSavePics", QT_TRANSLATE_NOOP("PictureButton", "Save the picture")},
        {"frmBrowsPics/imgNewSet", QT_TRANSLATE_NOOP("PictureButton", "Make a new set")},
        {"frmBrowsPics/imgOK_Save", QT_TRANSLATE_NOOP("PictureButton", "OK")},
        {"frmBrowsPics/imgBack_no_save", QT_TRANSLATE_NOOP("PictureButton", "Go back")},
        {"frmBrowsPics/imgNewSet_OK", QT_TRANSLATE_NOOP("PictureButton", "OK")},
        {"frmBrowsPics/imgBack_NoNewSet", QT_TRANSLATE_NOOP("PictureButton", "Go back")},
        {"frmBrowsPics/imgExit", QT_TRANSLATE_NOOP("PictureButton", "Close the organiser")},
    };
    return names;
}
}

namespace PictureButton {

void Make(QWidget* button, std::function<void()> press)
{
    InstallFactory();
    // A second Make on the same widget returns here, so the first press function stays.
    if (BehaviourOf(button)) return;
    new Behaviour(button, std::move(press));
    // A screen reader that already knows the widget as a plain picture learns it anew,
    // now as a button.
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(button);
    // Removing the cached interface makes Qt ask the factories again on the next query, which now
    // answer with a PictureButtonAccessible.
    if (known && known->role() != QAccessible::Button)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    // Reached with Tab; a click does not take the focus from where the keys are.
    button->setFocusPolicy(Qt::TabFocus);
}

bool IsPictureButton(const QWidget* widget) { return BehaviourOf(widget) != nullptr; }

void MarkDecoration(QWidget* widget)
{
    InstallFactory();
    widget->setProperty(DecorationProperty, true);
    // Learnt anew, now as a decoration.
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(widget);
    // An interface that is already a DecorationAccessible is kept; any other is dropped so that
    // the factory is asked again.
    if (known && !dynamic_cast<DecorationAccessible*>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

bool IsDecoration(const QWidget* widget) { return widget->property(DecorationProperty).toBool(); }

bool Press(QWidget* button)
{
    // Runs the press at once, unlike the accessible press action, which waits for the event loop.
    const Behaviour* b = BehaviourOf(button);
    if (!b) return false;
    b->press();
    return true;
}

QString NameFor(const QString& screen, const QString& button)
{
    const auto& names = Names();
    const auto own = names.constFind(screen + QLatin1Char('/') + button);
    const char* name = own != names.constEnd() ? own.value() : names.value(QStringLiteral("*/") + button);
    return name ? QCoreApplication::translate("PictureButton", name) : QString();
}

QString SpokenName(const QWidget* button)
{
    const QString set = button->property(SpokenNameProperty).toString();
    if (!set.isEmpty()) return set;
    // The screen key is the top-level window's object name, so the same button in another window
    // may get another name, or none.
    return NameFor(button->window()->objectName(), button->objectName());
}

void SetSpokenName(QWidget* button, const QString& name)
{
    if (button->property(SpokenNameProperty).toString() == name) return;
    // The early return means an unchanged name sends no event, and readers are told only when
    // accessibility is active.
    button->setProperty(SpokenNameProperty, name);
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(button, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void SetScreenKeys(QWidget* window, std::function<bool(int)> screenTakes)
{
    // Deleting the old hook first keeps at most one per window, because the lookup takes whichever
    // it finds first. Deleting a null pointer, when there is none, does nothing.
    delete window->findChild<ScreenKeys*>(QStringLiteral("fablewickScreenKeys"), Qt::FindDirectChildrenOnly);
    new ScreenKeys(window, std::move(screenTakes));
}

void PaintFocusRing(QWidget* button, QPainter& p)
{
    // Drawn only while the button has the focus, and over whatever the button has already painted.
    if (button->hasFocus()) PaintRing(p, QRectF(button->rect()));
}

void PaintRing(QPainter& p, const QRectF& area)
{
    // The art's own ring: amber inside a dark ink line, with round corners.
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half the 5-pixel outer pen, so the centred stroke stays inside the area. A 100x40
    // area gives r of 95x35 and a radius of min(10, 35/4) = 8.75.
    const QRectF r = area.adjusted(2.5, 2.5, -2.5, -2.5);
    const qreal radius = qMin<qreal>(10, qMin(r.width(), r.height()) / 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x1B, 0x1F, 0x3B), 5));
    p.drawRoundedRect(r, radius, radius);
    // The 3-pixel amber stroke on the same path as the 5-pixel dark one leaves one dark pixel
    // showing on each side.
    p.setPen(QPen(QColor(0xFF, 0xC1, 0x07), 3));
    p.drawRoundedRect(r, radius, radius);
}

QString KeyHintName(const QString& objectName)
{
    static const struct { const char* part; const char* name; } keys[] = {
        {"Enter", QT_TRANSLATE_NOOP("PictureButton", "Enter key")},      {"Esc", QT_TRANSLATE_NOOP("PictureButton", "Escape key")},         {"Space", QT_TRANSLATE_NOOP("PictureButton", "Space bar")},
        {"Up", QT_TRANSLATE_NOOP("PictureButton", "Up arrow key")},      {"Down", QT_TRANSLATE_NOOP("PictureButton", "Down arrow key")},    {"Left", QT_TRANSLATE_NOOP("PictureButton", "Left arrow key")},
        {"Right", QT_TRANSLATE_NOOP("PictureButton", "Right arrow key")},
    };
    // A case-insensitive substring search where the first entry in table order wins: "imgSpaceBar"
    // gives "Space bar", and a name holding both "Up" and "Down" gives "Up arrow key".
    for (const auto& key : keys)
        if (objectName.contains(QLatin1String(key.part), Qt::CaseInsensitive))
            return QCoreApplication::translate("PictureButton", key.name);
    // "imgP": the letter after the prefix.
    static const QRegularExpression letter(QStringLiteral("^[iI]mg([A-Z])\\d*$"));
    // Otherwise the name must be "img" or "Img", then one capital and optional digits: "imgP2"
    // gives "P key", while "imgPlay" does not match and gives an empty string.
    const QRegularExpressionMatch m = letter.match(objectName);
    return m.hasMatch() ? m.captured(1) + QStringLiteral(" key") : QString();
}

QString ThumbnailName(int slot, int count, const QString& path)
{
    // "03_the-castle.jpg" says "the castle": the order numbers and the marks between
    // words are for the file list, not for the child.
    QString words = QFileInfo(path).completeBaseName();
    // For "03_the-castle.jpg": the complete base name is "03_the-castle", the marks become spaces
    // ("03 the castle"), and the leading number goes ("the castle"). A name of digits only, such
    // as "07", keeps them, because the pattern needs a space after the number.
    words.replace(QRegularExpression(QStringLiteral("[_\\-.]+")), QStringLiteral(" "));
    words.remove(QRegularExpression(QStringLiteral("^\\s*\\d+\\s+")));
    words = words.simplified();
    QString name = QCoreApplication::translate("PictureButton", "Picture %1 of %2").arg(slot).arg(count);
    // With no words left, the name is only "Picture 2 of 3".
    if (!words.isEmpty()) name += QStringLiteral(": ") + words;
    return name;
}

}

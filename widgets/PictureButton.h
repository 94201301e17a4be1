#pragma once
// What makes a picture act as a real button for keys and for assistive technology: it
// takes the focus with Tab, answers Enter and Space when it has it, shows a focus ring
// in the art's style, and tells a screen reader that it is a push button with a name a
// child understands and a press action. ImageButton, ClickLabel and ClickImage each
// become one when they are made; a screen only gives a name where the table below has
// none that fits (a thumbnail named after its picture).
#include <QString>
#include <functional>

class QPainter;
class QRectF;
class QWidget;

namespace PictureButton {
// Makes the widget a picture button whose press (a key, or a screen reader's press
// action) runs the function given.
void Make(QWidget* button, std::function<void()> press);
// Marks a picture that only decorates (a frame, a background, a hidden shortcut): a
// screen reader passes over it, as it is neither visible nor showing to it.
void MarkDecoration(QWidget* widget);
bool IsDecoration(const QWidget* widget);

// Presses it as Enter or a screen reader would. False when it is not a picture button.
bool Press(QWidget* button);
bool IsPictureButton(const QWidget* widget);

// The name a screen reader gives the button: the one set for it, or else the program's
// name for that button on that screen (empty when there is none).
QString SpokenName(const QWidget* button);
void SetSpokenName(QWidget* button, const QString& name);
// The program's name for a button (its object name) on a screen (the window's object
// name); a name given for any screen ("*") serves where a screen has none of its own.
QString NameFor(const QString& screen, const QString& button);

// The screen's own keys come first: when Enter or Space is pressed on a picture button,
// the screen's function hears it first and answers true when it took the key, and the
// button is then not pressed.
void SetScreenKeys(QWidget* window, std::function<bool(int key)> screenTakes);

// Draws the focus ring over a focused picture button (called at the end of its paint).
void PaintFocusRing(QWidget* button, QPainter& painter);
// The same ring inside a rectangle, whatever has the focus.
void PaintRing(QPainter& painter, const QRectF& area);
// What a key hint (the picture of a key beside what it works) is read as, from its
// object name: "Enter key", "Up arrow key", "Space bar".
QString KeyHintName(const QString& objectName);
// The name of a thumbnail: "Picture 2 of 3: the castle", from the picture's file name.
QString ThumbnailName(int slot, int count, const QString& path);
}

#pragma once
// A picture that the screen drives itself: it reports the mouse going down on it, coming
// up, and a whole click, and shows whatever picture the screen gives it. Buttons that
// show their state by their picture (Play, Pause) or act only at some moments (the back
// buttons) are made of it.
#include <QLabel>

class ClickImage : public QLabel {
    Q_OBJECT
public:
    explicit ClickImage(QWidget* parent, const QString& name);
    void showPicture(const QString& pictureName);   // a picture of frmGraphics, at this size
    QString pictureName() const { return m_picture; }

signals:
    void mouseDown();
    void mouseUp();
    void clicked();   // down and up on the picture

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString m_picture;
    bool m_pressed = false;
};

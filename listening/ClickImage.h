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
    void showPicture(const QString& pictureName);   // a picture of ArtCache, at this size
    QString pictureName() const { return m_picture; }
    // Pressed by a key or a screen reader: down, up and a whole click, as the mouse does.
    void press();

signals:
    void mouseDown();
    void mouseUp();
    void clicked();   // down and up on the picture

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_picture;
    bool m_pressed = false;
};

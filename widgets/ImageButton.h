#pragma once
// A picture that acts as a button: pressing either mouse button shows its DOWN picture,
// releasing shows the UP picture again and then acts (the activated signal).
#include <QLabel>
#include <QPixmap>

class ImageButton : public QLabel {
    Q_OBJECT
public:
    explicit ImageButton(QWidget* parent = nullptr, const QString& name = QString());
    // Takes the two pictures from ArtCache by their names.
    void setPictures(const QString& upName, const QString& downName);
    void setPictures(const QPixmap& up, const QPixmap& down);
    void showUp();
    void showDown();
    bool isDown() const { return m_down; }
    // Pressed by a key or a screen reader: the DOWN picture for a moment, then the action.
    void press();

signals:
    void activated(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_up, m_down_pic;
    bool m_down = false;
};

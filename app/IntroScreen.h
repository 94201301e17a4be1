#pragma once
// The intro screen: the intro picture and the version; a click opens the menu.
#include <QWidget>

class QLabel;

class IntroScreen : public QWidget {
    Q_OBJECT
public:
    explicit IntroScreen(QWidget* parent = nullptr);
    // The window's size in pixels on an ordinary screen (its picture is drawn for it).
    static QSize WindowSize();
    static IntroScreen* Open();
    static QString VersionText(int major, int minor, int revision);

    QLabel* lblVersion;
    QLabel* Label1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Start();
};

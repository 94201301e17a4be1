#pragma once
// Keeps what a pupil types with the story, so that a program that stops (or is stopped)
// loses nothing: the text is written into the story's folder a moment after the last
// change, and at once when the typing screen closes.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class TypingKeeper : public QObject {
    Q_OBJECT
public:
    explicit TypingKeeper(QObject* parent = nullptr);

    // How long after the last change the typing is written.
    static constexpr int QuietMs = 1500;

    // The story being typed and how to read its text now; answers the typing kept from
    // an earlier time (empty when none).
    QString Begin(const QString& storyFolder, std::function<QString()> currentText);
    // The text changed: it is written once the pupil pauses.
    void Changed();
    // Writes now what has not been written yet.
    void Flush();
    // Told once, the first time the typing cannot be kept.
    std::function<void()> onFailure;

private:
    QString m_folder;
    std::function<QString()> m_text;
    QTimer m_quiet;
    bool m_dirty = false;
    bool m_failureTold = false;
};

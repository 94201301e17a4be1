#pragma once
// Keeps what a pupil types with the story, so that a program that stops (or is stopped)
// loses nothing: the text is written into the story's folder a moment after the last
// change, and at once when the typing screen closes. Typing is never written over what
// this keeper has not seen: a kept file that cannot be read is moved aside first, and
// when another program has written the story's typing meanwhile, this pupil's typing
// goes on in a file of its own beside it. A story renamed while it is typed is followed.
// The writing a moment after a change is done on a worker, so a slow share never holds
// the screen or the sound; the outcome is taken in on the keeper's thread.
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

class TypingKeeper : public QObject {
    Q_OBJECT
public:
    explicit TypingKeeper(QObject* parent = nullptr);

    // How long after the last change the typing is written.
    static constexpr int QuietMs = 1500;

    // The story being typed and how to read its text now; answers the typing kept from
    // an earlier time (empty when none, or when it could not be read).
    QString Begin(const QString& storyFolder, std::function<QString()> currentText);
    // The text changed: it is written once the pupil pauses, on a worker.
    void Changed();
    // Writes now what has not been written yet, and returns when it is on disk (a
    // writing under way is waited for first).
    void Flush();
    // True while a writing is under way on a worker.
    bool Writing() const { return m_writing; }
    // The story folder as it stands (it follows the story when it is renamed).
    QString Folder() const { return m_folder; }
    // The file the typing is written to.
    QString File() const { return m_file; }

    // Told once, the first time the typing cannot be kept.
    std::function<void()> onFailure;
    // The kept typing could not be read: the name it was moved aside to, or empty when it
    // could not be moved (it is then left as it is and never written over).
    std::function<void(const QString& asideName)> onUnreadable;
    // Someone else wrote this story's typing meanwhile: this pupil's typing is now kept
    // in the file named.
    std::function<void(const QString& ownName)> onOwnFile;
    // The story was renamed while it was typed: its folder now.
    std::function<void(const QString& folder)> onFollowed;

    // One writing of the typing, as the worker does it and what came of it.
    struct Keeping {
        QString folder;
        QString file;
        std::optional<QByteArray> seen;
        QByteArray bytes;
        bool followed = false;   // the story had been renamed: folder and file are its new ones
        bool ownFile = false;    // someone else wrote meanwhile: file is this pupil's own
        bool written = false;
    };
    // Writes as the keeper would, touching nothing but the disk and the job.
    static Keeping Keep(Keeping job);

private:
    Keeping NextJob();
    void Take(const Keeping& done);
    void KeepSoon();
    void Written();
    QString m_folder;
    QString m_file;
    std::optional<QByteArray> m_seen;   // what the file held when last read or written (none: no file)
    std::function<QString()> m_text;
    QTimer m_quiet;
    QFutureWatcher<Keeping> m_worker;
    bool m_writing = false;
    bool m_dirty = false;
    bool m_failureTold = false;
};

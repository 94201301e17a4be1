#pragma once
// What the network setup screen does, without its widgets: choosing the admin folder
// (the application folder, or a new one that the shared data are copied into) and the
// saved stories folder. It works on AdminFolder and the Options fields directly; the
// screen shows the result.
#include "platform/modFileCopy.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class NetworkSetup {
public:
    enum StoryLocation { EachUsersDocuments = 0, TypedFolder = 1, ChosenFolder = 2 };

    // Remembers the folders for Cancel and lists the stories that a move would take along.
    void Open();
    StoryLocation Location() const;
    bool Changed() const { return m_changed; }
    // Empty when the screen may be left now; while "Use my new folder" copies the data, what
    // the teacher is told instead (a copy left half done would leave a half-made admin folder).
    QString WhyItStaysOpen() const;
    // The story folders (names ending ".story") found in the saved stories folder on opening.
    const QStringList& StoryNames() const { return m_storyNames; }
    // The admin folder line of the screen, and whether it has been set by a button.
    const QString& AdminCaption() const { return m_adminCaption; }

    // "Use application folder".
    void UseApplicationFolder();
    // "Use my new folder": typed is the text of the folder box, which is rewritten to end in "/".
    // The progress reports the copy of the picture sets, symbols, endings and stories as one;
    // goOn is asked all along, and false stops the move. Everything is copied, flushed to
    // the disk and checked before anything is switched over; the path file is written last.
    // Until then the old folder is in use, whole (by a program started meanwhile too), and
    // a move that fails or is stopped leaves everything as it was.
    void UseNewFolder(QString& typed, const CopyProgressFn& progress = {}, const std::function<bool()>& goOn = {});
    // A folder whose name the options file cannot hold (a line break or a double quote in
    // it) is refused with a message wherever it is chosen; nothing changes then, and the
    // answer is false.

    // A story location option chosen; on opening, the option matching the settings.
    bool ChooseStoryLocation(StoryLocation location, bool byUser = true);
    // "Use it": typed is the text of the folder box, rewritten to end in "/".
    bool UseTypedStoryFolder(QString& typed);
    // A folder chosen in the story folder list.
    bool ChooseStoryFolder(const QString& folder);
    // "Save and use": true when the screen may close.
    bool SaveAndUse();
    // "Cancel": the folders and the path file as they were on opening.
    void Cancel();

    // Characters refused in the new admin folder box (those a school network cannot take
    // in a folder name; "/" separates the folders).
    static bool AcceptsInFolderBox(QChar c);

private:
    void MarkChanged() { m_changed = true; }
    bool WritePathFileOrTell();
    void SetDataFoldersUnder(const QString& admin);
    // The move of "Use my new folder" into newAdmin; false when it failed or was stopped,
    // with nothing changed.
    bool MoveData(const QString& newAdmin, const CopyProgressFn& progress, const std::function<bool()>& goOn);

    QString m_openedAdmin;
    QString m_openedSaved;
    QString m_openedPicSets, m_openedSymbols, m_openedEndings;
    bool m_openedMyDocuments = false, m_openedManual = false;
    QByteArray m_openedPathFile;   // the path file's bytes on opening
    bool m_hadPathFile = false;
    bool m_pathFileWritten = false;
    QString m_previousAdmin;
    QStringList m_storyNames;
    QString m_adminCaption;
    bool m_changed = false;
    bool m_copying = false;
};

#pragma once
// Where an export is made. Everything is written into a hidden working folder inside the
// folder the teacher chose, and only the finished result is renamed to its own name
// there, so the chosen folder holds a whole export or nothing. Nothing in the chosen
// folder is ever replaced: a name already taken gets " (2)", " (3)"...
#include <QString>
#include <memory>

class QTemporaryDir;

// A file or folder name made from a story's name: the same letters, with anything a
// file system or a file manager could take for a path, a hidden file or a device
// (slashes, leading dots, control characters, the characters Windows refuses) made
// harmless. Never empty.
QString ExportBaseName(const QString& storyName);

class ExportTarget {
public:
    // suffix: ".pdf", ".mp4", or empty for a folder result.
    ExportTarget(const QString& chosenFolder, const QString& storyName, const QString& suffix);
    ~ExportTarget();
    ExportTarget(const ExportTarget&) = delete;
    ExportTarget& operator=(const ExportTarget&) = delete;

    // Empty when the working folder could be made; otherwise why not, in plain words.
    QString problem() const { return m_problem; }
    // Where the result is built: a file path for a file result, the folder for a folder.
    QString workPath() const { return m_workPath; }
    // Moves the finished result to a free name in the chosen folder. Answers its path, or
    // an empty text when it could not be moved (problem() then says why).
    QString commit();

private:
    QString m_chosen;
    QString m_base;
    QString m_suffix;
    QString m_workPath;
    QString m_problem;
    std::unique_ptr<QTemporaryDir> m_work;
};

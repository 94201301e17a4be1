/*
 * Builds the message text for a picture that cannot be shown, in one of three wordings: a file
 * gone from the folder, an unreadable file that was dropped in, or an unreadable one found in the
 * browsed set.
 */
#include "organiser/PictureProblem.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>

QString CannotShowPictureMessage(const QString& path, bool missing, bool dropped)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    // A missing file takes precedence, so the dropped flag is only looked at for a file that is
    // still there.
    if (missing)
        return QCoreApplication::translate("PictureProblem", "The picture \"%1\" is no longer in the folder %2. It may have been moved or removed "
                              "since the list was read; the list has been read again.")
            .arg(name, folder);
    const QString why = QCoreApplication::translate("PictureProblem", "Fablewick can't show the picture \"%1\" from the folder %2: the file is "
                                       "damaged, or it is not a kind of picture Fablewick can read (.bmp, .gif, "
                                       ".jpg, .wmf).")
                            .arg(name, folder);
    if (dropped) return why + QCoreApplication::translate("PictureProblem", " Try another picture.");
    return why + QCoreApplication::translate("PictureProblem", " Take it out of the set with the Remove picture button, or put a good copy of "
                                "it in the folder in its place.");
}

/*
 * Writes a picture as a bitmap through a save file, and turns the JPEG writer's result bits into a
 * list of problems.
 */
#include "organiser/PictureSaving.h"

#include <QImageWriter>
#include <QSaveFile>
#include <QCoreApplication>

QString SavePictureAsBitmap(const QImage& picture, const QString& path)
{
    if (picture.isNull()) return QCoreApplication::translate("PictureSaving", "There is no picture to save.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    QImageWriter writer(&file, "bmp");
    if (!writer.write(picture)) {
        // Cancelling means commit is never reached, so the file at path keeps its old contents.
        file.cancelWriting();
        return writer.errorString();
    }
    if (!file.commit()) return file.errorString();
    return QString();
}

QString JpegProblemList(int result)
{
    QString list;
    // Each bit adds its own line: a result of 5 gives "Empty Picture", then "Save File Error".
    if (result & 1) list += QCoreApplication::translate("PictureSaving", "Empty Picture\r");
    if (result & 2) list += QCoreApplication::translate("PictureSaving", "Bad Quality %\r");
    if (result & 4) list += QCoreApplication::translate("PictureSaving", "Save File Error\r");
    return list;
}

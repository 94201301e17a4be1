#pragma once
// A picture file read for showing in a box: decoded at no more than the size it is shown
// at, with the fitted size worked out by ReSizePic.
#include <QImage>
#include <QSize>
#include <QString>

struct ShownPicture {
    QImage image;    // the picture at (about) the fitted size
    QSize fitted;    // the size it takes in the box
    bool ok() const { return !image.isNull() && !fitted.isEmpty(); }
};

ShownPicture LoadShownPicture(const QString& path, const QSize& box);

#include "telling/ShownPicture.h"
#include "app/PictureFit.h"

#include <QImageReader>

ShownPicture LoadShownPicture(const QString& path, const QSize& box)
{
    ShownPicture shown;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty()) return shown;
    shown.fitted = ReSizePic(box, full);
    if (shown.fitted.isEmpty()) return shown;
    // Never decode larger than shown; a picture smaller than the box is read whole.
    if (full.width() > shown.fitted.width() || full.height() > shown.fitted.height())
        reader.setScaledSize(shown.fitted);
    shown.image = reader.read();
    return shown;
}

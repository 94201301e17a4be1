#include "telling/ShownPicture.h"
#include "app/PictureFile.h"
#include "app/PictureFit.h"

ShownPicture LoadShownPicture(const QString& path, const QSize& box)
{
    ShownPicture shown;
    // Read within bounds and never larger than shown; a damaged file simply isn't shown.
    const LoadedPicture picture = LoadPictureFile(path, box);
    if (!picture.ok()) return shown;
    shown.fitted = ReSizePic(box, picture.size);
    if (!shown.fitted.isEmpty()) shown.image = picture.image;
    return shown;
}

#pragma once
// Reading a story's pictures for playback and exports: through the story folder's handle,
// so a link planted as a picture (to a teacher's private photo) is never read, and a pipe
// never holds the reader up.
#include "formats/PictureFile.h"

// Reads the picture file at path inside its story folder, as LoadPictureFile does. A
// name that holds no plain file of one name gives a problem in plain words.
LoadedPicture LoadStoryPicture(const QString& path, const QSize& fitInto = QSize());

// What a picture that is not a plain file in the story folder is told as.
QString NotAStoryPicture();

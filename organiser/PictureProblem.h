#pragma once
// Plain words for a picture the organiser cannot show: which file, why as far as is
// known, and what the teacher can do about it.
#include <QString>
#include <QCoreApplication>

inline QString CannotShowPictureTitle() { return QCoreApplication::translate("PictureProblem", "Picture can't be shown"); }

// path: the picture's file; missing: it is no longer there; dropped: it was dragged in
// from elsewhere rather than found in the folder being browsed.
QString CannotShowPictureMessage(const QString& path, bool missing, bool dropped);

/*
 * Knows only the documents folder; any other id, or no documents location, gives empty text.
 */
#include "app/UserFolders.h"

#include <QStandardPaths>

QString GetSpecialFolder(qint32 id)
{
    if (id != CSIDL_PERSONAL) return {};
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) return {};
    return docs.endsWith(QLatin1Char('/')) ? docs : docs + QLatin1Char('/');
}

#include "platform/UserFolders.h"

#include <QDir>
#include <QStandardPaths>

QString GetSpecialFolder(qint32 id)
{
    if (id != CSIDL_PERSONAL) return {};
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) return {};
    // A new account may have no documents folder yet; its stories still belong there.
    QDir().mkpath(docs);
    return docs.endsWith(QLatin1Char('/')) ? docs : docs + QLatin1Char('/');
}

QString PersonalAdminFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return {};
    return QDir::cleanPath(data + QStringLiteral("/fablewick"));
}

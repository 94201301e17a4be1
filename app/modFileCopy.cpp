#include "app/modFileCopy.h"
#include "app/modItemExist.h"

#include <filesystem>

bool CopyFolder(QString& source, const QString& destination)
{
    if (source.size() > 1 && source.endsWith(QLatin1Char('/'))) source.chop(1);
    if (!ItemExists(destination)) return false;
    namespace fs = std::filesystem;
    const fs::path from = fs::path(source.toStdString());
    const fs::path to = fs::path(destination.toStdString()) / from.filename();
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return false;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return !ec;
}

// The program's side of the metafile module: drawing a metafile loads the module
// (libwmf) the first time. Without it a metafile is a picture that cannot be shown, and
// the user is told once, in plain words.
#include "platform/modules/ModuleLoader.h"
#include "platform/wmf/WmfReader.h"
#include <QCoreApplication>

namespace {
using ReadWmfEntry = void (*)(const QByteArray& data, const QSize& fitInto, WmfResult& result);
}

WmfResult ReadWmf(const QByteArray& data, const QSize& fitInto)
{
    WmfResult result;
    const auto read = reinterpret_cast<ReadWmfEntry>(
        NeedModuleEntry(QStringLiteral("libfablewick-metafile.so"), "FablewickReadWmf",
                        QCoreApplication::translate("WmfCalls", "Fablewick could not load its part for Windows metafile pictures (%1)."),
                        &result.problem));
    if (read) read(data, fitInto, result);
    return result;
}

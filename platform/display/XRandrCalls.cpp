// The program's side of the display module: reading and switching the display load it
// (libXrandr) the first time. Without it the display reads as having no RandR and
// nothing is switched; the user is told once, in plain words.
#include "platform/display/DisplayModes.h"
#include "platform/modules/ModuleLoader.h"
#include <QCoreApplication>

namespace {
using ReadEntry = DisplaySnapshot (*)(const QByteArray& displayName);
using SwitchEntry = DisplayChange (*)(const DisplayMode& mode, const QByteArray& displayName);

QFunctionPointer Entry(const char* name)
{
    return NeedModuleEntry(QStringLiteral("libfablewick-display.so"), name,
                           QCoreApplication::translate("XRandrCalls", "Fablewick could not load its part for the screen settings (%1), so it "
                                          "cannot change the screen size."));
}
}

DisplaySnapshot xrandr::Read(const QByteArray& displayName)
{
    const auto read = reinterpret_cast<ReadEntry>(Entry("FablewickReadDisplay"));
    return read ? read(displayName) : DisplaySnapshot{};
}

DisplayChange xrandr::Switch(const DisplayMode& mode, const QByteArray& displayName)
{
    const auto change = reinterpret_cast<SwitchEntry>(Entry("FablewickSwitchDisplay"));
    return change ? change(mode, displayName) : DisplayChange::Failed;
}

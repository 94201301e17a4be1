/*
 * Holds the voice choice in one static record tagged with the file it came from: ProcessVoice
 * rereads the file only when the settings path changes, SetProcessVoice overrides the choice for
 * the current path, and Save writes whatever is in force.
 */
#include "formats/VoiceSetting.h"
#include "formats/Options.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QString Key = QStringLiteral("recording/processVoice");

struct Held {
    QString file;   // the file the choice was read from or set for
    bool on = true;
};

Held& Choice()
{
    static Held held;
    return held;
}
}

namespace VoiceSetting {

QString SettingsFile() { return QFileInfo(OptionsFilePath()).absolutePath() + QStringLiteral("/voice.ini"); }

bool ProcessVoice()
{
    Held& held = Choice();
    const QString file = SettingsFile();
    if (held.file != file) {
        held.file = file;
        const QSettings settings(file, QSettings::IniFormat);
        // A file that cannot be read counts as on, and a file without the key defaults to true.
        held.on = settings.status() != QSettings::NoError || settings.value(Key, true).toBool();
    }
    return held.on;
}

void SetProcessVoice(bool on)
{
    Choice().file = SettingsFile();
    Choice().on = on;
}

bool Save()
{
    const bool on = ProcessVoice();
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue(Key, on);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
}

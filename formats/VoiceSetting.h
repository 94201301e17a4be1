#pragma once
// Whether the pupils' voices are cleaned up while they tell (classroom noise taken down,
// soft and loud voices evened out): on unless a teacher switched it off. The school's
// choice, so it is kept in the admin folder, in its own small file beside the options
// file, whose lines are fixed.
#include <QString>

namespace VoiceSetting {
// "voice.ini" beside the options file.
QString SettingsFile();
// The choice in force: what the options screen set, else what the file keeps (on when
// there is no file or it cannot be read). Read again when the admin folder changes.
bool ProcessVoice();
// The options screen's box: takes effect at once, kept by Save.
void SetProcessVoice(bool on);
// Writes the choice in force; false when the file could not be written.
bool Save();
}

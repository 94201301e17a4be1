/*
 * Reads and writes the options file that holds the settings record. FormatOptionsFile and
 * ParseOptionsFile turn the record into lines and back, one item per line in a fixed order that
 * both must keep. LoadOptions reads at most 30 lines, parses them straight into the global Options
 * and turns to DefaultStartup on any problem, which in turn saves. SaveOptions refuses texts the
 * format cannot hold and replaces the file whole through QSaveFile. Each error carries a number
 * and a description that go into the report and the message.
 */
#include "formats/Options.h"
#include "formats/Language.h"
#include "platform/StandardMessage.h"
#include "platform/modFiling.h"
#include "platform/UserFolders.h"
#include "platform/FileOwnership.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// The number of items ParseOptionsFile requires; a file with fewer lines fails with kPastEnd.
constexpr int kItems = 27;
// Index 29 is the 30th line: the 27 settings take indices 0 to 26, and the two repeats of
// UseVerbalPrompts take 27 and 28.
constexpr int kLanguageLine = 29;   // from 0: after the two repeats of the spoken prompts
constexpr qint64 kLongestLine = 64 * 1024;   // no setting comes near this

OptionsReadError kPastEnd() { return {62, QCoreApplication::translate("Options", "Input past end of file")}; }
OptionsReadError kMismatch() { return {13, QCoreApplication::translate("Options", "Type mismatch")}; }
OptionsReadError kOverflow() { return {6, QCoreApplication::translate("Options", "Overflow")}; }

// Text items are put between double quotes with no escaping, which is why FitsOptionsFile keeps
// quotes and line breaks out.
QByteArray Text(const QString& s) { return '"' + s.toUtf8() + '"'; }
QByteArray Bool(bool b) { return b ? QByteArrayLiteral("#TRUE#") : QByteArrayLiteral("#FALSE#"); }
QByteArray Int(qint64 n) { return QByteArray::number(n); }

// One item of the file, as it stands on its line.
struct Item {
    QByteArray raw;

    QString text() const
    {
        const QByteArray t = raw.trimmed();
        // Takes what lies between the first and the last double quote; with a single quote,
        // everything after it; with none, the whole trimmed line. Example: "abc" x gives abc.
        const int first = t.indexOf('"');
        if (first < 0) return QString::fromUtf8(t);
        const int last = t.lastIndexOf('"');
        return QString::fromUtf8(last > first ? t.mid(first + 1, last - first - 1) : t.mid(first + 1));
    }

    std::optional<OptionsReadError> integer(qint64 low, qint64 high, qint64& out) const
    {
        const QByteArray t = raw.trimmed();
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        if (!ok) return kMismatch();
        // A number outside the field's range counts as an overflow, kept apart from text that is
        // no number at all.
        if (n < low || n > high) return kOverflow();
        out = n;
        return std::nullopt;
    }

    std::optional<OptionsReadError> boolean(bool& out) const
    {
        // Matched without regard to case, so "#true#" is read as true.
        const QByteArray t = raw.trimmed().toUpper();
        if (t == "#TRUE#") { out = true; return std::nullopt; }
        if (t == "#FALSE#") { out = false; return std::nullopt; }
        qint64 n = 0;
        // Any 16-bit integer is also accepted, nonzero meaning true ("-1" true, "0" false); a
        // number outside that range answers as a type mismatch here, not as an overflow.
        if (auto e = integer(-32768, 32767, n)) return kMismatch();
        out = n != 0;
        return std::nullopt;
    }
};

std::optional<OptionsReadError> Read16(const Item& item, qint16& field)
{
    qint64 n = 0;
    if (auto e = item.integer(-32768, 32767, n)) return e;
    // The range check above makes this narrowing exact.
    field = qint16(n);
    return std::nullopt;
}

std::optional<OptionsReadError> Read32(const Item& item, qint32& field)
{
    qint64 n = 0;
    if (auto e = item.integer(INT32_MIN, INT32_MAX, n)) return e;
    field = qint32(n);
    return std::nullopt;
}
}

QString OptionsFilePath()
{
    return CleanPath(AdminFolder + QStringLiteral("/fablewick.options"));
}

bool FitsOptionsFile(const QString& text)
{
    // A line break would end the item's line and a quote its text, shifting every later item.
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('"'));
}

QString FolderNameProblem(const QString& folder)
{
    return QCoreApplication::translate("Options", "Fablewick can't use this folder, because its name has a line break or a double quote (\") "
                          "in it:\r\n%1\r\nPlease choose a folder whose name has neither, or rename this one.")
        .arg(folder);
}

QByteArray FormatOptionsFile(const OptionsRecord& o)
{
    // The order must match the cases of ParseOptionsFile; the last two entries repeat
    // UseVerbalPrompts, giving 29 lines.
    const QList<QByteArray> lines = {
        Text(o.PicSetsFolder), Bool(o.ReservedFlagA), Int(o.NumberOfThumbs), Text(o.SymbolsFolder),
        Text(o.EndingsFolder), Bool(o.UsingSymbols), Int(o.SymbolChance), Int(o.TimePerStage),
        Int(o.TimeToEnd), Bool(o.ReservedFlagB), Int(o.RecordQuality), Bool(o.UseSequence),
        Bool(o.UseVerbalPrompts), Bool(o.PauseAvailable), Text(o.TypeFontName), Int(o.TypeFontSize),
        Int(o.TypeFontColour), Int(o.TypeBackColour), Bool(o.CanEndEarly), Text(o.SavedStoriesFolder),
        Bool(o.UseMyDocuments), Bool(o.UseManualStoryPath), Bool(o.KbdSupport), Bool(o.ShowBackground),
        Bool(o.ChangeRes), Text(o.Password), Bool(o.UsePassword),
        Bool(o.UseVerbalPrompts), Bool(o.UseVerbalPrompts),
    };
    QByteArray out;
    for (const QByteArray& line : lines) out += line + "\r\n";
    // The 30th line is written only for a chosen language, so an empty Language follows the
    // desktop.
    if (!o.Language.isEmpty()) out += Text(o.Language) + "\r\n";
    return out;
}

std::optional<OptionsReadError> ParseOptionsFile(const QByteArray& text, OptionsRecord& o,
                                                 const QString& myDocuments)
{
    // Splitting on LF and then chopping a trailing CR accepts files with LF as well as CR LF line
    // ends.
    QList<QByteArray> lines = text.split('\n');
    // Without this, "a\r\n" would split into two lines, the second one empty.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();   // after the last line end
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) line.chop(1);
    }
    auto item = [&](int i) { return Item{lines[i]}; };
    // Each field is stored in o as soon as it is read, so a failure leaves earlier fields changed
    // and later ones as they were.
    for (int i = 0; i < kItems; ++i) {
        if (i >= lines.size()) return kPastEnd();
        const Item it = item(i);
        std::optional<OptionsReadError> e;
        switch (i + 1) {
        case 1: o.PicSetsFolder = it.text(); break;
        case 2: e = it.boolean(o.ReservedFlagA); break;
        case 3: e = Read16(it, o.NumberOfThumbs); break;
        case 4: o.SymbolsFolder = it.text(); break;
        case 5: o.EndingsFolder = it.text(); break;
        case 6: e = it.boolean(o.UsingSymbols); break;
        case 7: e = Read16(it, o.SymbolChance); break;
        case 8: e = Read16(it, o.TimePerStage); break;
        case 9: e = Read16(it, o.TimeToEnd); break;
        case 10: e = it.boolean(o.ReservedFlagB); break;
        case 11: e = Read16(it, o.RecordQuality); break;
        case 12: e = it.boolean(o.UseSequence); break;
        case 13: e = it.boolean(o.UseVerbalPrompts); break;
        case 14: e = it.boolean(o.PauseAvailable); break;
        case 15: o.TypeFontName = it.text(); break;
        case 16: e = Read16(it, o.TypeFontSize); break;
        case 17: e = Read32(it, o.TypeFontColour); break;
        case 18: e = Read32(it, o.TypeBackColour); break;
        case 19: e = it.boolean(o.CanEndEarly); break;
        case 20: o.SavedStoriesFolder = it.text(); break;
        case 21:
            e = it.boolean(o.UseMyDocuments);
            // Each user keeps their stories in their own documents folder.
            if (!e && o.UseMyDocuments) o.SavedStoriesFolder = myDocuments;
            break;
        case 22: e = it.boolean(o.UseManualStoryPath); break;
        case 23: e = it.boolean(o.KbdSupport); break;
        case 24: e = it.boolean(o.ShowBackground); break;
        case 25: e = it.boolean(o.ChangeRes); break;
        case 26: o.Password = it.text(); break;
        case 27: e = it.boolean(o.UsePassword); break;
        }
        if (e) return e;
    }
    // The repeats at indices 27 and 28 are never read; a missing 30th line or an unknown code
    // leaves Language empty, which follows the desktop.
    o.Language.clear();
    if (lines.size() > kLanguageLine) {
        const QString code = Item{lines[kLanguageLine]}.text();
        if (Language::IsKnown(code)) o.Language = code;
    }
    return std::nullopt;
}

void LoadOptions()
{
    QFile file(OptionsFilePath());
    std::optional<OptionsReadError> error;
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that exists but will not open is reported as permission denied (70); a missing
        // one as not found (53).
        error = QFileInfo::exists(file.fileName()) ? OptionsReadError{70, QCoreApplication::translate("Options", "Permission denied")}
                                                   : OptionsReadError{53, QCoreApplication::translate("Options", "File not found")};
    } else {
        // Only the first 30 lines matter; a huge or binary file is not read further.
        QByteArray text;
        // Reads at most kLanguageLine + 1 = 30 lines.
        for (int i = 0; i <= kLanguageLine && !file.atEnd(); ++i) {
            // readLine(n) stops after n - 1 bytes: one byte more than the longest line
            // allowed shows that a line is too long instead of splitting it in two.
            const QByteArray line = file.readLine(kLongestLine + 2);
            // readLine(65538) returns at most 65537 bytes, so any line longer than 65536 bytes,
            // line end included, fails the whole load with error 75.
            if (line.size() > kLongestLine) {
                error = OptionsReadError{75, QCoreApplication::translate("Options", "Path/File access error")};
                break;
            }
            text += line;
            // A last line with no line end gets one, so that every line reaches the parser ending
            // in LF.
            if (!line.endsWith('\n')) text += '\n';
        }
        file.close();
        if (!error) {
            const QString docs = GetSpecialFolder(CSIDL_PERSONAL);
            error = ParseOptionsFile(text, Options, docs);
        }
    }
    if (!error) return;
    ReportError(error->number, error->description, QStringLiteral("LoadOptions"), QStringLiteral("Module admin"));
    StdMessageBox(QCoreApplication::translate("Options", "Could not load your options file - starting with defaults."),
                  MsgIcon::Exclamation, QCoreApplication::translate("Options", "Options File Problem"));
    // DefaultStartup also saves, so a broken file is replaced by the defaults when the folder
    // allows it.
    DefaultStartup();
}

bool SaveOptions()
{
    // The file is written beside the old one and renamed over it, so that a reader, on
    // this machine or another, sees the old file or the new one, never half of one. There
    // is no writing in place: a folder that cannot take the new file keeps the old one.
    const QString path = OptionsFilePath();
    for (const QString* text : {&Options.PicSetsFolder, &Options.SymbolsFolder, &Options.EndingsFolder,
                                &Options.TypeFontName, &Options.SavedStoriesFolder, &Options.Password}) {
        // The first text that cannot be held stops the save before the file is opened, so nothing
        // on disk is touched.
        if (FitsOptionsFile(*text)) continue;
        StdMessageBox(QCoreApplication::translate("Options", "Fablewick has not saved its options, because one of them has a line break or a "
                                     "double quote (\") in it, which the options file cannot hold:\r\n%1\r\nPlease "
                                     "choose another folder or font on the options screen.")
                          .arg(*text),
                      MsgIcon::Exclamation, QCoreApplication::translate("Options", "Fablewick file problem"));
        return false;
    }
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    OwnershipResult kept;
    if (ok) {
        // Ownership and mode are settled on the new file before anything is written; a failure
        // stops the save.
        kept = KeepOwnershipAndMode(file.handle(), path);
        ok = kept.ok;
    }
    if (ok) ok = file.write(FormatOptionsFile(Options)) >= 0;
    if (ok) ok = file.commit();
    if (ok) return true;
    // Throws away the new file, so the old one stays as it was.
    file.cancelWriting();

    const QFileInfo fileInfo(path);
    const QString folder = fileInfo.absolutePath();
    const QFileInfo folderInfo(folder);
    // Denied when ownership could not be kept, the folder is not writable, or an existing file is
    // not writable; anything else counts as the general access error 75.
    const bool denied = !kept.ok || (folderInfo.isDir() && !folderInfo.isWritable()) ||
                        (fileInfo.exists() && !fileInfo.isWritable());
    const int number = denied ? 70 : 75;
    const QString description = denied ? QCoreApplication::translate("Options", "Permission denied") : QCoreApplication::translate("Options", "Path/File access error");
    QString text = QCoreApplication::translate("Options", "Fablewick was trying to save its current options, but had a problem: Error %1 (%2) "
                                  "in procedure SaveOptions of Form frmOptions")
                       .arg(number).arg(description);
    // A group name from the ownership step selects the group message ahead of the plain permission
    // message.
    if (!kept.ok && !kept.groupName.isEmpty()) {
        text += QCoreApplication::translate("Options", "\r\n\r\nThe options have not been saved. The options file belongs to the group \"%1\", "
                               "and you are not a member of it, so Fablewick has left the file as it was.")
                    .arg(kept.groupName);
    } else if (denied) {
        text += QCoreApplication::translate("Options", "\r\n\r\nThe options have not been saved. You are not allowed to change the options "
                               "file in this folder:\r\n%1\r\nAsk a teacher who may change it, or whoever looks after the "
                               "computers.")
                    .arg(folder);
    }
    StdMessageBox(text);
    return false;
}

QString InstallationDefaultPassword()
{
    QFile file(CleanPath(ApplicationFolder + QStringLiteral("/install.ini")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Looks at no more than 64 lines of up to 4095 bytes each; the first line that starts with the
    // key wins.
    for (int i = 0; i < 64 && !file.atEnd(); ++i) {
        const QByteArray line = file.readLine(4096).trimmed();
        // 16 is the length of "DefaultPassword=", so the rest of the line is the value.
        if (line.startsWith("DefaultPassword=")) return QString::fromUtf8(line.mid(16));
    }
    return {};
}

void DefaultStartup()
{
    Options.PicSetsFolder = AdminFolder + QStringLiteral("/storypicsets");
    Options.ReservedFlagA = true;
    Options.NumberOfThumbs = 6;
    Options.SymbolsFolder = AdminFolder + QStringLiteral("/symbols");
    Options.EndingsFolder = AdminFolder + QStringLiteral("/endings");
    Options.UsingSymbols = true;
    Options.SymbolChance = 2;
    Options.TimePerStage = 1;
    Options.TimeToEnd = 8;
    Options.RecordQuality = 1;
    Options.UseSequence = false;
    Options.UseVerbalPrompts = false;
    Options.PauseAvailable = true;
    Options.TypeFontName = QStringLiteral("Arial");
    Options.TypeFontSize = 14;
    Options.TypeFontColour = 0;
    // 16777215 is 0x00FFFFFF, all three channels full (white) in the 0x00BBGGRR form; the text
    // colour 0 is black.
    Options.TypeBackColour = 16777215;
    Options.CanEndEarly = true;
    Options.SavedStoriesFolder = AdminFolder + QStringLiteral("/saved stories");
    Options.UseMyDocuments = false;
    Options.UseManualStoryPath = false;
    Options.ShowBackground = true;
    Options.ChangeRes = false;
    Options.Password = InstallationDefaultPassword();
    Options.UsePassword = false;
    Options.Language.clear();
    // The defaults are written out at once; if saving fails the user is told, and Options still
    // holds the defaults for this run.
    SaveOptions();
}

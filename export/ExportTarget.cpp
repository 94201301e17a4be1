#include "export/ExportTarget.h"
#include "platform/RenameNoReplace.h"
#include "platform/ThisMachine.h"
#include "platform/files/OwnFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

namespace {
const QString WorkPrefix = QStringLiteral(".fablewick-export-");
// Inside each working folder: who works in it (machine, process, boot of the machine).
const QByteArray OwnerName(".owner");

QByteArray Owner()
{
    return QStringLiteral("%1 %2 %3\n")
        .arg(QSysInfo::machineHostName())
        .arg(QCoreApplication::applicationPid())
        .arg(QString::fromLatin1(BootId()))
        .toUtf8();
}

// A working folder left by an export that ended without tidying up (killed, a crash, a
// power cut): one of this machine whose program runs no more, or of an earlier boot. One
// of another machine is never taken for left over, unless it names no one and has not
// been touched for a day.
bool LeftOver(const QString& folder)
{
    const QList<QByteArray> fields = ReadOwnFile(folder, OwnerName, 512).simplified().split(' ');
    if (fields.size() != 3) {
        const QDateTime touched = QFileInfo(folder).lastModified();
        return touched.isValid() && touched.secsTo(QDateTime::currentDateTime()) > 24 * 3600;
    }
    if (QString::fromUtf8(fields[0]) != QSysInfo::machineHostName()) return false;
    if (fields[2] != BootId()) return true;
    bool number = false;
    const qint64 pid = fields[1].toLongLong(&number);
    return number && pid != QCoreApplication::applicationPid() && !ProcessRunsHere(pid);
}

void ClearLeftOverWork(const QString& chosen)
{
    const QDir dir(chosen);
    const QStringList found = dir.entryList({WorkPrefix + QLatin1Char('*')},
                                            QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString& name : found) {
        const QString folder = dir.filePath(name);
        if (LeftOver(folder)) QDir(folder).removeRecursively();
    }
}

// Names a Windows share refuses for a file, whatever follows the dot.
bool WindowsDeviceName(const QString& name)
{
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList devices = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                        QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (devices.contains(stem)) return true;
    return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
           stem.at(3) >= QLatin1Char('1') && stem.at(3) <= QLatin1Char('9');
}
}

QString ExportBaseName(const QString& storyName)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString name;
    for (const QChar c : storyName) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || refused.contains(c))
            name += QLatin1Char('_');
        else
            name += c;
    }
    // Spaces, dots and dashes are taken off the ends together, until none is left there:
    // " .hidden" must not come out as a hidden file, nor "- -rf" as an option.
    for (;;) {
        const QString before = name;
        name = name.trimmed();
        while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('-'))) name.remove(0, 1);
        while (name.endsWith(QLatin1Char('.'))) name.chop(1);
        if (name == before) break;
    }
    // Room for " (99).mp4" within the usual 255-byte limit, whatever the letters.
    while (name.toUtf8().size() > 200) name.chop(1);
    name = name.trimmed();
    while (name.endsWith(QLatin1Char('.'))) name.chop(1);
    if (name.isEmpty()) return QStringLiteral("story");
    if (WindowsDeviceName(name)) name.prepend(QLatin1Char('_'));
    return name;
}

ExportTarget::ExportTarget(const QString& chosenFolder, const QString& storyName, const QString& suffix)
    : m_chosen(QDir::cleanPath(chosenFolder)), m_base(ExportBaseName(storyName)), m_suffix(suffix)
{
    const QFileInfo chosen(m_chosen);
    if (m_chosen.isEmpty() || !chosen.isDir()) {
        m_problem = QCoreApplication::translate("ExportTarget", "The folder %1 does not exist.").arg(m_chosen);
        return;
    }
    ClearLeftOverWork(m_chosen);
    m_work = std::make_unique<QTemporaryDir>(m_chosen + QLatin1Char('/') + WorkPrefix + QStringLiteral("XXXXXX"));
    if (!m_work->isValid() || !WriteOwnFile(m_work->path(), OwnerName, Owner())) {
        m_problem = QCoreApplication::translate("ExportTarget", "Fablewick cannot write in the folder %1.").arg(m_chosen);
        m_work.reset();
        return;
    }
    m_workPath = suffix.isEmpty() ? m_work->path() : m_work->filePath(m_base + suffix);
}

ExportTarget::~ExportTarget() = default;   // an unfinished working folder goes with it

QString ExportTarget::commit()
{
    if (!m_work) return {};
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? m_base + m_suffix : QStringLiteral("%1 (%2)%3").arg(m_base).arg(n).arg(m_suffix);
        const QString final = m_chosen + QLatin1Char('/') + name;
        if (QFileInfo::exists(final) || QFileInfo(final).isSymLink()) continue;
        if (m_suffix.isEmpty()) {
            RemoveOwnFile(m_workPath, OwnerName);
            // The working folder is the result: made readable as an ordinary folder is.
            QFile::setPermissions(m_workPath, QFile::permissions(m_workPath) | QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::ExeOther);
            if (RenameNoReplace(m_workPath, final)) {
                m_work->setAutoRemove(false);
                m_work.reset();
                return final;
            }
        } else if (RenameNoReplace(m_workPath, final)) {
            m_work.reset();
            return final;
        }
        if (QFileInfo::exists(final)) continue;   // taken meanwhile: try the next name
        break;
    }
    m_problem = QCoreApplication::translate("ExportTarget", "Fablewick could not put the finished export in %1.").arg(m_chosen);
    return {};
}

#include "export/ExportTarget.h"
#include "platform/RenameNoReplace.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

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
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('-'))) name.remove(0, 1);
    while (name.endsWith(QLatin1Char('.'))) name.chop(1);
    name = name.trimmed();
    // Room for " (99).mp4" within the usual 255-byte limit, whatever the letters.
    while (name.toUtf8().size() > 200) name.chop(1);
    return name.isEmpty() ? QStringLiteral("story") : name;
}

ExportTarget::ExportTarget(const QString& chosenFolder, const QString& storyName, const QString& suffix)
    : m_chosen(QDir::cleanPath(chosenFolder)), m_base(ExportBaseName(storyName)), m_suffix(suffix)
{
    const QFileInfo chosen(m_chosen);
    if (m_chosen.isEmpty() || !chosen.isDir()) {
        m_problem = QStringLiteral("The folder %1 does not exist.").arg(m_chosen);
        return;
    }
    m_work = std::make_unique<QTemporaryDir>(m_chosen + QStringLiteral("/.fablewick-export-XXXXXX"));
    if (!m_work->isValid()) {
        m_problem = QStringLiteral("Fablewick cannot write in the folder %1.").arg(m_chosen);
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
    m_problem = QStringLiteral("Fablewick could not put the finished export in %1.").arg(m_chosen);
    return {};
}

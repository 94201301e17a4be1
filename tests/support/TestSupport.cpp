#include "tests/support/TestSupport.h"
#include "app/Globals.h"
#include "app/frmGraphics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

MessageRecorder::MessageRecorder()
{
    MessageSeam::setScript([this](const ShownMessage& m) {
        shown.append(m);
        if (!m.own) return 2;
        return answers.isEmpty() ? 2 : answers.takeFirst();
    });
}

MessageRecorder::~MessageRecorder() { MessageSeam::clearScript(); }

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const auto& m : shown) out << m.text;
    return out;
}

ScratchAppFolder::ScratchAppFolder(bool withDataFolders)
{
    ResetGlobals();
    frmGraphics::Clear();
    QDir dir(m_dir.path());
    if (withDataFolders) {
        for (const char* name : {"storypicsets", "symbols", "endings", "saved stories", "waves"}) dir.mkdir(name);
    }
    // The real art, so that screens made in tests look as they do for users.
    const QString art = QStringLiteral(FW_APPDIR) + QStringLiteral("/art");
    if (QFileInfo::exists(art)) QFile::link(art, dir.filePath(QStringLiteral("art")));
    ApplicationFolder = m_dir.path();
}

ScratchAppFolder::~ScratchAppFolder()
{
    ResetGlobals();
    frmGraphics::Clear();
}

void ScratchAppFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray ScratchAppFolder::read(const QString& name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int RunAsNobody(const QString& program, const QStringList& arguments, QByteArray* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("setpriv"),
            QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                        QStringLiteral("--clear-groups"), QStringLiteral("--"), program} + arguments);
    if (!p.waitForFinished(60000)) return -1;
    if (output) *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

int RunAsIds(uint uid, uint gid, const QList<uint>& groups, const QString& program, const QStringList& arguments,
             QByteArray* output)
{
    QStringList ids;
    for (uint g : groups) ids << QString::number(g);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("setpriv"),
            QStringList{QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                        ids.isEmpty() ? QStringLiteral("--clear-groups") : QStringLiteral("--groups=") + ids.join(','),
                        QStringLiteral("--"), program} +
                arguments);
    if (!p.waitForFinished(60000)) return -1;
    if (output) *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString NobodyReachableTempRoot()
{
    const QString root = QStringLiteral("/tmp/fablewick-tests");
    QDir().mkpath(root);
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                    QFileDevice::ExeGroup);
    return root;
}

void SendDesktopClose(QWidget* window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    // Straight to notify: sendEvent would mark it as the program's own.
    QApplication::instance()->notify(window, &close);
}

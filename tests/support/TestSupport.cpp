/*
 * Test helpers that share the program's global state. ScratchAppFolder and PointOptionsAt set
 * ApplicationFolder, AdminFolder and the Options folders, so a scratch folder must exist before
 * PointOptionsAt and must outlive it. MessageRecorder answers messages through MessageSeam for as
 * long as it lives. The rest writes files and a tone wave, runs commands under other user ids
 * through setpriv, closes windows between tests, and measures laid-out widgets, returning a line
 * of text for each control whose drawing overflows.
 */
#include "tests/support/TestSupport.h"
#include "formats/Globals.h"
#include "formats/Language.h"
#include "widgets/ArtCache.h"

#include <QApplication>
#include <QDataStream>
#include <cmath>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QAbstractButton>
#include <QToolButton>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

MessageRecorder::MessageRecorder()
{
    // Every message is recorded first. Only the program's own boxes take answers from the queue,
    // so a message from elsewhere never uses up an answer meant for a later box; the rest get 2.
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

// The globals and the art cache are reset before the new folder is set, so nothing cached from an
// earlier test's folder carries over into this one.
ScratchAppFolder::ScratchAppFolder(bool withDataFolders)
{
    ResetGlobals();
    ArtCache::Clear();
    QDir dir(m_dir.path());
    if (withDataFolders) {
        for (const char* name : {"storypicsets", "symbols", "endings", "saved stories", "waves"}) dir.mkdir(name);
    }
    // The real art, so that screens made in tests look as they do for users.
    const QString art = QStringLiteral(FW_APPDIR) + QStringLiteral("/art");
    // This is a symbolic link, not a copy. When the build's art folder is missing, the scratch
    // folder simply has no art, and the link's result is not checked.
    if (QFileInfo::exists(art)) QFile::link(art, dir.filePath(QStringLiteral("art")));
    ApplicationFolder = m_dir.path();
}

// The QTemporaryDir member is destroyed after this body runs, so the globals are already reset
// when the folder is removed.
ScratchAppFolder::~ScratchAppFolder()
{
    ResetGlobals();
    ArtCache::Clear();
}

// Parent folders are made first, so a name such as "sub/file" works. An open that fails is silent
// here, unlike ScratchFiles::write.
void ScratchAppFolder::write(const QString& name, const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(file(name)).path());
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray ScratchAppFolder::read(const QString& name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folders are only named, not made: with a ScratchAppFolder(false) they do not exist.
void PointOptionsAt(const ScratchAppFolder& app)
{
    AdminFolder = app.path();
    Options.SymbolsFolder = app.file(QStringLiteral("symbols"));
    Options.EndingsFolder = app.file(QStringLiteral("endings"));
    Options.PicSetsFolder = app.file(QStringLiteral("storypicsets"));
    Options.SavedStoriesFolder = app.file(QStringLiteral("saved stories"));
}

QString ScratchFiles::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    // A failed open or a short write ends the whole test program. On success the path returned is
    // the full path inside the temporary folder.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(name));
    return f.fileName();
}

void WriteTestFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray ReadTestFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Example: ms = 100 gives 100 * 11025 / 1000 = 1102 frames after the integer division, 2204 data
// bytes and a RIFF size of 2240. The qint64 keeps ms * Rate from overflowing for long tones.
QByteArray ToneWaveBytes(int ms, double loudness)
{
    constexpr int Rate = 11025;
    const qint32 frames = qint32(qint64(ms) * Rate / 1000);
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << qint32(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    // These are the standard WAVE fmt fields in order: a 16-byte chunk, format tag, channels,
    // rate, bytes per second, bytes per frame, and bits per sample.
    out << qint32(16) << qint16(1) << qint16(1) << qint32(Rate) << qint32(Rate * 2) << qint16(2) << qint16(16);
    out.writeRawData("data", 4);
    out << qint32(frames * 2);
    // Sample i is round(loudness * 32767 * sin(2π * 440 * i / 11025)), so a loudness of 0 writes
    // only zeros.
    for (qint32 i = 0; i < frames; ++i) out << qint16(std::lround(loudness * 32767 * std::sin(2 * M_PI * 440 * i / Rate)));
    return wave;
}

void CloseAllWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->close();
        w->deleteLater();
    }
    // Deferred deletes are delivered now rather than at the next turn of an event loop, which a
    // test may never reach.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Both the standard output and the error output go into output. A run that does not start, runs
// past 60 s, or crashes returns -1, and on a timeout output is left untouched.
int RunAsNobody(const QString& program, const QStringList& arguments, QByteArray* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The "--" ends setpriv's own options, so the program's arguments are never read as options.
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

// The path is fixed and shared by every test. Its mode gives the owner full rights and everyone
// else only read and search, so "nobody" can reach files below it but cannot write here.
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

// The style option is filled the way a group box describes itself, so the style reports the same
// border and caption rectangles it draws with.
QStringList FrameFaults(QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect border = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
    const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList faults;
    if (!border.contains(caption))
        faults << QStringLiteral("caption %1 outside the border %2").arg(text(caption), text(border));
    // Only direct children that are not hidden are checked, and their geometry is in the frame's
    // own coordinates, like both rectangles.
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden()) continue;
        if (!frame->rect().contains(child->geometry()))
            faults << QStringLiteral("%1 outside the frame").arg(child->objectName());
        if (child->geometry().intersects(caption))
            faults << QStringLiteral("%1 over the caption").arg(child->objectName());
    }
    return faults;
}

// Windows, unnamed widgets and Qt's internal "qt_" widgets are skipped. Each remaining child's
// geometry is compared with its holder's rect, both in the holder's coordinates.
QStringList ControlsOutsideTheirHolders(QWidget* screen)
{
    QStringList outside;
    for (QWidget* child : screen->findChildren<QWidget*>()) {
        QWidget* holder = child->parentWidget();
        if (child->isWindow() || !holder || child->objectName().isEmpty() ||
            child->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A hidden helper with no place on the screen (a list kept only for its items) is not drawn.
        if (child->isHidden() && child->geometry().isEmpty()) continue;
        if (!holder->rect().contains(child->geometry())) outside << child->objectName();
    }
    return outside;
}

QStringList TextsThatDoNotFit(QWidget* screen)
{
    QStringList cut;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        // A widget hidden itself, or under a hidden parent, is skipped. An unnamed widget is
        // reported by its class name.
        if (!w->isVisibleTo(screen) || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = label->text();
            if (text.isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull()) continue;
            if (text.endsWith(QStringLiteral("...")) && !label->toolTip().isEmpty()) continue;
            // The room is the contents rect less the margin on every side. Without word wrap the
            // text is measured in a box 100000 wide, so it is never wrapped.
            const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
            const QFontMetrics metrics(label->font());
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = metrics.boundingRect(QRect(0, 0, label->wordWrap() ? room.width() : 100000, 100000), flags, text);
            // A slack of 1 px in width and 2 px in height allows for rounding. Example: a room of
            // 80x16 and a need of 85x16 reports `name "text" needs 85x16 in 80x16`.
            if (needed.width() > room.width() + 1 || needed.height() > room.height() + 2)
                cut << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6").arg(name, text).arg(needed.width()).arg(needed.height())
                           .arg(room.width()).arg(room.height());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Tool buttons are skipped. Check boxes and option buttons are judged by their own
            // size hint.
            if (button->text().isEmpty() || qobject_cast<QToolButton*>(w)) continue;
            // A control that wraps its words says how tall it needs to be for its width.
            QSize hint = button->sizeHint();
            // A push button's own hint has a least width; its words need their own width and a little.
            if (qobject_cast<QPushButton*>(w)) {
                const QFontMetrics metrics(button->font());
                // The '&' marking the shortcut letter is not drawn, so it is removed before
                // measuring, and 6 px is added for the button's padding.
                hint = QSize(metrics.horizontalAdvance(button->text().remove(QLatin1Char('&'))) + 6, metrics.height());
            }
            const bool wraps = button->hasHeightForWidth();
            const int height = wraps ? button->heightForWidth(button->width()) : hint.height();
            // A wrapping button's width is not checked, because its words wrap to fit; only the
            // height it asks for at its present width is compared.
            if ((!wraps && hint.width() > button->width() + 1) || height > button->height() + 2)
                cut << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6").arg(name, button->text()).arg(hint.width()).arg(height)
                           .arg(button->width()).arg(button->height());
        }
    }
    return cut;
}

// The code is returned so the call can stand in a row of a data-driven test.
QString UseLanguage(const QString& code)
{
    Language::Install(code, QStringLiteral(FW_APPDIR));
    return code;
}

QString UseDocumentsFolderIn(const QString& base)
{
    const QString documents = QDir(base).filePath(QStringLiteral("Documents"));
    QDir().mkpath(documents);
    WriteTestFile(QDir(base).filePath(QStringLiteral("config/user-dirs.dirs")),
                  "XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    qputenv("XDG_CONFIG_HOME", QDir(base).filePath(QStringLiteral("config")).toUtf8());
    return documents;
}

#pragma once
// A real browser for the web export's tests: Debian's headless Chromium, driven through
// its DevTools protocol over a pipe (--remote-debugging-pipe: JSON messages ended by a
// NUL byte, the browser reading on fd 3 and writing on fd 4). Sound is muted; the page
// plays at real speed.
#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

class HeadlessChromium {
public:
    ~HeadlessChromium()
    {
        if (m_process.state() != QProcess::NotRunning) {
            call(QStringLiteral("Browser.close"), {}, false, 5000);
            if (!m_process.waitForFinished(10000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
        if (m_write >= 0) ::close(m_write);
        if (m_read >= 0) ::close(m_read);
    }

    static QString Program() { return QStandardPaths::findExecutable(QStringLiteral("chromium")); }

    // Starts the browser (once) and opens url in a new page, which later calls act on.
    // False (with why) when it cannot.
    bool open(const QString& url, QString* why)
    {
        if (m_process.state() == QProcess::NotRunning && !start(why)) return false;
        const QJsonObject target = call(QStringLiteral("Target.createTarget"), {{"url", url}}, false, 60000);
        const QString targetId = target.value("result").toObject().value("targetId").toString();
        const QJsonObject attached = call(QStringLiteral("Target.attachToTarget"),
                                          {{"targetId", targetId}, {"flatten", true}}, false, 30000);
        m_session = attached.value("result").toObject().value("sessionId").toString();
        if (m_session.isEmpty()) {
            *why = QStringLiteral("no page: ") + QString::fromUtf8(QJsonDocument(attached).toJson());
            return false;
        }
        // The page starts as about:blank, already complete, before the address is loaded.
        const QString loaded = url.startsWith(QLatin1String("about:"))
                                   ? QStringLiteral("document.readyState === 'complete'")
                                   : QStringLiteral("location.protocol !== 'about:' && document.readyState === 'complete'");
        if (!waitFor(loaded, 60000)) {
            *why = QStringLiteral("the page did not load");
            return false;
        }
        return true;
    }

    // Runs an expression in the page (awaiting a promise it gives) and answers its value.
    QJsonValue evaluate(const QString& expression, int timeoutMs = 30000)
    {
        const QJsonObject reply = call(QStringLiteral("Runtime.evaluate"),
                                       {{"expression", expression}, {"awaitPromise", true}, {"returnByValue", true}},
                                       true, timeoutMs);
        const QJsonObject result = reply.value("result").toObject();
        if (result.contains("exceptionDetails")) {
            m_lastError = QString::fromUtf8(QJsonDocument(result.value("exceptionDetails").toObject()).toJson());
            return QJsonValue::Undefined;
        }
        return result.value("result").toObject().value("value");
    }

    // Waits until the expression is true in the page.
    bool waitFor(const QString& expression, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (evaluate(expression).toBool()) return true;
            QThread::msleep(50);
        }
        return false;
    }

    // A DevTools command on the page (page = true) or on the browser.
    QJsonObject call(const QString& method, const QJsonObject& params, bool page, int timeoutMs = 30000)
    {
        QJsonObject message{{"id", ++m_id}, {"method", method}, {"params", params}};
        if (page) message.insert("sessionId", m_session);
        const QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact) + '\0';
        if (m_write < 0 || ::write(m_write, bytes.constData(), size_t(bytes.size())) != bytes.size()) return {};
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            qsizetype end;
            while ((end = m_buffer.indexOf('\0')) >= 0) {
                const QJsonObject reply = QJsonDocument::fromJson(m_buffer.left(end)).object();
                m_buffer.remove(0, end + 1);
                if (reply.value("id").toInt() == m_id) return reply;   // events and old replies are passed over
            }
            const int left = timeoutMs - int(clock.elapsed());
            if (left <= 0) return {};
            pollfd fd{m_read, POLLIN, 0};
            if (::poll(&fd, 1, left) <= 0) return {};
            char chunk[65536];
            const ssize_t got = ::read(m_read, chunk, sizeof chunk);
            if (got <= 0) return {};
            m_buffer.append(chunk, got);
        }
    }

    QString lastError() const { return m_lastError; }

private:
    bool start(QString* why)
    {
        int toBrowser[2], fromBrowser[2];
        if (::pipe2(toBrowser, O_CLOEXEC) != 0 || ::pipe2(fromBrowser, O_CLOEXEC) != 0) {
            *why = QStringLiteral("no pipes");
            return false;
        }
        const int childRead = toBrowser[0], childWrite = fromBrowser[1];
        m_process.setChildProcessModifier([childRead, childWrite] {
            ::dup2(childRead, 3);   // dup2 leaves the new descriptors open across exec
            ::dup2(childWrite, 4);
        });
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(Program(), {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                                    QStringLiteral("--disable-gpu"), QStringLiteral("--mute-audio"),
                                    QStringLiteral("--no-first-run"), QStringLiteral("--remote-debugging-pipe"),
                                    QStringLiteral("--autoplay-policy=no-user-gesture-required"),
                                    QStringLiteral("--user-data-dir=") + m_profile.path(), QStringLiteral("about:blank")});
        ::close(childRead);
        ::close(childWrite);
        m_write = toBrowser[1];
        m_read = fromBrowser[0];
        if (!m_process.waitForStarted(30000)) {
            *why = QStringLiteral("chromium did not start");
            return false;
        }
        return true;
    }

    QProcess m_process;
    QTemporaryDir m_profile;
    int m_write = -1;
    int m_read = -1;
    int m_id = 0;
    QByteArray m_buffer;
    QString m_session;
    QString m_lastError;
};

#pragma once
// Reads a recording's loudness outline on a worker for the typing screen's strip, telling
// it as it goes: the first part as soon as it is read, more every tenth of a second, and
// the whole at the end. A long story on a far share never holds the screen while it is
// read. A new reading, or the reader going, stops the one under way.
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class LoudnessReader : public QObject {
    Q_OBJECT
public:
    explicit LoudnessReader(QObject* parent = nullptr);
    ~LoudnessReader() override;

    // Begins reading the file's outline in this many columns.
    void read(const QString& path, int columns);
    void stop();
    bool reading() const { return m_reading; }

signals:
    // The outline so far: its first columnsRead columns are read (the rest are 0); whole
    // once it is all read (or the file could not be read: then the outline is empty).
    void outlineRead(const QList<float>& outline, int columnsRead, bool whole);

private:
    void told(quint64 reading, const QList<float>& outline, int columnsRead, bool whole);
    std::shared_ptr<std::atomic<bool>> m_stop;
    quint64 m_serial = 0;
    bool m_reading = false;
};

#pragma once
// The story lists wrap a long name onto as many lines as it needs, and every row takes the
// height of the tallest (uniform rows, so a list of thousands lays out one row, not all).
// The tallest is measured once the list is laid out, at the width its rows really have.
#include <QObject>
#include <QStringList>

class QFontMetrics;
class QListWidget;

// How many lines the longest of the names takes, wrapped as a list row wraps text, at
// this width; 1 for none. Only names wider than a line are laid out as wrapped text.
int WrappedLinesNeeded(const QStringList& names, const QFontMetrics& metrics, int width);

// Keeps a list's uniform row height fitted to its names: measured when the list shows or
// its rows change width, and only then or when the names change, never while hidden.
class RowHeightFit : public QObject {
public:
    explicit RowHeightFit(QListWidget* list);
    // The list's items were replaced (the same names again measure nothing).
    void NamesChanged();
    // These names were put into the list beside those it had: only they are measured.
    void NamesAdded(const QStringList& added);
    // The width the rows' text has, as the list stands now.
    int TextWidth() const;
    // Times the names were measured (each a pass over all of them).
    int Measurements() const { return m_measurements; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();
    void Apply();
    QListWidget* m_list;
    int m_fittedWidth = -1;
    QStringList m_fittedNames;
    int m_fittedLines = 1;
    int m_fittedHeight = 0;
    int m_measurements = 0;
};

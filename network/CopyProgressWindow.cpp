#include "network/CopyProgressWindow.h"
#include "widgets/Units.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QShortcut>
#include <QStyle>
#include <algorithm>

namespace {
constexpr int kSteps = 1000;
}

CopyProgressWindow::CopyProgressWindow(QWidget* owner) : QProgressDialog(owner)
{
    setObjectName(QStringLiteral("frmCopyProgress"));
    setWindowTitle(QStringLiteral("Fablewick"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lblCopyProgress"));
    m_text->setWordWrap(true);
    setLabel(m_text);
    // Cancel stops the move, which then leaves everything as it was; the window stays until
    // the move has let go.
    setCancelButtonText(tr("Cancel"));
    disconnect(this, &QProgressDialog::canceled, this, &QProgressDialog::cancel);
    connect(this, &QProgressDialog::canceled, this, &CopyProgressWindow::cancelAsked);
    // Escape is the "close" it always was, answered with why the window stays, never a Cancel
    // pressed by mistake.
    for (QShortcut* shortcut : findChildren<QShortcut*>()) shortcut->setEnabled(false);
    setRange(0, kSteps);
    setMinimumDuration(0);
    setAutoClose(false);
    setAutoReset(false);
    setFixedWidth(Tw(6000));
    ShowText();
}

void CopyProgressWindow::showFile(const QString& file)
{
    m_file = QFileInfo(file).fileName();
    ShowText();
}

void CopyProgressWindow::showNote(const QString& note)
{
    m_note = note;
    ShowText();
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void CopyProgressWindow::ShowText()
{
    QString text = tr("Copying the picture sets and stories to the new admin folder...");
    text += QLatin1Char('\n') + m_file;   // a line of its own even when empty, so the window keeps its size
    if (!m_note.isEmpty()) text += QStringLiteral("\n\n") + m_note;
    m_text->setText(text);
    // As tall as the wrapped text needs at the window's width: the dialog gives its label the
    // width less its side margins, and what the bar and the margins leave of the height.
    const int side = std::min(width() / 10, style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this));
    const int margin = style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this);
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this);
    const auto* bar = findChild<QProgressBar*>();
    const int height = 2 * margin + spacing + (bar ? bar->sizeHint().height() : 0) +
                       m_text->heightForWidth(width() - 2 * side);
    if (height != minimumHeight() || height != maximumHeight()) setFixedHeight(height);
}

void CopyProgressWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit leaveAsked();
}

void CopyProgressWindow::reject() { emit leaveAsked(); }

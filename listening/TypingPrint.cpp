#include "listening/TypingPrint.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <memory>

PrintOutcome PrintTyping(const QTextEdit& typing, const QString& title)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) return PrintOutcome::NoPrinter;
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(title);

    std::unique_ptr<QTextDocument> document;
    const QTextCursor cursor = typing.textCursor();
    if (cursor.hasSelection()) {
        document = std::make_unique<QTextDocument>();
        document->setDefaultFont(typing.document()->defaultFont());
        QTextCursor(document.get()).insertFragment(cursor.selection());
    } else {
        document.reset(typing.document()->clone());
    }
    document->print(&printer);
    return printer.printerState() == QPrinter::Error ? PrintOutcome::Failed : PrintOutcome::Printed;
}

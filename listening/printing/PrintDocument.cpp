// The printing module (libfablewick-print.so): Qt Print Support and the desktop's
// printing system, loaded when something is first printed. Its one entry prints a
// document on the default printer and answers a PrintOutcome.
#include "listening/TypingPrint.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

extern "C" Q_DECL_EXPORT int FablewickPrintDocument(QTextDocument& document, const QString& title)
{
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) return int(PrintOutcome::NoPrinter);
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(title);
    document.print(&printer);
    return int(printer.printerState() == QPrinter::Error ? PrintOutcome::Failed : PrintOutcome::Printed);
}

/*
 * Prints the text box's selection, or its whole document, through a function loaded by name from
 * the printing module. A selection is copied into a new document with the box's default font;
 * otherwise the document is cloned, so the box's own is never handed over.
 */
#include "listening/TypingPrint.h"
#include "platform/modules/ModuleLoader.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <memory>
#include <QCoreApplication>

namespace {
// The printing module's entry (printing/PrintDocument.cpp).
using PrintDocumentEntry = int (*)(QTextDocument& document, const QString& title);
}

PrintOutcome PrintTyping(const QTextEdit& typing, const QString& title)
{
    const auto print = reinterpret_cast<PrintDocumentEntry>(
        NeedModuleEntry(QStringLiteral("libfablewick-print.so"), "FablewickPrintDocument",
                        QCoreApplication::translate("TypingPrint", "Fablewick could not load its printing part (%1), so it cannot print.")));
    if (!print) return PrintOutcome::Failed;
    std::unique_ptr<QTextDocument> document;
    const QTextCursor cursor = typing.textCursor();
    if (cursor.hasSelection()) {
        document = std::make_unique<QTextDocument>();
        document->setDefaultFont(typing.document()->defaultFont());
        QTextCursor(document.get()).insertFragment(cursor.selection());
    } else {
        document.reset(typing.document()->clone());
    }
    // The module's int is cast straight to PrintOutcome: 0 Printed, 1 NoPrinter, 2 Failed.
    return PrintOutcome(print(*document, title));
}

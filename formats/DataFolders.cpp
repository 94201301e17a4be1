/*
 * Checks each of the four data folders named in Options and, for one that cannot be found, points
 * it at the folder of the same name in the application folder. What went wrong is gathered as
 * translated text in StartupProblems. The messages stay untranslated in the table, marked by
 * QT_TRANSLATE_NOOP, and are translated only when a problem is added.
 */
#include "formats/DataFolders.h"
#include "formats/Globals.h"
#include "platform/modFiling.h"
#include "platform/modItemExist.h"

#include <QCoreApplication>

bool CheckDataFolders()
{
    // Ties a settings field to the folder's name under the application folder and to two messages:
    // first when the folder is replaced, second when the replacement cannot be found either.
    struct Check {
        QString* field;
        const char* name;
        const char* first;
        const char* second;
    };
    const Check checks[] = {
        {&Options.SymbolsFolder, "symbols",
         QT_TRANSLATE_NOOP("DataFolders", "Unable to find the symbols folder in the current location. Changing to original installed location."),
         QT_TRANSLATE_NOOP("DataFolders", "Unable to find symbols folder in the original location. Recommend you re-install Fablewick")},
        {&Options.EndingsFolder, "endings",
         QT_TRANSLATE_NOOP("DataFolders", "Unable to find the endings folder in the current location. Changing to original installed location."),
         QT_TRANSLATE_NOOP("DataFolders", "Unable to find endings folder in the original location. Recommend you re-install Fablewick")},
        {&Options.PicSetsFolder, "storypicsets",
         QT_TRANSLATE_NOOP("DataFolders", "Unable to find the picture sets folder in the current location. Changing to original installed location."),
         QT_TRANSLATE_NOOP("DataFolders", "Unable to find picture sets folder in the original location. Recommend you re-install Fablewick")},
        {&Options.SavedStoriesFolder, "saved stories",
         QT_TRANSLATE_NOOP("DataFolders", "Unable to find the save stories folder in the current location. Changing to original installed location."),
         QT_TRANSLATE_NOOP("DataFolders", "Unable to find save stories folder in the original location. Recommend you re-install Fablewick")},
    };
    // Cleared first, so the answer and the text reflect only this check.
    StartupProblems.clear();
    for (const Check& c : checks) {
        if (ItemExists(*c.field)) continue;
        *c.field = CleanPath(ApplicationFolder + QLatin1Char('/') + QLatin1String(c.name));
        // Example: the symbols folder is missing, so SymbolsFolder becomes ApplicationFolder +
        // "/symbols" and CR LF plus the first message are added; if that folder is missing too,
        // the second message follows.
        StartupProblems += QStringLiteral("\r\n") + QCoreApplication::translate("DataFolders", c.first);
        if (!ItemExists(*c.field)) StartupProblems += QStringLiteral("\r\n") + QCoreApplication::translate("DataFolders", c.second);
    }
    return !StartupProblems.isEmpty();
}

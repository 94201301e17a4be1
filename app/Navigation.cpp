/*
 * Handles the screens that are not built yet: each shows the same notice box, titled Coming soon,
 * with only an OK button.
 */
#include "app/Navigation.h"
#include "app/MessageBoxes.h"

void NotAvailableYet()
{
    MyMessageBox(QStringLiteral("Coming soon"),
                 QStringLiteral("This part of Fablewick is not available yet."), false, false, true);
}

// Screens still to come.
void ShowTelling() { NotAvailableYet(); }
void ShowOptions() { NotAvailableYet(); }
void ShowBrowsPics() { NotAvailableYet(); }

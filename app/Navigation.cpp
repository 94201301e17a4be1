#include "app/Navigation.h"
#include "app/admin.h"

// Until the menu exists, leaving the intro ends the program cleanly.
void ShowMenu() { EndProgram(); }

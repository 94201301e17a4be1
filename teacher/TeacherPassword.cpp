#include "teacher/TeacherPassword.h"
#include "formats/Globals.h"
#include "teacher/PasswordHash.h"
#include "teacher/frmPassword.h"

bool CheckTeacherPassword()
{
    if (!Options.UsePassword) return true;
    frmPassword::Ask();
    return StoredPasswordMatches(Options.Password, TypedPassword);
}

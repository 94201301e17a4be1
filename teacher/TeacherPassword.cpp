/*
 * Gates the teacher's screens by asking through PasswordScreen and comparing with
 * Options.Password.
 */
#include "teacher/TeacherPassword.h"
#include "formats/Globals.h"
#include "teacher/PasswordHash.h"
#include "teacher/PasswordScreen.h"

bool CheckTeacherPassword()
{
    if (!Options.UsePassword) return true;
    PasswordScreen::Ask();
    return StoredPasswordMatches(Options.Password, TypedPassword);
}

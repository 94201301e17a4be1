#pragma once
// The teacher password gate in front of the options screen and the picture organiser.

// True means go on: at once when the password is not in use; otherwise only when the
// password typed on PasswordScreen (shown modally, made anew for each question) matches the
// stored one (StoredPasswordMatches), letter case ignored. A wrong password, Cancel or a
// window closed any other way gives false, and no message.
bool CheckTeacherPassword();

// Prints the stored form of the installation's default teacher password, taken from
// the environment (FABLEWICK_DEFAULT_PASSWORD) or else from the first line of input.
#include "teacher/PasswordHash.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main()
{
    std::string password;
    if (const char* env = std::getenv("FABLEWICK_DEFAULT_PASSWORD")) {
        password = env;
    } else {
        std::getline(std::cin, password);
    }
    const QString stored = MakeStoredPassword(QString::fromStdString(password));
    if (stored.isEmpty()) return 1;
    std::cout << stored.toStdString() << '\n';
    return 0;
}

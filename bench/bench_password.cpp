// How long a teacher waits for the password check, for a range of PBKDF2 iteration
// counts. Prints one line per count: iterations, milliseconds per check.
#include "teacher/PasswordHash.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

int main()
{
    std::printf("iterations  ms-per-check (median of 5)\n");
    for (int iterations : {10000, 100000, 310000, 600000, 1000000}) {
        const QString stored = MakeStoredPassword(QStringLiteral("Owl"), iterations);
        qint64 times[5];
        for (qint64& t : times) {
            QElapsedTimer clock;
            clock.start();
            const bool ok = StoredPasswordMatches(stored, QStringLiteral("owl"));
            t = clock.nsecsElapsed();
            if (!ok) return 1;
        }
        std::sort(std::begin(times), std::end(times));
        std::printf("%10d  %8.1f\n", iterations, double(times[2]) / 1e6);
    }
    return 0;
}

// Runs one of the program's checks in a process of its own, so that a test can run it
// as another user. Prints the answer, then each message the program would have shown.
//   fwprobe oktowrite PATH [quiet]
#include "app/modFiling.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;
    MessageRecorder messages;
    QString answer;
    if (args[1] == QLatin1String("oktowrite")) {
        answer = OkToWrite(args[2], args.size() > 3 && args[3] == QLatin1String("quiet")) ? "true" : "false";
    } else {
        return 2;
    }
    std::printf("%s\n", qPrintable(answer));
    for (const auto& m : messages.shown) std::printf("%s|%s\n", qPrintable(m.title), qPrintable(m.text));
    return 0;
}

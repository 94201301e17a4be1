#pragma once
// The main of a test program that also serves as a child of its own tests: run with
// "--step" first, it does one step (given the arguments) and answers on its standard
// output, with Qt's own messages kept out of the answer; otherwise it runs the tests.
#include <QApplication>
#include <QtTest>

template <class Test>
int TestOrStepMain(int argc, char* argv[], int (*runStep)(const QStringList& arguments))
{
    const bool step = argc > 1 && qstrcmp(argv[1], "--step") == 0;
    if (step) qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});   // answers only
    QApplication app(argc, argv);
    if (step) return runStep(app.arguments());
    Test test;
    return QTest::qExec(&test, argc, argv);
}

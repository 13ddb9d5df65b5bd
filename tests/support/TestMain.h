#pragma once

#include "TApplication.h"

#include <QTest>

// Like QTEST_MAIN, but Qt is started the way the program starts it; the
// test's own arguments are left to QTest.
#define FORMKIT_TEST_MAIN(TestClass)                                                                                   \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        TApplication Instance(argc, argv);                                                                             \
        Instance.LeaveOtherArguments();                                                                                \
        Application->Initialize();                                                                                     \
        TestClass Test;                                                                                                \
        return QTest::qExec(&Test, argc, argv);                                                                        \
    }

// The same, with the event loop on Dispatcher, a QAbstractEventDispatcher,
// which Qt takes over.
#define FORMKIT_TEST_MAIN_ON(TestClass, Dispatcher)                                                                    \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QCoreApplication::setEventDispatcher(new Dispatcher);                                                          \
        TApplication Instance(argc, argv);                                                                             \
        Instance.LeaveOtherArguments();                                                                                \
        Application->Initialize();                                                                                     \
        TestClass Test;                                                                                                \
        return QTest::qExec(&Test, argc, argv);                                                                        \
    }

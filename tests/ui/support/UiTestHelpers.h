#pragma once
// The end-of-case window check every UI test uses, header-only so that a test uses it whether or
// not it links the core fixture; with it the one wait, KestrelTest::WaitFor (TestSupport.h).
//
// Threads: GUI thread.

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace KestrelUiTest {
// The top-level windows by class and object name, after the pending deferred deletes ran.
inline QStringList WindowsLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        const QString name = widget->objectName();
        left << QString::fromLatin1(widget->metaObject()->className()) +
                    (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
    }
    return left;
}

// The end of a case: a failure naming each window that outlived it; they are deleted, so the next
// case starts without them.
inline void ExpectNoWindowsLeft()
{
    const QStringList left = WindowsLeft();
    EXPECT_TRUE(left.isEmpty()) << "windows outlived the case: " << left.join(QStringLiteral(", ")).toStdString();
    // A window may own another top-level one: each is deleted only while it is still there.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        windows << widget;
    }
    for (const QPointer<QWidget>& window : windows)
    {
        delete window.data();
    }
}
}  // namespace KestrelUiTest

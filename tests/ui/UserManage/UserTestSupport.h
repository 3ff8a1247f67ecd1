#pragma once
// Shared pieces of the user administration tests: the core with its super user "admin" (the demo
// devices unless a case asks for none), the shared item models, the facade reporting into a
// recorded event list, typing into widgets, and the operation log rows written.
// Nothing may outlive a case: windows, notices, tips, answer providers, models.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "BusinessInterfaceMgr.h"
#include "DialogTestSupport.h"
#include "RecordingEventList.h"
#include "UiCoreFixture.h"
#include "User.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace UserTest {
class UserFixture : public KestrelUiTest::CCoreTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    KestrelUiTest::CCoreOptions Options() const override;
    // False: the core starts with no device (so no camera).
    virtual bool WithDevices() const { return true; }

    // A user of level 1 or 2 with the given password; null when refused.
    Kestrel::CUser* AddUser(const std::string& name, int level, const std::string& password = "Pass12345");
    Kestrel::CUser* User(const std::string& name) const;
    // Logs in as the user (the super user when the name is "admin").
    void LoginAs(const std::string& name, const std::string& password = "Pass12345");
    // Operation log rows of the type written so far (after the log worker settled).
    int OperationRowsOfType(int type);
    void HideNotice();

public:
    // The text of the bottom-right notice shown last; empty when none is shown.
    static QString NoticeText();
    // The text of the visible tool tip; empty when none is shown.
    static QString TipText();

protected:
    std::unique_ptr<CBusinessInterfaceMgr> m_facade;
    KestrelUiTest::CRecordingEventList m_events;
};

// A fixture without devices.
class UserFixtureNoDevices : public UserFixture
{
protected:
    bool WithDevices() const override { return false; }
};

// Types the text into the widget as key presses (any characters).
void Type(QWidget* widget, const QString& text);
// Selects all of the line edit's text and types the new one.
void Retype(QWidget* widget, const QString& text);

using KestrelUiTest::ModalAnswer;
}  // namespace UserTest

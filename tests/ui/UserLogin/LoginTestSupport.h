#pragma once
// Shared pieces of the login tests: the core with its super user (no devices), pages that record
// what the login dialog tells them, typing into the dialog, and the system log rows written.

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

#include "BaseFrame.h"
#include "LogDataProcess.h"
#include "PageShell.h"
#include "UiCoreFixture.h"
#include "User.h"

class CUserLoginDialog;

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace LoginTest {
// The page store of the shell, as far as the login dialog walks it: pages in build order.
class CFakePageStore : public qKestrel::IPageStore
{
public:
    int TakeWindowNumber() override { return 0; }
    CBaseFrame* CreatViewByType(int) override { return nullptr; }
    CBaseFrame* GetViewByType(int) override { return nullptr; }
    QString GetTabIconByType(int) override { return QString(); }
    QString GetTabNameByType(int) override { return QString(); }
    int GetRealMainViewType() override { return 2; }
    void ShowView(int) override {}
    void StoreView(CBaseFrame* page) override
    {
        if (!m_pages.contains(page))
        {
            m_pages.append(page);
        }
    }
    void RemoveViewByType(CBaseFrame* page) override { m_pages.removeAll(page); }
    QWidget* GetMainWindow() override { return nullptr; }
    QList<CBaseFrame*> GetAllViews() override { return m_pages; }

private:
    QList<CBaseFrame*> m_pages;
};

// A page that writes each call into the journal as "<page>.<call>:<current user>".
class CJournalPage : public CBaseFrame
{
    Q_OBJECT

public:
    CJournalPage(const QString& name, QStringList* journal) : m_strName(name), m_pJournal(journal) {}

    int GetType() override { return 8; }
    bool IsEnableSwitch() override { return m_bEnableSwitch; }
    void OnUpdateBeforeSwitchUser() override { Note(QStringLiteral("before")); }
    void OnUpdate() override { Note(QStringLiteral("update")); }
    void StopWorking() override
    {
        Note(QStringLiteral("stop"));
        m_bEnableSwitch = true;
    }

    bool m_bEnableSwitch = true;

private:
    void Note(const QString& call);

    QString m_strName;
    QStringList* m_pJournal;
};

// The core started with its super user "admin" (password "Admin12345") and no devices; the fake
// page store registered; every seam and window a case used reset afterwards.
class LoginFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // No user at all: the table emptied and the user manager loaded again.
    void RemoveAllUsers();
    // A user of level 1 or 2 with the given password; level 1 may be granted automatic login.
    Kestrel::CUser* AddUser(const std::string& name, int level, const std::string& password,
                            bool mayChangeAutoLogin = false);
    std::string CurrentUserName() const;
    // The user becomes the one who logged in last (a second after now, without counting a login).
    void StampLastLogin(const std::string& name);
    unsigned KeyOf(const std::string& name) const;
    void SetStoredAutoLogin(bool on);
    bool StoredAutoLogin() const;

    // System log rows written so far (after the log worker settled), as "<type>:<user name>".
    QStringList SystemRows();

    KestrelUiTest::CCoreFixture m_core;
    CFakePageStore m_store;
    QStringList m_journal;
};

// Types the text into the widget as key presses (any characters, not only those of a keyboard).
void Type(QWidget* widget, const QString& text);
// Presses Return on the widget that has the focus in the dialog (the dialog itself otherwise).
void PressReturn(CUserLoginDialog& dialog);
// The combo box's, line edit's or dialog's focus, as its object name.
QString FocusName(CUserLoginDialog& dialog);
QString TipText();
}  // namespace LoginTest

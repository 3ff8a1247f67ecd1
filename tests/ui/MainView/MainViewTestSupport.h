#pragma once
// Shared pieces of the live view layout tests: the shipped layout files installed in the test's
// program folder, custom layout files written by a test, and pages that own pop-ups.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>

#include "PopWndOwner.h"

namespace MainViewTest {
// The staged build/bin/WidgetLayout/<name>.
QString StagedLayoutFile(const char* name);
// Copies both staged layout files into <program folder>/WidgetLayout/.
void InstallLayoutFiles();
// <program folder>/WidgetLayout/CustomWidgetLayout.xml.
QString CustomFile();
QString DefaultFile();
void WriteText(const QString& path, const QByteArray& bytes);
QByteArray ReadBytes(const QString& path);

// One custom layout entry: a grid of 1 x 1 cells, `spacers` of them (the last ones) spacer cells.
std::string CustomEntry(int type, const std::string& name, int rows, int columns, int spacers = 0,
                        bool withWndSize = true);
// A custom layout file of entries.
std::string CustomDocument(const std::string& entries);

// Installs the layout files, checks at the end that no window was left behind, and resets what
// tests may change (answers of the message boxes).
class LayoutFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// The application's style sheet for the lifetime of the object, as the client runs with it.
class CScopedAppStyleSheet
{
public:
    CScopedAppStyleSheet();
    ~CScopedAppStyleSheet();
    CScopedAppStyleSheet(const CScopedAppStyleSheet&) = delete;
    CScopedAppStyleSheet& operator=(const CScopedAppStyleSheet&) = delete;
};

// A page that learns when its pop-up hid itself.
class CTestPage : public QWidget, public IPopWndOwner
{
public:
    CTestPage(OwnerKind kind, QWidget* parent = nullptr) : QWidget(parent), m_kind(kind) {}
    OwnerKind GetPopWndOwnerKind() const override { return m_kind; }
    void PopWndHided() override { ++m_nHided; }
    int Hided() const { return m_nHided; }

private:
    OwnerKind m_kind;
    int m_nHided = 0;
};
}  // namespace MainViewTest

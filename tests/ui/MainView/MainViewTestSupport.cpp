/*
 * Prepares the layout files that the layout tests work on and builds the XML of custom layouts.
 * LayoutFixture::SetUp puts fresh copies of the staged files into the program folder, so a test
 * may overwrite them without affecting the next one. A test joins the results of CustomEntry,
 * wraps them with CustomDocument and stores the text with WriteText. TearDown removes the message
 * box answers and checks for windows left open.
 */
#include "MainViewTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "../support/UiTestHelpers.h"
#include "TestSupport.h"
#include "WarningDlg.h"

namespace MainViewTest {
QString StagedLayoutFile(const char* name)
{
    return QString::fromStdString(KestrelTest::StagedDir()) + QStringLiteral("/WidgetLayout/") + QLatin1String(name);
}

QString CustomFile()
{
    return QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/WidgetLayout/CustomWidgetLayout.xml");
}

QString DefaultFile()
{
    return QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/WidgetLayout/Default.xml");
}

void InstallLayoutFiles()
{
    QDir().mkpath(QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/WidgetLayout"));
    for (const QString& target : {DefaultFile(), CustomFile()})
    {
        // QFile::copy does not overwrite an existing file, so the copy of an earlier test has to
        // go first. Removing a file that is not there does no harm.
        QFile::remove(target);
        const QString name = QFileInfo(target).fileName();
        ASSERT_TRUE(QFile::copy(StagedLayoutFile(name.toLatin1().constData()), target)) << name.toStdString();
        // The copy takes over the permissions of its source. Tests rewrite the custom file, so the
        // owner needs write access even if the staged file is read-only.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

void WriteText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The name goes in as it is, so it must be valid XML text. With 2 rows, 3 columns and 1 spacer the
// entry gets a WndSize of 5, the row stretch "1,1" and the column stretch "1,1,1".
std::string CustomEntry(int type, const std::string& name, int rows, int columns, int spacers, bool withWndSize)
{
    std::string text = "<ElementConfig><Name>" + name + "</Name><Type>" + std::to_string(type) + "</Type>";
    if (withWndSize)
    {
        text += "<WndSize>" + std::to_string(rows * columns - spacers) + "</WndSize>";
    }
    std::string rowStretch;
    for (int r = 0; r < rows; ++r)
    {
        rowStretch += r == 0 ? "1" : ",1";
    }
    std::string columnStretch;
    for (int c = 0; c < columns; ++c)
    {
        columnStretch += c == 0 ? "1" : ",1";
    }
    text +=
        "<rowstretch>" + rowStretch + "</rowstretch><columnstretch>" + columnStretch + "</columnstretch><ElementItems>";
    int id = 0;
    for (int r = 0; r < rows; ++r)
    {
        for (int c = 0; c < columns; ++c)
        {
            // Cells are counted row by row. In a 2 x 3 grid with 1 spacer only cell 5 (row 1,
            // column 2) reaches the limit of 5. The widgets take the ids 0 to 4, and a spacer has
            // id 0 without using up a number.
            const bool spacer = r * columns + c >= rows * columns - spacers;
            text += "<Element name=\"" + std::string(spacer ? "QSpacerItem" : "QWidget") + "\" id=\"" +
                    std::to_string(spacer ? 0 : id++) + "\" row=\"" + std::to_string(r) + "\" column=\"" +
                    std::to_string(c) + "\" rowSpan=\"1\" columnSpan=\"1\"/>";
        }
    }
    return text + "</ElementItems></ElementConfig>";
}

std::string CustomDocument(const std::string& entries)
{
    return "<Config>" + entries + "</Config>";
}

CScopedAppStyleSheet::CScopedAppStyleSheet()
{
    qApp->setStyleSheet(QString::fromUtf8(ReadBytes(QStringLiteral(":/qss/Kestrel.qss"))));
}

CScopedAppStyleSheet::~CScopedAppStyleSheet()
{
    qApp->setStyleSheet(QString());
}

void LayoutFixture::SetUp()
{
    InstallLayoutFiles();
}

void LayoutFixture::TearDown()
{
    CWarningDlg::SetAnswerProvider(nullptr);
    KestrelUiTest::ExpectNoWindowsLeft();
}
}  // namespace MainViewTest

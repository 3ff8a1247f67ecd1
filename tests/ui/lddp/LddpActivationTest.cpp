#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>

#include "ActiveDeviceDialog.h"
#include "ChaseDialog.h"
#include "DialogTestSupport.h"
#include "LddpDialogFixture.h"
#include "PasswordLevel.h"
#include "TableView.h"
#include "ToolTip.h"

namespace LddpTest {
namespace {
// The rows of the device roads: the demo devices but NVR-Main (an NVR road's), and the extra device.
constexpr int kDeviceRoadRows = 7;
QString Picture(QWidget* dialog, const char* bar)
{
    return dialog->findChild<QLabel*>(QLatin1String(bar))->property("levelPicture").toString();
}
}  // namespace

TEST(LddpPasswordTest, RatingTable)
{
    struct Row
    {
        const char* password;
        int level;
    };
    const Row rows[] = {{"12345678", 0},
                        {"abcdefgh", 0},
                        {"admin", 0},
                        {"nimda123", 1},
                        {"abcdefg1", 1},
                        {"ABCDEFG1", 1},
                        {"abcdEFGH", 2},
                        {"abcdefg!", 2},
                        {"Abcdefg1", 3},
                        {"Abc-defg1", 3},
                        {"Abcdefg\xc3\xa9"
                         "1",
                         0}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.password);
        EXPECT_EQ(KestrelLddp::PasswordLevel(QString::fromUtf8(row.password)), row.level);
    }
}

class CActiveDeviceDialogTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        delete CToolLabel::instance;
        QCoreApplication::processEvents();
    }
};

// A weak password and a verification that differs by letter case are refused at their fields;
// the dialog stays open and the record keeps its password; the indicator follows the typing.
TEST_F(CActiveDeviceDialogTest, RefusesWeakAndMismatchedPasswords)
{
    Kestrel::tagDeviceData record;
    CActiveDeviceDialog dialog(nullptr, &record);
    dialog.SetTitle(QStringLiteral("Activate"));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("m_pPasswordLEdit"));
    auto* verification = dialog.findChild<QLineEdit*>(QStringLiteral("m_pPasswordVerLEdit"));
    auto* level = dialog.findChild<QLabel*>(QStringLiteral("m_pLabelLevel"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("m_pLabelLevelTip"))->toolTip(),
              KestrelLddp::PasswordRuleText());

    QTest::keyClicks(password, QStringLiteral("12345678"));
    QTest::keyClicks(verification, QStringLiteral("12345678"));
    EXPECT_EQ(Picture(&dialog, "m_pLabelLevel1"), ":/images/public/lineEdit/grey.png");
    EXPECT_TRUE(level->text().isEmpty());
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(CToolTip::text(), KestrelLddp::PasswordRuleText());
    EXPECT_EQ(CToolLabel::instance->TipWidget(), password);
    EXPECT_EQ(record.UserPwd[0], '\0');

    password->clear();
    QTest::keyClicks(password, QStringLiteral("Abcdefgh12"));
    EXPECT_EQ(level->text(), "Strong");
    EXPECT_EQ(Picture(&dialog, "m_pLabelLevel3"), ":/images/public/lineEdit/green.png");
    verification->clear();
    QTest::keyClicks(verification, QStringLiteral("abcdefgh12"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(CToolTip::text(), "The password you typed do not match.");
    EXPECT_EQ(CToolLabel::instance->TipWidget(), verification);
    EXPECT_EQ(record.UserPwd[0], '\0');

    password->clear();
    QTest::keyClicks(password, QStringLiteral("abcdefg1"));
    EXPECT_EQ(level->text(), "Weak");
    EXPECT_EQ(Picture(&dialog, "m_pLabelLevel1"), ":/images/public/lineEdit/red.png");
    EXPECT_EQ(Picture(&dialog, "m_pLabelLevel2"), ":/images/public/lineEdit/grey.png");
    dialog.reject();
}

// Sixteen characters reach the record whole (no terminator of their own); a seventeenth cannot be
// typed.
TEST_F(CActiveDeviceDialogTest, SixteenCharactersReachTheRecord)
{
    Kestrel::tagDeviceData record;
    CActiveDeviceDialog dialog(nullptr, &record);
    dialog.show();
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("m_pPasswordLEdit"));
    auto* verification = dialog.findChild<QLineEdit*>(QStringLiteral("m_pPasswordVerLEdit"));
    QTest::keyClicks(password, QStringLiteral("Abcdefgh-1234567X"));
    QTest::keyClicks(verification, QStringLiteral("Abcdefgh-1234567X"));
    EXPECT_EQ(password->text(), "Abcdefgh-1234567");
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(std::string(record.UserPwd, 16), "Abcdefgh-1234567");
    EXPECT_EQ(record.UserPwd[16], '\0');
}

// Two inactive devices beside the demo ones.
class CLddpActivation : public CLddpDialogTest
{
protected:
    // One inquiry at the start: no later report refreshes a row behind the job's back.
    int InquiryPeriodMs() const override { return 600000; }
    void AddDevices(devsim::SimConfig& config) const override
    {
        devsim::SimDeviceConfig second =
            *std::find_if(config.devices.begin(), config.devices.end(),
                          [](const devsim::SimDeviceConfig& d) { return d.name == "IPC-New"; });
        second.name = "IPC-New2";
        second.serial = "KX-IPC2120-0008";
        config.devices.push_back(second);
    }
};

// Selecting inactive rows enables Activate and disables Modify and Comeback; an active row in the
// selection disables Activate.
TEST_F(CLddpActivation, ActivateFollowsTheSelection)
{
    auto dialog = Open(QtLddp::FILTER_DEVICE);
    ASSERT_TRUE(WaitRows(*dialog, kDeviceRoadRows));
    auto* activate = dialog->findChild<QPushButton*>(QStringLiteral("m_pBtnActive2"));
    auto* modify = dialog->findChild<QPushButton*>(QStringLiteral("pushButtonModifyNetwork"));
    auto* comeback = dialog->findChild<QPushButton*>(QStringLiteral("pushButtonModifyPassword"));
    ClickRows(*dialog, {RowOf(*dialog, "IPC-New")});
    EXPECT_TRUE(activate->isEnabled());
    EXPECT_FALSE(modify->isEnabled());
    EXPECT_FALSE(comeback->isEnabled());
    ClickRows(*dialog, {RowOf(*dialog, "IPC-New"), RowOf(*dialog, "IPC-New2")});
    EXPECT_TRUE(activate->isEnabled());
    EXPECT_FALSE(modify->isEnabled());
    ClickRows(*dialog, {RowOf(*dialog, "IPC-New"), RowOf(*dialog, "IPC-New2"), RowOf(*dialog, "IPC-Gate")});
    EXPECT_FALSE(activate->isEnabled());
    ClickRows(*dialog, {RowOf(*dialog, "IPC-Gate")});
    EXPECT_FALSE(activate->isEnabled());
    EXPECT_TRUE(modify->isEnabled());
    EXPECT_TRUE(comeback->isEnabled());
}

// On the NVR roads no row shows an activation state: a data change leaves the panel usable.
TEST_F(CLddpActivation, NvrRoadKeepsThePanelUsable)
{
    auto dialog = Open(QtLddp::FILTER_ALL);
    ASSERT_TRUE(WaitRows(*dialog, kDeviceRoadRows + 1)) << "every device, NVR-Main too";
    ClickRows(*dialog, {RowOf(*dialog, "IPC-Gate")});
    auto* modify = dialog->findChild<QPushButton*>(QStringLiteral("pushButtonModifyNetwork"));
    ASSERT_TRUE(modify->isEnabled());
    dialog->Model()->item(0, QtLddpItemModel::COLUMN_START_TIME)->setText(QStringLiteral("changed"));
    EXPECT_TRUE(modify->isEnabled());
    EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("pushButtonModifyPassword"))->isEnabled());
}

// Activate with a strong password: the job holds the inactive devices of the selection; each
// result goes to the row of its device's serial number, even after the rows moved while the busy
// box ran; the devices then take a login with the new password.
TEST_F(CLddpActivation, ActivatesTheSelectedInactiveDevices)
{
    auto dialog = Open(QtLddp::FILTER_DEVICE);
    ASSERT_TRUE(WaitRows(*dialog, kDeviceRoadRows));
    ASSERT_FALSE(Login("IPC-New", "Kx-Activate1"));
    const QString newSerial = QString::fromStdString(Serial("IPC-New"));

    // Once the busy box shows, the rows are sorted so that the activated device's row moves.
    struct MoveRows : QObject
    {
        QtLddp* dialog;
        QString serial;
        bool moved = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && qobject_cast<ChaseDialog*>(watched) && !moved)
            {
                const int before = RowOfSerial(*dialog, serial);
                dialog->Model()->sort(QtLddpItemModel::COLUMN_SERIAL, Qt::DescendingOrder);
                if (RowOfSerial(*dialog, serial) == before)
                {
                    dialog->Model()->sort(QtLddpItemModel::COLUMN_SERIAL, Qt::AscendingOrder);
                }
                moved = RowOfSerial(*dialog, serial) != before;
            }
            return false;
        }
    } mover;
    mover.dialog = dialog.get();
    mover.serial = newSerial;
    qApp->installEventFilter(&mover);

    ClickRows(*dialog, {RowOf(*dialog, "IPC-New")});
    KestrelUiTest::ModalAnswer answer([](QWidget* modal) {
        auto* activation = qobject_cast<CActiveDeviceDialog*>(modal);
        ASSERT_NE(activation, nullptr);
        EXPECT_EQ(activation->GetTitle(), "Activate");
        EXPECT_EQ(activation->GetConfirmBtn()->text(), "OK");
        QTest::keyClicks(activation->findChild<QLineEdit*>(QStringLiteral("m_pPasswordLEdit")),
                         QStringLiteral("Kx-Activate1"));
        QTest::keyClicks(activation->findChild<QLineEdit*>(QStringLiteral("m_pPasswordVerLEdit")),
                         QStringLiteral("Kx-Activate1"));
        QTest::keyClick(activation, Qt::Key_Return);
    });
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("m_pBtnActive2")), Qt::LeftButton);
    qApp->removeEventFilter(&mover);
    ASSERT_TRUE(answer.Answered());
    EXPECT_TRUE(mover.moved);
    EXPECT_EQ(DialogTest::CountWindows<ChaseDialog>(), 0);

    const int row = RowOfSerial(*dialog, newSerial);
    EXPECT_EQ(Cell(*dialog, row, QtLddpItemModel::COLUMN_SAFE_STATUS), "Active");
    EXPECT_TRUE(Active(*dialog, row));
    const int other = RowOf(*dialog, "IPC-New2");
    EXPECT_EQ(Cell(*dialog, other, QtLddpItemModel::COLUMN_SAFE_STATUS), "Inactive") << "no result went to another row";
    EXPECT_EQ(Notice(), "127.0.0.1The device is activated.");
    EXPECT_TRUE(Login("IPC-New", "Kx-Activate1"));
    EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("m_pBtnActive2"))->isEnabled())
        << "a selection of the activated device leaves Activate off";
}

// A device that refuses (already active through another road) gets its own failure notice with
// the library's number.
TEST_F(CLddpActivation, FailureNamesTheLibrarysNumber)
{
    auto dialog = Open(QtLddp::FILTER_DEVICE);
    ASSERT_TRUE(WaitRows(*dialog, kDeviceRoadRows));
    ClickRows(*dialog, {RowOf(*dialog, "IPC-New2")});
    ASSERT_TRUE(m_core.Sim().SetActive("IPC-New2", true));
    KestrelUiTest::ModalAnswer answer([](QWidget* modal) {
        QTest::keyClicks(modal->findChild<QLineEdit*>(QStringLiteral("m_pPasswordLEdit")),
                         QStringLiteral("Kx-Activate2"));
        QTest::keyClicks(modal->findChild<QLineEdit*>(QStringLiteral("m_pPasswordVerLEdit")),
                         QStringLiteral("Kx-Activate2"));
        QTest::keyClick(modal, Qt::Key_Return);
    });
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("m_pBtnActive2")), Qt::LeftButton);
    EXPECT_EQ(Notice(), QStringLiteral("127.0.0.1Operate failed!(%1)").arg(LDDP_ALREADY_ACTIVE));
    EXPECT_EQ(Cell(*dialog, RowOf(*dialog, "IPC-New2"), QtLddpItemModel::COLUMN_SAFE_STATUS), "Inactive");
}
}  // namespace LddpTest

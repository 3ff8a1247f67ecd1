#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>

#include "DialogTestSupport.h"
#include "KXLddp.h"
#include "LddpComebackDlg.h"
#include "LddpDialogFixture.h"
#include "LddpRules.h"
#include "PasswordLevel.h"
#include "SimResetKey.h"
#include "TestSupport.h"
#include "ToolTip.h"

namespace LddpTest {
TEST(LddpResetRulesTest, ExportNameAndKeyFileLength)
{
    EXPECT_EQ(KestrelLddp::ExportFileName("key"), "key.xml");
    EXPECT_EQ(KestrelLddp::ExportFileName("key.xml"), "key.xml");
    EXPECT_EQ(KestrelLddp::ExportFileName("key.XML"), "key.XML.xml") << "the test is case-sensitive";
    struct Row
    {
        uint32_t length;
        bool ok;
    };
    for (const Row& row : {Row{0, true}, Row{256, true}, Row{257, false}, Row{300, false}})
    {
        SCOPED_TRACE(row.length);
        tagLDDP_KEY_FILE file;
        memset(&file, 'k', sizeof(file));
        file.dwLength = row.length;
        QByteArray content("unchanged");
        EXPECT_EQ(KestrelLddp::KeyFileContent(file, &content), row.ok);
        EXPECT_EQ(content, row.ok ? QByteArray(static_cast<int>(row.length), 'k') : QByteArray("unchanged"));
    }
    tagLDDP_RESET_PARAM param;
    EXPECT_TRUE(KestrelLddp::BuildResetParam(QByteArray(259, 'p'), "Abcdefg1", &param));
    EXPECT_EQ(param.szFilePath[258], 'p');
    EXPECT_EQ(param.szFilePath[259], '\0');
    EXPECT_STREQ(param.szPassword, "Abcdefg1");
    EXPECT_FALSE(KestrelLddp::BuildResetParam(QByteArray(260, 'p'), QByteArray(), &param));
}

class CLddpComeback : public CLddpDialogTest
{
protected:
    void SetUp() override
    {
        CLddpDialogTest::SetUp();
        m_dir = KestrelTest::ProgramDir() + "/keys/";
        QDir().mkpath(QString::fromStdString(m_dir));
        // Discovery runs as in the dialog, so the library knows the devices' responders.
        m_dialog = Open(QtLddp::FILTER_DEVICE);
        // The demo devices but NVR-Main, an NVR road's device.
        ASSERT_TRUE(WaitRows(*m_dialog, 6));
    }
    void TearDown() override
    {
        m_dialog.reset();
        CLddpDialogTest::TearDown();
    }

    UiLDDP_DEVICE_INFO RecordOf(const std::string& device)
    {
        UiLDDP_DEVICE_INFO record;
        memset(&record, 0, sizeof(record));
        EXPECT_TRUE(m_dialog->GetLddpDeviceInfo(record, QString::fromStdString(Serial(device))));
        return record;
    }
    // Answers the file dialogs: export to exportName, import answerPath (empty: cancelled).
    void AnswerFiles(const QString& exportName, const QString& answerPath)
    {
        CLddpComebackDlg::SetFileDialogFunction([=](const CLddpComebackDlg::FileRequest& request) {
            EXPECT_EQ(request.directory, ".");
            if (request.mode == QFileDialog::AnyFile)
            {
                EXPECT_EQ(request.title, "Export File");
                EXPECT_EQ(request.filter, ".xml");
                return exportName;
            }
            EXPECT_EQ(request.title, "Import File");
            return answerPath;
        });
    }
    // Exports the device's key file through the dialog and writes the emulator's answer to it.
    QString ExportAndAnswer(CLddpComebackDlg& dialog, const std::string& device, bool right = true)
    {
        const QString keyFile = QString::fromStdString(m_dir + device);
        AnswerFiles(keyFile, QString());
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_pBtnExport")), Qt::LeftButton);
        EXPECT_EQ(Notice(), "Export completed.");
        QFile written(keyFile + ".xml");
        EXPECT_TRUE(written.open(QIODevice::ReadOnly));
        const std::string text = written.readAll().toStdString();
        EXPECT_NE(text.find("<KeyFile>"), std::string::npos);
        const std::string secret = right ? m_core.Sim().DeviceConfig(device)->resetSecret : std::string("wrong secret");
        const QString answer = QString::fromStdString(m_dir + device + "-answer.xml");
        QFile out(answer);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(devsim::MakeAnswerFile(secret, text)));
        out.close();
        AnswerFiles(QString(), answer);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_pBtnImport")), Qt::LeftButton);
        EXPECT_EQ(Notice(), "Importing succeeded.");
        EXPECT_EQ(dialog.ImportedPath(), answer);
        return answer;
    }
    // Shown and active, so that its keys reach it rather than the discovery dialog's.
    static void Show(QWidget& dialog)
    {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    static void Type(CLddpComebackDlg& dialog, const char* field, const QString& text)
    {
        auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(field));
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<QtLddp> m_dialog;
    std::string m_dir;
};

// The ability bits choose the method, its rows and the dialog's width.
TEST_F(CLddpComeback, MethodBySizeAndAbilityBits)
{
    struct Row
    {
        uint8_t flags;
        KestrelLddp::ResetMethod method;
        bool files;
        bool code;
        bool password;
    };
    const Row rows[] = {{0x60, KestrelLddp::ResetMethod::NewPassword, true, false, true},
                        {0x40, KestrelLddp::ResetMethod::NewPassword, true, false, true},
                        {0x20, KestrelLddp::ResetMethod::KeyFile, true, false, false},
                        {0x00, KestrelLddp::ResetMethod::SecurityCode, false, true, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.flags);
        UiLDDP_DEVICE_INFO record = Record("KX-A", "127.0.0.1", 8000);
        record.byAbilityFlags = row.flags;
        CLddpComebackDlg dialog(nullptr, &record);
        Show(dialog);
        EXPECT_EQ(dialog.Method(), row.method);
        EXPECT_EQ(dialog.GetTitle(), "Comeback");
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("m_pBtnExport"))->isVisible(), row.files);
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("m_pBtnImport"))->isVisible(), row.files);
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("m_pLineEditPasswordComeback"))->isVisible(), row.code);
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("m_pPasswordLEdit"))->isVisible(), row.password);
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("m_pPasswordVerLEdit"))->isVisible(), row.password);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("m_pLabelLevelTip"))->isVisible(), row.password);
        if (row.method != KestrelLddp::ResetMethod::NewPassword)
        {
            EXPECT_EQ(dialog.width(), 413);
            EXPECT_GE(dialog.height(), row.files ? 180 : 100);
        }
        dialog.reject();
    }
}

// An empty security code makes no call and keeps the dialog; the right code restores the default
// password, which the device then takes for a login.
TEST_F(CLddpComeback, SecurityCodeReset)
{
    UiLDDP_DEVICE_INFO record = RecordOf("DVR-Lobby");
    ASSERT_EQ(record.byAbilityFlags, 0);
    {
        CLddpComebackDlg dialog(nullptr, &record);
        Show(dialog);
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(CToolTip::text(), "Password cannot be empty.");
        EXPECT_TRUE(Notice().isEmpty()) << "no call";
        Type(dialog, "m_pLineEditPasswordComeback", QStringLiteral("KX-WRONG"));
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_EQ(Notice(), QStringLiteral("Restore default password failed!(%1)").arg(LDDP_WRONG_CODE));
        EXPECT_FALSE(dialog.isVisible()) << "the dialog closes after the call";
    }
    CLddpComebackDlg dialog(nullptr, &record);
    Show(dialog);
    Type(dialog, "m_pLineEditPasswordComeback",
         QString::fromStdString(m_core.Sim().DeviceConfig("DVR-Lobby")->securityCode));
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(Notice(), "Restore default password succeed.");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Login("DVR-Lobby", m_core.Sim().DeviceConfig("DVR-Lobby")->defaultPassword.c_str()));
}

// The key-file reset: export (".xml" appended), answer, import, confirm; the default password
// comes back.
TEST_F(CLddpComeback, KeyFileReset)
{
    UiLDDP_DEVICE_INFO record = RecordOf("IPC-Gate");
    ASSERT_EQ(record.byAbilityFlags, 0x20);
    CLddpComebackDlg dialog(nullptr, &record);
    Show(dialog);
    ExportAndAnswer(dialog, "IPC-Gate");
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    EXPECT_EQ(Notice(), "Restore default password succeed.");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Login("IPC-Gate", m_core.Sim().DeviceConfig("IPC-Gate")->defaultPassword.c_str()));
}

// The new-password reset: the strength rule first, then the device takes the new password; a
// wrong answer file fails with the library's number and closes the dialog.
TEST_F(CLddpComeback, NewPasswordReset)
{
    UiLDDP_DEVICE_INFO record = RecordOf("IPC-Yard-PTZ");
    ASSERT_EQ(record.byAbilityFlags, 0x60);
    {
        CLddpComebackDlg dialog(nullptr, &record);
        Show(dialog);
        ExportAndAnswer(dialog, "IPC-Yard-PTZ", false);
        Type(dialog, "m_pPasswordLEdit", QStringLiteral("12345678"));
        Type(dialog, "m_pPasswordVerLEdit", QStringLiteral("12345678"));
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(CToolTip::text(), KestrelLddp::PasswordRuleText());
        Type(dialog, "m_pPasswordLEdit", QStringLiteral("Reset-Pass1"));
        Type(dialog, "m_pPasswordVerLEdit", QStringLiteral("reset-Pass1"));
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_EQ(CToolTip::text(), "The password you typed do not match.");
        Type(dialog, "m_pPasswordVerLEdit", QStringLiteral("Reset-Pass1"));
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_EQ(Notice(), QStringLiteral("Operate failed!(%1)").arg(LDDP_WRONG_ANSWER));
        EXPECT_FALSE(dialog.isVisible());
    }
    CLddpComebackDlg dialog(nullptr, &record);
    Show(dialog);
    ExportAndAnswer(dialog, "IPC-Yard-PTZ");
    Type(dialog, "m_pPasswordLEdit", QStringLiteral("Reset-Pass1"));
    Type(dialog, "m_pPasswordVerLEdit", QStringLiteral("Reset-Pass1"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(Notice(), "The password is reset.");
    EXPECT_TRUE(Login("IPC-Yard-PTZ", "Reset-Pass1"));
}

// A path that does not fit the reset block is refused with a message; a cancelled import forgets
// the earlier one; an export name ending in ".XML" gets ".xml" appended.
TEST_F(CLddpComeback, ImportPathAndExportName)
{
    UiLDDP_DEVICE_INFO record = RecordOf("IPC-Gate");
    CLddpComebackDlg dialog(nullptr, &record);
    Show(dialog);
    auto* import = dialog.findChild<QPushButton*>(QStringLiteral("m_pBtnImport"));
    AnswerFiles(QString(), QStringLiteral("/tmp/answer.xml"));
    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_EQ(dialog.ImportedPath(), "/tmp/answer.xml");
    AnswerFiles(QString(), QString());
    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_TRUE(dialog.ImportedPath().isEmpty());
    AnswerFiles(QString(), QStringLiteral("/tmp/") + QString(254, QLatin1Char('a')));
    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_EQ(dialog.ImportedPath(), QStringLiteral("/tmp/") + QString(254, QLatin1Char('a'))) << "259 bytes fit";
    AnswerFiles(QString(), QStringLiteral("/tmp/") + QString(255, QLatin1Char('b')));
    QTest::mouseClick(import, Qt::LeftButton);
    EXPECT_TRUE(dialog.ImportedPath().isEmpty()) << "260 bytes do not";
    EXPECT_EQ(Notice(), "The file path is too long. Choose a file whose path is shorter than 260 bytes.");

    const QString upper = QString::fromStdString(m_dir + "gate.XML");
    AnswerFiles(upper, QString());
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_pBtnExport")), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(upper + ".xml"));
    EXPECT_FALSE(QFile::exists(upper));
    AnswerFiles(QString::fromStdString(m_dir + "missing/key"), QString());
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_pBtnExport")), Qt::LeftButton);
    EXPECT_EQ(Notice(), "Export failed.") << "a file that cannot be opened, without a number";
    dialog.reject();
}
}  // namespace LddpTest

/*
 * Builds the panel for one login and moves data between its widgets and the device SDK. Reload
 * fetches the device block and the clock and turns them into label texts through the formatting
 * functions; Save converts the edited name, puts it into a freshly read block and writes that
 * block back. The constructor only builds the form, so Reload has to run before the fields show
 * anything of the device. The frame function kept here is consulted by the code that opens panels.
 */
#include "RemoteConfigPanel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>
#include <iconv.h>
#include <string>

#include "KXNetSDK.h"

namespace RemCfg {
namespace {
// Devices keep their texts in GB2312. False when the text does not convert.
bool Convert(const char* to, const char* from, const std::string& text, std::string& out)
{
    // Converts the whole text in one iconv call. An unsupported pair of encodings, an unknown
    // character or a sequence cut off at the end makes it fail, and after a failed conversion the
    // output is empty. Empty input succeeds with empty output, so callers that need text must test
    // for that themselves.
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
    {
        return false;
    }
    // Four output bytes per input byte leave ample room: a two-byte GB2312 character needs three
    // bytes in UTF-8.
    out.assign(text.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* cursor = &out[0];
    size_t outLeft = out.size();
    const bool ok = iconv(converter, &in, &inLeft, &cursor, &outLeft) != static_cast<size_t>(-1);
    iconv_close(converter);
    // iconv lowers outLeft by what it writes, so size minus outLeft is the length produced. Six
    // bytes written into a 20-byte buffer leave 14, and 20 - 14 = 6.
    out.resize(ok ? out.size() - outLeft : 0);
    return ok;
}

QString SdkErrorText(const QString& what, uint32_t error)
{
    return QStringLiteral("%1 (error %2).").arg(what).arg(error);
}
}  // namespace

namespace {
// The function-local static is built on first use, so a frame may be set even while other static
// objects are still being constructed. No lock guards it.
PanelFrame& Frame()
{
    static PanelFrame s_frame;
    return s_frame;
}
}  // namespace

// Takes effect for panels created afterwards; one that is already open keeps its window.
void SetPanelFrame(PanelFrame frame)
{
    Frame() = std::move(frame);
}

const PanelFrame& GetPanelFrame()
{
    return Frame();
}

QString DeviceName(const NET_KX_DEVICECFG& block)
{
    const char* field = reinterpret_cast<const char*>(block.sDVRName);
    // The name may fill the whole field without a closing zero, so the length is bounded by the
    // field size.
    const std::string bytes(field, strnlen(field, sizeof(block.sDVRName)));
    std::string text;
    // Bytes that are not valid GB2312 are shown one character per byte as Latin-1, so the field
    // still shows something.
    return Convert("UTF-8", "GB2312", bytes, text) ? QString::fromStdString(text) : QString::fromLatin1(bytes);
}

// The version holds major in the high and minor in the low 16 bits; the date holds year, month and
// day in one byte each. 0x00040001 with 0x00150C03 gives "V4.1 build 211203", the date parts being
// padded to two digits.
QString SoftwareVersion(const NET_KX_DEVICECFG& block)
{
    const uint32_t date = block.dwSoftwareBuildDate;
    return QStringLiteral("V%1.%2 build %3%4%5")
        .arg(block.dwSoftwareVersion >> 16)
        .arg(block.dwSoftwareVersion & 0xFFFF)
        .arg((date >> 16) & 0xFF, 2, 10, QLatin1Char('0'))
        .arg((date >> 8) & 0xFF, 2, 10, QLatin1Char('0'))
        .arg(date & 0xFF, 2, 10, QLatin1Char('0'));
}

// Pads with zeros and checks no ranges: year 2024, month 3, day 7, 09:05:00 gives "2024-03-07
// 09:05:00".
QString ClockText(const NET_KX_TIME& time)
{
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(time.dwYear, 4, 10, QLatin1Char('0'))
        .arg(time.dwMonth, 2, 10, QLatin1Char('0'))
        .arg(time.dwDay, 2, 10, QLatin1Char('0'))
        .arg(time.dwHour, 2, 10, QLatin1Char('0'))
        .arg(time.dwMinute, 2, 10, QLatin1Char('0'))
        .arg(time.dwSecond, 2, 10, QLatin1Char('0'));
}

CRemoteConfigPanel::CRemoteConfigPanel(int32_t userId, const QString& userName, QWidget* parent)
    : QDialog(parent),
      m_userId(userId),
      m_pNameEdit(new QLineEdit(this)),
      m_pSerialLabel(new QLabel(this)),
      m_pVersionLabel(new QLabel(this)),
      m_pChannelsLabel(new QLabel(this)),
      m_pAlarmsLabel(new QLabel(this)),
      m_pDisksLabel(new QLabel(this)),
      m_pTimeLabel(new QLabel(this)),
      m_pStatusLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("RemoteConfigPanel"));
    // Closing destroys the panel instead of hiding it. Holders need a QPointer, which then turns
    // null, as the panel map in RemoteConfig.cpp uses.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Remote Configuration"));
    m_pNameEdit->setObjectName(QStringLiteral("m_pNameEdit"));
    m_pSerialLabel->setObjectName(QStringLiteral("m_pSerialLabel"));
    m_pVersionLabel->setObjectName(QStringLiteral("m_pVersionLabel"));
    m_pChannelsLabel->setObjectName(QStringLiteral("m_pChannelsLabel"));
    m_pAlarmsLabel->setObjectName(QStringLiteral("m_pAlarmsLabel"));
    m_pDisksLabel->setObjectName(QStringLiteral("m_pDisksLabel"));
    m_pTimeLabel->setObjectName(QStringLiteral("m_pTimeLabel"));
    m_pStatusLabel->setObjectName(QStringLiteral("m_pStatusLabel"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("User:"), new QLabel(userName, this));
    form->addRow(QStringLiteral("Device name:"), m_pNameEdit);
    form->addRow(QStringLiteral("Serial number:"), m_pSerialLabel);
    form->addRow(QStringLiteral("Software version:"), m_pVersionLabel);
    form->addRow(QStringLiteral("Channels:"), m_pChannelsLabel);
    form->addRow(QStringLiteral("Alarm inputs / outputs:"), m_pAlarmsLabel);
    form->addRow(QStringLiteral("Disks:"), m_pDisksLabel);
    form->addRow(QStringLiteral("Device time:"), m_pTimeLabel);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::ApplyRole);
    QPushButton* refresh = buttons->addButton(QStringLiteral("Refresh"), QDialogButtonBox::ResetRole);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    save->setObjectName(QStringLiteral("m_pSaveBtn"));
    refresh->setObjectName(QStringLiteral("m_pRefreshBtn"));
    close->setObjectName(QStringLiteral("m_pCloseBtn"));
    connect(save, &QPushButton::clicked, this, &CRemoteConfigPanel::Save);
    // Reload runs before m_sdkError is read, so the text carries the error of this very attempt.
    // Success clears the status line.
    connect(refresh, &QPushButton::clicked, this,
            [this] { ShowStatus(Reload() ? QString() : SdkErrorText(QStringLiteral("Reading failed"), m_sdkError)); });
    // The window that holds the panel closes (the panel itself when it is its own window).
    connect(close, &QPushButton::clicked, this, [this] { window()->close(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pStatusLabel);
    layout->addWidget(buttons);
}

bool CRemoteConfigPanel::Reload()
{
    NET_KX_DEVICECFG block{};
    uint32_t returned = 0;
    // Nothing is touched before this read succeeds: on failure the widgets keep their former texts
    // and the error is stored at once for the caller.
    if (NET_KX_GetDVRConfig(m_userId, NET_KX_GET_DEVICECFG, 0, &block, sizeof(block), &returned) == 0)
    {
        m_sdkError = NET_KX_GetLastError();
        return false;
    }
    // Replaces whatever is in the edit field, including a name typed but not yet saved.
    m_pNameEdit->setText(DeviceName(block));
    m_pSerialLabel->setText(QString::fromLatin1(
        reinterpret_cast<const char*>(block.sSerialNumber),
        int(strnlen(reinterpret_cast<const char*>(block.sSerialNumber), sizeof(block.sSerialNumber)))));
    m_pVersionLabel->setText(SoftwareVersion(block));
    m_pChannelsLabel->setText(
        QStringLiteral("%1 analog from %2, %3 IP").arg(block.byChanNum).arg(block.byStartChan).arg(block.byIPChanNum));
    m_pAlarmsLabel->setText(QStringLiteral("%1 / %2").arg(block.byAlarmInPortNum).arg(block.byAlarmOutPortNum));
    m_pDisksLabel->setText(QString::number(block.byDiskNum));

    NET_KX_TIME clock{};
    // The clock is optional: when it cannot be read its label goes blank and Reload still returns
    // true.
    const bool clockRead = NET_KX_GetDVRConfig(m_userId, NET_KX_GET_TIMECFG, 0, &clock, sizeof(clock), &returned) != 0;
    m_pTimeLabel->setText(clockRead ? ClockText(clock) : QString());
    return true;
}

void CRemoteConfigPanel::Save()
{
    NET_KX_DEVICECFG block{};
    std::string name;
    // The name is converted and measured before the device is contacted, so a bad name costs no
    // request.
    if (!Convert("GB2312", "UTF-8", m_pNameEdit->text().toStdString(), name))
    {
        ShowStatus(QStringLiteral("The device cannot keep these characters."));
        return;
    }
    // The limit counts GB2312 bytes, not characters; a Chinese character takes two. It also keeps
    // the memcpy below inside the field. A name of exactly the field size is allowed and has no
    // closing zero.
    if (name.empty() || name.size() > sizeof(block.sDVRName))
    {
        ShowStatus(QStringLiteral("The name must have 1 to %1 bytes on the device.").arg(sizeof(block.sDVRName)));
        return;
    }
    uint32_t returned = 0;
    // The block is written back as a whole, so it is read anew here; otherwise the zeroed fields
    // would replace the device's other settings.
    if (NET_KX_GetDVRConfig(m_userId, NET_KX_GET_DEVICECFG, 0, &block, sizeof(block), &returned) == 0)
    {
        ShowStatus(SdkErrorText(QStringLiteral("Reading failed"), NET_KX_GetLastError()));
        return;
    }
    // Clearing first removes the tail of a longer old name: writing "Gate" over "Entrance" would
    // otherwise leave "Gateance".
    std::memset(block.sDVRName, 0, sizeof(block.sDVRName));
    std::memcpy(block.sDVRName, name.data(), name.size());
    if (NET_KX_SetDVRConfig(m_userId, NET_KX_SET_DEVICECFG, 0, &block, sizeof(block)) == 0)
    {
        ShowStatus(SdkErrorText(QStringLiteral("Saving failed"), NET_KX_GetLastError()));
        return;
    }
    ShowStatus(QStringLiteral("Saved."));
}

void CRemoteConfigPanel::ShowStatus(const QString& text)
{
    m_pStatusLabel->setText(text);
}
}  // namespace RemCfg

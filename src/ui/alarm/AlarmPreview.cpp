/*
 * Keeps a preview window in step with the alarm list through one number, m_nAlarmId. SetAlarmId,
 * the two step buttons and the model's SignalUpdateAlarm lead to OnUpdateState, which reads the
 * previewable rows afresh, sets the buttons and looks for the row's camera in the groups by
 * channel key. A match goes to SetStream, which checks the right, logs the end of a running
 * preview and starts the new one. m_bStarted pairs a start row in the log with one stop row,
 * written on a switch, on closing or in the destructor, whichever comes first.
 */
#include "AlarmPreview.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>
#include <vector>

#include "AlarmModel.h"
#include "GroupMgr.h"
#include "OperationLog.h"
#include "PreviewStream.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "StreamLookup.h"
#include "VideoSurface.h"

using namespace Kestrel;

namespace {
constexpr unsigned int kNoAlarm = 4294967295u;  // matches no row
constexpr int kStartPreviewLog = 200;
constexpr int kStopPreviewLog = 201;
constexpr auto kPreviewRight = static_cast<tagPermissionData::PermissionType>(1);

void WriteLog(int type, const CHandle<CStream>& entry)
{
    CHandle<CStream> stream = entry;
    g_WriteUserLog(static_cast<enum tagOperationLog::LogType>(type), stream);
}

// An index without this data converts to 0, the number OnUpdateState takes as no alarm.
unsigned int NumberOf(const QModelIndex& index)
{
    return index.data(CAlarmModel::kNumberRole).toUInt();
}

// Of the three keys the lookup fills, the channel key alone is used; a failed lookup gives -1
// whatever was written to it.
int ChannelKeyOf(const CHandle<CStream>& entry)
{
    int group = -1;
    int key = -1;
    int channel = -1;
    return GetLSHByStream(group, key, channel, entry) ? channel : -1;
}
}  // namespace

namespace KestrelUiForMac {
void Ui_CAlarmPreviewClass::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
    {
        form->setObjectName(QStringLiteral("KestrelUiForMac__CAlarmPreviewClass"));
    }
    form->resize(386, 399);
    auto* gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(14, 14, 14, 14);
    gridLayout->setVerticalSpacing(8);

    m_pPreviewFrame = new QFrame(form);
    m_pPreviewFrame->setObjectName(QStringLiteral("m_pPreviewFrame"));
    m_pPreviewFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pPreviewFrame->setMinimumSize(0, 294);
    m_pPreviewFrame->setStyleSheet(
        QStringLiteral("QFrame{border-image: url(:/images/MainView/PlayBack/play_background.png);}"));
    m_pPreviewFrame->setFrameShape(QFrame::StyledPanel);
    m_pPreviewFrame->setFrameShadow(QFrame::Raised);
    m_pPreviewFrame->setFocusPolicy(Qt::StrongFocus);
    auto* frameLayout = new QGridLayout(m_pPreviewFrame);
    // With the style's default margins a border would stay around the picture.
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_pSurface = new CVideoSurface(m_pPreviewFrame);
    m_pSurface->setObjectName(QStringLiteral("m_pSurface"));
    frameLayout->addWidget(m_pSurface);
    gridLayout->addWidget(m_pPreviewFrame, 0, 0, 1, 2);

    m_pAddrLable = new QLabel(form);
    m_pAddrLable->setObjectName(QStringLiteral("m_pAddrLable"));
    m_pAddrLable->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gridLayout->addWidget(m_pAddrLable, 1, 0);
    m_pInfoLable = new QLabel(form);
    m_pInfoLable->setObjectName(QStringLiteral("m_pInfoLable"));
    gridLayout->addWidget(m_pInfoLable, 1, 1);
    m_pTnameLable = new QLabel(form);
    m_pTnameLable->setObjectName(QStringLiteral("m_pTnameLable"));
    gridLayout->addWidget(m_pTnameLable, 2, 0);
    m_pTypeLable = new QLabel(form);
    m_pTypeLable->setObjectName(QStringLiteral("m_pTypeLable"));
    gridLayout->addWidget(m_pTypeLable, 2, 1);

    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(8);
    // Added before the buttons, the expanding spacer takes the spare width and keeps them at the
    // right edge.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto button = [form, horizontalLayout](const char* name) {
        auto* b = new QPushButton(form);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumSize(80, 0);
        horizontalLayout->addWidget(b);
        return b;
    };
    m_pPreBtn = button("m_pPreBtn");
    m_pNextBtn = button("m_pNextBtn");
    m_pExitBtn = button("m_pExitBtn");
    gridLayout->addLayout(horizontalLayout, 3, 0, 1, 2);

    // Comes last because retranslateUi dereferences the labels and buttons made above.
    retranslateUi(form);
}

// Leaves out m_pInfoLable and m_pTypeLable: their text comes from the alarm row through
// SetPreviewInfo.
void Ui_CAlarmPreviewClass::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("KestrelUiForMac::CAlarmPreviewClass", "Form"));
    m_pAddrLable->setText(QCoreApplication::translate("KestrelUiForMac::CAlarmPreviewClass", "Alarm Address:"));
    m_pTnameLable->setText(QCoreApplication::translate("KestrelUiForMac::CAlarmPreviewClass", "Alarm Type:"));
    m_pPreBtn->setText(QCoreApplication::translate("KestrelUiForMac::CAlarmPreviewClass", "previous"));
    m_pNextBtn->setText(QCoreApplication::translate("KestrelUiForMac::CAlarmPreviewClass", "Next"));
    m_pExitBtn->setText(QCoreApplication::translate("KestrelUiForMac::CAlarmPreviewClass", "Exit"));
}
}  // namespace KestrelUiForMac

CAlarmPreview::CAlarmPreview(unsigned int alarmNumber, CAlarmModel* model, QWidget* parent)
    : CBaseDialog(parent, false, true, true, false, true), m_nAlarmId(alarmNumber), m_pModel(model)
{
    setFixedSize(453, 460);
    SetShowCloseBtn(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::WindowFlags(9));
    SetTitle(tr("Preview"));
    m_form.setupUi(GetSetUpUiWidget());
    m_pPreview = std::make_unique<CPreviewStream>();
    m_form.m_pPreviewFrame->setFocus(Qt::OtherFocusReason);
    connect(m_form.m_pPreBtn, &QPushButton::clicked, this, &CAlarmPreview::OnPreBtnClicked);
    connect(m_form.m_pNextBtn, &QPushButton::clicked, this, &CAlarmPreview::OnNextBtnClicked);
    connect(m_form.m_pExitBtn, &QPushButton::clicked, this, &CBaseDialog::OnCloseBtnClicked);
    if (model != nullptr)
    {
        connect(model, &CAlarmModel::SignalUpdateAlarm, this, &CAlarmPreview::OnUpdateState);
    }
    // The first fill needs the form and m_pPreview in place, since it can run through to
    // SetStream, which uses both. Without a model it just disables the step buttons.
    OnUpdateState();
}

// After a normal close closeEvent has already cleared m_bStarted, so no second stop row is
// written. The child widgets go later, in the QWidget destructor, so the surface still exists
// while the preview is stopped here.
CAlarmPreview::~CAlarmPreview()
{
    // Deleted without closing (its panel or the program went first): the preview still ends in the log.
    if (m_bStarted)
    {
        WriteLog(kStopPreviewLog, m_pPreview->GetStream());
        m_bStarted = false;
    }
    if (m_pPreview->m_bTakeStream.load())
    {
        m_pPreview->StopPreview();
    }
}

// A null open, or a widget of another class, fails the cast and gives a new window. The window
// deletes itself on closing, so the caller must not use the returned pointer after that.
QWidget* CAlarmPreview::Open(QWidget* panel, CAlarmModel* model, unsigned int alarmNumber, QWidget* open)
{
    if (auto* shown = qobject_cast<CAlarmPreview*>(open))
    {
        shown->SetAlarmId(alarmNumber);
        return shown;
    }
    auto* preview = new CAlarmPreview(alarmNumber, model, panel);
    preview->show();
    return preview;
}

void CAlarmPreview::SetAlarmId(unsigned int alarmNumber)
{
    m_nAlarmId = alarmNumber;
    OnUpdateState();
}

void CAlarmPreview::OnUpdateState()
{
    // The QPointer turns null when the model is destroyed, so a window that outlives its model
    // ends here with both buttons off.
    if (m_pModel == nullptr || m_nAlarmId == 0)
    {
        m_form.m_pPreBtn->setEnabled(false);
        m_form.m_pNextBtn->setEnabled(false);
        m_nAlarmId = 0;
        return;
    }
    const QList<QModelIndex> rows = m_pModel->GetValidPreviewIndexs();
    if (rows.isEmpty())
    {
        m_form.m_pPreBtn->setEnabled(false);
        m_form.m_pNextBtn->setEnabled(false);
        // The number is kept, so the next SignalUpdateAlarm can still find its row.
        return;
    }
    // Rows run from the lowest number to the highest, so the ends decide. With rows 3, 7 and 9,
    // number 7 enables both buttons and 9 only "previous"; kNoAlarm, larger than them all, also
    // leaves only "previous".
    m_form.m_pPreBtn->setEnabled(NumberOf(rows.first()) < m_nAlarmId);
    m_form.m_pNextBtn->setEnabled(m_nAlarmId < NumberOf(rows.last()));

    auto shown =
        std::find_if(rows.begin(), rows.end(), [this](const QModelIndex& i) { return NumberOf(i) == m_nAlarmId; });
    if (shown == rows.end())
    {
        // The alarm has no previewable row now, for example after the list was trimmed: picture
        // and texts stay as they are.
        return;
    }
    const int channelKey = shown->data(CAlarmModel::kChannelRole).toInt();
    const QString detail = shown->data(CAlarmModel::kDetailRole).toString();
    const QString typeName = shown->data(CAlarmModel::kTypeNameRole).toString();

    std::vector<CHandle<CGroup>> groups;
    CSingleton<CGroupMgr>::Instance()->GetAllGroups(groups);
    for (const CHandle<CGroup>& group : groups)
    {
        if (group.IsEmpty())
        {
            continue;
        }
        std::vector<CHandle<CStream>> entries;
        group->GetAllStreams(entries);
        for (const CHandle<CStream>& entry : entries)
        {
            if (ChannelKeyOf(entry) == channelKey)
            {
                SetStream(entry);
                SetPreviewInfo(detail, typeName);
                // Ends the search of this group only. If a later group holds the same channel,
                // SetStream is called again and returns early when the entry equals the one being
                // taken.
                break;
            }
        }
    }
}

// Steps to the next lower number. With rows 3, 7 and 9, number 7 goes to 3, while a number not in
// the list, such as 5 or kNoAlarm, goes to the newest, 9. An empty list keeps the number.
void CAlarmPreview::OnPreBtnClicked()
{
    const QList<QModelIndex> rows = m_pModel != nullptr ? m_pModel->GetValidPreviewIndexs() : QList<QModelIndex>();
    unsigned int next = rows.isEmpty() ? m_nAlarmId : NumberOf(rows.last());
    for (int i = 0; i < rows.size(); ++i)
    {
        if (NumberOf(rows[i]) == m_nAlarmId)
        {
            // Index 0 is reachable although the button is off at the first row: rows can leave the
            // list without a signal that refreshes the buttons.
            next = i > 0 ? NumberOf(rows[i - 1]) : kNoAlarm;
            break;
        }
    }
    m_nAlarmId = next;
    OnUpdateState();
}

// The mirror of OnPreBtnClicked: with rows 3, 7 and 9, number 7 goes to 9 and an unlisted number
// goes to the oldest, 3.
void CAlarmPreview::OnNextBtnClicked()
{
    const QList<QModelIndex> rows = m_pModel != nullptr ? m_pModel->GetValidPreviewIndexs() : QList<QModelIndex>();
    unsigned int next = rows.isEmpty() ? m_nAlarmId : NumberOf(rows.first());
    // Searching from the end finds the last of equal numbers, so with rows 3, 7, 7 and 9 the step
    // from 7 leads to 9 and does not stay on 7.
    for (int i = rows.size() - 1; i >= 0; --i)
    {
        if (NumberOf(rows[i]) == m_nAlarmId)
        {
            next = i + 1 < rows.size() ? NumberOf(rows[i + 1]) : kNoAlarm;
            break;
        }
    }
    m_nAlarmId = next;
    OnUpdateState();
}

void CAlarmPreview::SetStream(const CHandle<CStream>& entry)
{
    // OnUpdateState comes here again for each previewable row added; without this test the running
    // picture would be restarted each time.
    if (m_pPreview->m_bTakeStream.load() && m_pPreview->GetStream() == entry)
    {
        return;
    }
    CHandle<CStream> stream = entry;
    // Checked before anything is stopped or logged, so a refusal leaves the current preview
    // running.
    if (!g_VerifyPrivilege(kPreviewRight, stream, this, qKestrel::SHOW_NO_PRIVILEGE_NOTICE))
    {
        return;
    }
    if (m_bStarted)
    {
        // Must precede SetParem, while GetStream still gives the camera that the stop row is
        // about.
        WriteLog(kStopPreviewLog, m_pPreview->GetStream());
        m_bStarted = false;
    }
    m_pPreview->SetParem(entry);
    // When the start fails m_bStarted stays false, so no stop row will be written for it.
    if (m_pPreview->StartPreview(m_form.m_pSurface->Handle()))
    {
        m_form.m_pSurface->SetIdleBackground(false);
        m_bStarted = true;
        WriteLog(kStartPreviewLog, entry);
    }
}

void CAlarmPreview::SetPreviewInfo(const QString& detail, const QString& typeName)
{
    m_form.m_pInfoLable->setText(detail);
    m_form.m_pInfoLable->setToolTip(detail);
    m_form.m_pTypeLable->setText(typeName);
}

void CAlarmPreview::closeEvent(QCloseEvent* event)
{
    if (m_bStarted)
    {
        WriteLog(kStopPreviewLog, m_pPreview->GetStream());
        m_bStarted = false;
    }
    // Tested apart from m_bStarted: that flag is about the log, this one about the stream itself.
    if (m_pPreview->m_bTakeStream.load())
    {
        m_pPreview->StopPreview();
    }
    CBaseDialog::closeEvent(event);
}

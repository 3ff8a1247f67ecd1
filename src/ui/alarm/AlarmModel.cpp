#include "AlarmModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <new>

#include "AlarmMgr.h"
#include "LogService.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"
#include "TextConvert.h"
#include "UiHelper.h"

using namespace Kestrel;

namespace {
const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";
const QColor kNewRowColour(255, 0, 0, 255);
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kNotationLength = 64;

enum class Sound
{
    None,
    Motion,
    VideoAbnormal,
    AlarmInput,
    DeviceAbnormal
};

Sound SoundOf(int type)
{
    switch (type)
    {
        case 0:
            return Sound::AlarmInput;
        case 1:
        case 4:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return Sound::DeviceAbnormal;
        case 2:
        case 6:
        case 9:
        case 1101:
        case 1102:
        case 1201:
        case 1202:
            return Sound::VideoAbnormal;
        case 3:
        case 901:
        case 904:
        case 1001:
            return Sound::Motion;
        default:
            return Sound::None;
    }
}

QStandardItem* NewItem(const QString& text = QString())
{
    auto* item = new QStandardItem(text);
    item->setData(QBrush(kNewRowColour), Qt::ForegroundRole);
    item->setEditable(false);
    return item;
}
}  // namespace

CAlarmInfoEvent::CAlarmInfoEvent(int type, CAlarmInfo* record) : QEvent(QEvent::Type(type)), m_pRecord(record) {}

CAlarmInfoEvent::~CAlarmInfoEvent()
{
    CAlarmInfo::Destruct(m_pRecord);
    m_pRecord = nullptr;
}

CAlarmModel::CAlarmModel(QObject* parent) : QStandardItemModel(parent), CAlarmListener(s_uAny, s_uAny)
{
    const char* const headers[COLUMN_COUNT] = {
        QT_TR_NOOP("ID"),           QT_TR_NOOP("Alarm Time"),    QT_TR_NOOP("Alarm Source"), QT_TR_NOOP("Alarm Detail"),
        QT_TR_NOOP("Alarm Content"), QT_TR_NOOP("Preview"),      QT_TR_NOOP("Send Email"),   QT_TR_NOOP("Alarm Notation"),
    };
    setColumnCount(COLUMN_COUNT);
    for (int column = 0; column < COLUMN_COUNT; ++column)
    {
        setHeaderData(column, Qt::Horizontal, tr(headers[column]), Qt::DisplayRole);
        // The panel's column widths are given: a header they cut shows whole in its tool tip.
        setHeaderData(column, Qt::Horizontal, tr(headers[column]), Qt::ToolTipRole);
        setHeaderData(column, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    }
    // Whoever removes rows, their Start rows are forgotten first.
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex& parent, int first, int last) {
        for (int row = first; !parent.isValid() && row <= last; ++row)
        {
            Forget(row);
        }
    });
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_startRows.clear(); });
    CSingleton<CAlarmMgr>::Instance()->RegisterListener(this);
}

CAlarmModel::~CAlarmModel()
{
    // After this no alarm thread calls the model any more. At exit the manager may be gone already.
    if (CAlarmMgr* alarms = CSingleton<CAlarmMgr>::Existing())
    {
        alarms->UnregisterListener(this);
    }
}

void CAlarmModel::Receive(const CAlarmInfo* alarm)
{
    Post(CAlarmInfoEvent::kStart, alarm);
}

void CAlarmModel::ReceiveFinishAlarm(const CAlarmInfo* alarm)
{
    Post(CAlarmInfoEvent::kStop, alarm);
}

void CAlarmModel::Post(int type, const CAlarmInfo* alarm)
{
    if (alarm == nullptr)
    {
        return;
    }
    CAlarmInfo* copy = nullptr;
    try
    {
        copy = alarm->Duplicate();
    }
    catch (const std::bad_alloc&)
    {
        copy = nullptr;
    }
    if (copy == nullptr)
    {
        // No row can be built without the record.
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CAlarmModel]alarm of type %d dropped: its record could not be copied",
                 static_cast<int>(alarm->GetAlarmType()));
        return;
    }
    QCoreApplication::postEvent(this, new CAlarmInfoEvent(type, copy));
}

void CAlarmModel::customEvent(QEvent* event)
{
    const int type = event->type();
    if (type != CAlarmInfoEvent::kStart && type != CAlarmInfoEvent::kStop)
    {
        QStandardItemModel::customEvent(event);
        return;
    }
    const CAlarmInfo* record = static_cast<CAlarmInfoEvent*>(event)->Record();
    if (record != nullptr)
    {
        AddRow(type == CAlarmInfoEvent::kStart, *record);
    }
}

QString CAlarmModel::FilterKey(int type)
{
    return QStringLiteral("Filter") + QStringLiteral("%1").arg(type, 3, 10, QLatin1Char('0'));
}

void CAlarmModel::AddRow(bool start, const CAlarmInfo& record)
{
    const int alarmType = record.GetAlarmType();
    const int source = record.GetSource();
    const unsigned device = record.GetDeviceLSH();
    const unsigned channel = record.GetChannelLSH();
    const int alarmTime = record.GetAlarmTime();
    const QString detail = qKestrel::ConvertToUnicode(record.GetDescription().c_str(), false);
    const QString typeName = qKestrel::ConvertToUnicode(record.GetContent(), false);
    QString sourceText;
    if (source == CAlarmInfo::SOURCE_DEVICE)
    {
        sourceText = tr("DVR");
    }
    else if (source == CAlarmInfo::SOURCE_NVR)
    {
        sourceText = tr("NVR");
    }

    if (rowCount() == kMaxRows)
    {
        removeRow(kMaxRows - 1);
    }
    const bool previewable = start && channel != CAlarmInfo::s_uNoChannel;
    const QString timeText = QDateTime::fromSecsSinceEpoch(alarmTime).toString(QLatin1String(kTimeFormat));

    ++m_nAlarmCounter;
    int number = m_nAlarmCounter;
    QString notation;
    const CStartKey startKey{source, device, channel, alarmTime, alarmType, detail};
    if (!start)
    {
        // The Start row of the same alarm gives its number and notation.
        const auto found = m_startRows.constFind(startKey);
        if (found != m_startRows.constEnd())
        {
            notation = found->notation->text();
            --m_nAlarmCounter;
            number = found->number;
        }
    }

    QList<QStandardItem*> row;
    QStandardItem* id = NewItem(QString::number(number));
    id->setData(number + 1000, kSortRole);
    row << id;
    const QString shownTime =
        start ? timeText : QDateTime::currentDateTime().toString(QLatin1String(kTimeFormat));
    row << NewItem(shownTime);
    row << NewItem(sourceText);
    row << NewItem(detail);
    QStandardItem* content = NewItem(typeName + QLatin1Char(' ') + (start ? tr("Start") : tr("Stop")));
    content->setData(FilterKey(alarmType), kFilterRole);
    row << content;
    QStandardItem* keys = NewItem();
    keys->setData(m_nAlarmCounter, kNumberRole);
    keys->setData(alarmTime, kTimeRole);
    keys->setData(source, kSourceRole);
    keys->setData(detail, kDetailRole);
    keys->setData(typeName, kTypeNameRole);
    keys->setData(alarmType, kTypeRole);
    keys->setData(device, kDeviceRole);
    keys->setData(channel, kChannelRole);
    keys->setData(start, kStartRole);
    keys->setData(previewable, kButtonRole);
    if (previewable)
    {
        static const QIcon preview(QStringLiteral(":/images/MainView/ButtonIcon/StartViewingLight.png"));
        keys->setData(preview, Qt::DecorationRole);
    }
    row << keys;
    QStandardItem* email = NewItem();
    if (start)
    {
        static const QIcon mail(QStringLiteral(":/images/AlarmEvent/Email.png"));
        email->setData(mail, Qt::DecorationRole);
        email->setData(true, kButtonRole);
    }
    row << email;
    QStandardItem* notationItem = NewItem();
    notationItem->setEditable(true);
    notationItem->setData(kNotationLength, kMaxLengthRole);
    if (!notation.isEmpty())
    {
        notationItem->setText(notation);
    }
    row << notationItem;
    insertRow(0, row);
    if (start)
    {
        m_startRows.insert(startKey, CStartRow{keys, notationItem, number});
    }

    if (previewable)
    {
        emit SignalUpdateAlarm();
        if (m_bAutoPreview)
        {
            emit SignalOutoPreview();
        }
    }
    if (m_bVoice)
    {
        PlaySound(alarmType);
    }
}

QString CAlarmModel::SoundFileOf(int type)
{
    CSystemCfg* config = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    if (config == nullptr)
    {
        return QString();
    }
    const tagSystemParamData params = config->GetSystemParam();
    const char* path = nullptr;
    switch (SoundOf(type))
    {
        case Sound::Motion:
            path = params.MotionSoundFile;
            break;
        case Sound::VideoAbnormal:
            path = params.VideoAbnormalSoundFile;
            break;
        case Sound::AlarmInput:
            path = params.AlarmInputSoundFile;
            break;
        case Sound::DeviceAbnormal:
            path = params.DeviceAbnormalSoundFile;
            break;
        case Sound::None:
            return QString();
    }
    return qKestrel::ConvertToUnicode(path, sizeof(params.MotionSoundFile), false);
}

void CAlarmModel::PlaySound(int type)
{
    const QString stored = SoundFileOf(type);
    if (stored.isEmpty())
    {
        return;
    }
    m_strLastSound = qKestrel::GetTargetPathFile(stored);
    // Silent without an audio device.
    if (QMediaDevices::audioOutputs().isEmpty())
    {
        return;
    }
    if (m_pSound == nullptr)
    {
        m_pSound = new QSoundEffect(this);
    }
    m_pSound->stop();
    m_pSound->setSource(QUrl::fromLocalFile(m_strLastSound));
    m_pSound->play();
}

QList<QModelIndex> CAlarmModel::GetValidPreviewIndexs() const
{
    QList<QModelIndex> found = match(index(0, COL_PREVIEW), kButtonRole, QVariant(true), -1, Qt::MatchExactly);
    std::stable_sort(found.begin(), found.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return a.data(kNumberRole).toInt() < b.data(kNumberRole).toInt();
    });
    return found;
}

void CAlarmModel::ClearAlarm()
{
    removeRows(0, rowCount());
    m_nAlarmCounter = 0;
}

void CAlarmModel::Forget(int row)
{
    const QStandardItem* keys = item(row, COL_PREVIEW);
    if (keys == nullptr || !keys->data(kStartRole).toBool())
    {
        return;
    }
    const CStartKey key{keys->data(kSourceRole).toInt(), keys->data(kDeviceRole).toUInt(),
                        keys->data(kChannelRole).toUInt(), keys->data(kTimeRole).toInt(),
                        keys->data(kTypeRole).toInt(), keys->data(kDetailRole).toString()};
    const auto found = m_startRows.find(key);
    if (found != m_startRows.end() && found->keys == keys)
    {
        m_startRows.erase(found);
    }
}

size_t qHash(const CAlarmModel::CStartKey& key, size_t seed)
{
    return qHashMulti(seed, key.source, key.device, key.channel, key.time, key.type, key.detail);
}

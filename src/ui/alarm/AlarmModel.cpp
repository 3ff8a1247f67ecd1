/*
 * Turns alarm records that arrive on alarm threads into table rows on the GUI thread, newest at
 * row 0. Receive and ReceiveFinishAlarm post a copy of the record as an event; customEvent hands
 * it to Build, which puts a finished row into m_batch. TakeBatch moves the batch into m_rows in
 * one insertion, trims the oldest rows beyond kMaxRows, then emits the preview signals and plays
 * one sound. m_startRows links a Stop to its Start and must be kept in step with both containers.
 * They have no lock, so work on them has to stay on the model's own thread.
 */
#include "AlarmModel.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDateTime>
#include <QIcon>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <new>

#include "AlarmMgr.h"
#include "LogService.h"
#include "Singleton.h"
#include "SoundPlayer.h"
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

// Picks which configured sound file a type uses: 901 gives Motion, 1201 gives VideoAbnormal. A
// type without a case gives None and stays silent.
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

// Taken into the list after every record queued before it (posted events keep their order; a
// lower priority would let a steady stream of records pass it).
const QEvent::Type kBatchEvent = QEvent::Type(QEvent::User + 2);

QStringList HeaderTexts()
{
    // The texts must follow the order of the column enumeration, since headerData reads them by
    // section number. The macro only marks them for translation; tr() below does the lookup.
    static const char* const headers[CAlarmModel::COLUMN_COUNT] = {
        QT_TRANSLATE_NOOP("CAlarmModel", "ID"),
        QT_TRANSLATE_NOOP("CAlarmModel", "Alarm Time"),
        QT_TRANSLATE_NOOP("CAlarmModel", "Alarm Source"),
        QT_TRANSLATE_NOOP("CAlarmModel", "Alarm Detail"),
        QT_TRANSLATE_NOOP("CAlarmModel", "Alarm Content"),
        QT_TRANSLATE_NOOP("CAlarmModel", "Preview"),
        QT_TRANSLATE_NOOP("CAlarmModel", "Send Email"),
        QT_TRANSLATE_NOOP("CAlarmModel", "Alarm Notation"),
    };
    QStringList texts;
    for (const char* header : headers)
    {
        texts << CAlarmModel::tr(header);
    }
    return texts;
}
}  // namespace

CAlarmInfoEvent::CAlarmInfoEvent(int type, CAlarmInfo* record) : QEvent(QEvent::Type(type)), m_pRecord(record) {}

// The event owns its copy. Qt deletes a posted event after delivery, and also when the receiver is
// destroyed first, so the record is freed in both cases.
CAlarmInfoEvent::~CAlarmInfoEvent()
{
    CAlarmInfo::Destruct(m_pRecord);
    m_pRecord = nullptr;
}

CAlarmModel::CAlarmModel(QObject* parent)
    : QAbstractTableModel(parent), CAlarmListener(s_uAny, s_uAny), m_headers(HeaderTexts())
{
    // Done in the body, when the members are already built: from here on an alarm thread may call
    // Receive.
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
    // postEvent may be called from another thread and takes ownership of the event, so nothing is
    // deleted here.
    QCoreApplication::postEvent(this, new CAlarmInfoEvent(type, copy));
}

void CAlarmModel::customEvent(QEvent* event)
{
    const int type = event->type();
    if (type != CAlarmInfoEvent::kStart && type != CAlarmInfoEvent::kStop)
    {
        // The batch event carries no record, so it must not reach the cast to CAlarmInfoEvent
        // below.
        if (type == kBatchEvent)
        {
            TakeBatch();
            return;
        }
        QAbstractTableModel::customEvent(event);
        return;
    }
    const CAlarmInfo* record = static_cast<CAlarmInfoEvent*>(event)->Record();
    if (record != nullptr)
    {
        Build(type == CAlarmInfoEvent::kStart, *record);
    }
}

QString CAlarmModel::FilterKey(int type)
{
    // Three digits are the least, not the most: type 7 gives Filter007, type 1101 gives
    // Filter1101.
    return QStringLiteral("Filter") + QStringLiteral("%1").arg(type, 3, 10, QLatin1Char('0'));
}

// Numbers count alarms, not rows. Starts A and B get 1 and 2; the Stop of A raises the counter to
// 3, takes it back to 2 and shows number 1, so the next new alarm gets 3. A Stop whose Start is
// not found keeps a number of its own.
void CAlarmModel::Build(bool start, const CAlarmInfo& record)
{
    CRow row;
    // Serials rise without a reset, unlike the numbers, which ClearAlarm restarts. The binary
    // searches in RowOf and Find rest on that.
    row.serial = m_nextSerial++;
    row.start = start;
    row.alarmType = record.GetAlarmType();
    row.source = record.GetSource();
    row.device = record.GetDeviceLSH();
    row.channel = record.GetChannelLSH();
    row.alarmTime = record.GetAlarmTime();
    row.detail = qKestrel::ConvertToUnicode(record.GetDescription().c_str(), false);
    row.typeName = qKestrel::ConvertToUnicode(record.GetContent(), false);
    if (row.source == CAlarmInfo::SOURCE_DEVICE)
    {
        row.sourceText = tr("DVR");
    }
    else if (row.source == CAlarmInfo::SOURCE_NVR)
    {
        row.sourceText = tr("NVR");
    }
    row.previewable = start && row.channel != CAlarmInfo::s_uNoChannel;

    ++m_nBuiltCounter;
    row.number = m_nBuiltCounter;
    const CStartKey startKey{row.source, row.device, row.channel, row.alarmTime, row.alarmType, row.detail};
    if (!start)
    {
        // The Start row of the same alarm, while listed, gives its number and notation.
        const auto found = m_startRows.find(startKey);
        if (found != m_startRows.end())
        {
            // An entry alone is not enough: Find also returns null for a Start that will have left
            // the list once this Stop is shown. The pointer reaches into m_rows or m_batch, so it
            // is used before the push_back below.
            if (const CRow* startRow = Find(found->serial))
            {
                row.notation = startRow->notation;
                --m_nBuiltCounter;
                row.number = found->number;
            }
            else
            {
                m_startRows.erase(found);
            }
        }
    }
    row.counter = m_nBuiltCounter;
    // Only the shown text differs: row.alarmTime stays the record's time for a Stop too, because
    // the key that finds its Start contains it.
    row.timeText = start ? QDateTime::fromSecsSinceEpoch(row.alarmTime).toString(QLatin1String(kTimeFormat))
                         : QDateTime::currentDateTime().toString(QLatin1String(kTimeFormat));
    row.content = row.typeName + QLatin1Char(' ') + (start ? tr("Start") : tr("Stop"));
    if (start)
    {
        // A second Start with the same key replaces the entry, so a later Stop pairs with the
        // newer row.
        m_startRows.insert(startKey, CStartRow{row.serial, row.number});
    }
    m_batch.push_back(std::move(row));
    // Before the first batch the interval counts as over, so the first alarm does not wait for the
    // timer.
    const qint64 since = m_lastBatch.isValid() ? m_lastBatch.elapsed() : m_nBatchIntervalMs;
    // A full batch, or one whose interval is over while records keep the timer from its turn, is
    // taken at once.
    if (int(m_batch.size()) >= kMaxRows || (m_bBatchTimed && since >= m_nBatchIntervalMs))
    {
        TakeBatch();
        return;
    }
    if (!m_bBatchPosted)
    {
        m_bBatchPosted = true;
        // After a quiet spell the batch event goes to the end of the event queue: if 50 records
        // are queued already, they are built first and then listed in one insertion.
        if (since >= m_nBatchIntervalMs)
        {
            // Behind every record queued so far.
            QCoreApplication::postEvent(this, new QEvent(kBatchEvent));
        }
        else
        {
            if (m_pBatchTimer == nullptr)
            {
                m_pBatchTimer = new QTimer(this);
                m_pBatchTimer->setSingleShot(true);
                connect(m_pBatchTimer, &QTimer::timeout, this, &CAlarmModel::TakeBatch);
            }
            m_bBatchTimed = true;
            // Waits out the rest of the interval: were it 200 ms and the last batch 50 ms ago, the
            // timer would run for 150 ms.
            m_pBatchTimer->start(int(m_nBatchIntervalMs - since));
        }
    }
}

void CAlarmModel::TakeBatch()
{
    // Cleared before the test for an empty batch, because a request can outlive its rows: Build
    // may have taken them early, or ClearAlarm dropped them. With the flag left set, Build would
    // stop asking for batches.
    m_bBatchPosted = false;
    m_bBatchTimed = false;
    if (m_pBatchTimer != nullptr)
    {
        m_pBatchTimer->stop();
    }
    m_lastBatch.start();
    if (m_batch.empty())
    {
        return;
    }
    const int taken = static_cast<int>(m_batch.size());  // at most kMaxRows
    const int listed = static_cast<int>(m_rows.size());
    // Were kMaxRows 1000, 990 listed and 25 new rows would give a trim of 15, and rows 975 to 989
    // would leave. As taken is at most kMaxRows, trim is at most listed.
    const int trim = listed + taken - kMaxRows;
    if (trim > 0)
    {
        beginRemoveRows(QModelIndex(), listed - trim, listed - 1);
        for (int i = 0; i < trim; ++i)
        {
            Forget(m_rows.back());
            m_rows.pop_back();
        }
        m_nDropped += quint64(trim);
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), 0, taken - 1);
    for (CRow& row : m_batch)
    {
        // The batch is in order of arrival; pushing each row to the front leaves the last one at
        // row 0 and the serials falling downwards, as RowOf needs.
        m_rows.push_front(std::move(row));
    }
    m_batch.clear();
    // Set before endInsertRows, so slots on the insertion signal already see the new counter.
    m_nAlarmCounter = m_rows.front().counter;
    endInsertRows();

    int sound = -1;
    // Runs after endInsertRows and from the oldest new row up, so slots find the rows in the list
    // and get the signals in order of arrival.
    for (int row = taken - 1; row >= 0; --row)
    {
        if (m_rows[row].previewable)
        {
            emit SignalUpdateAlarm();
            if (m_bAutoPreview)
            {
                emit SignalOutoPreview();
            }
        }
    }
    if (m_bVoice)
    {
        // Each new sound stops the one before: the newest row with a sound is heard.
        for (int row = 0; row < taken && sound < 0; ++row)
        {
            if (!SoundFileOf(m_rows[row].alarmType).isEmpty())
            {
                sound = m_rows[row].alarmType;
            }
        }
        if (sound >= 0)
        {
            PlaySound(sound);
        }
    }
}

// Removed rows leave gaps, so the serial found has to be compared. With 9, 7, 4 from the top, 7
// gives row 1, while 6 stops at 4 and gives -1.
int CAlarmModel::RowOf(quint64 serial) const
{
    // Serials fall from the top of the list to its end.
    const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), serial,
                                     [](const CRow& row, quint64 wanted) { return row.serial > wanted; });
    return at != m_rows.end() && at->serial == serial ? int(at - m_rows.begin()) : -1;
}

// Serials rise in the batch but fall in the list, hence the opposite comparisons. The count in
// above is the number of rows newer than the one found, those still waiting included.
const CAlarmModel::CRow* CAlarmModel::Find(quint64 serial) const
{
    // Where the row stands once the batch is listed; the new row's arrival removes row 999.
    int above = 0;
    const CRow* found = nullptr;
    if (!m_batch.empty() && serial >= m_batch.front().serial)
    {
        const auto at = std::lower_bound(m_batch.begin(), m_batch.end(), serial,
                                         [](const CRow& row, quint64 wanted) { return row.serial < wanted; });
        if (at == m_batch.end() || at->serial != serial)
        {
            return nullptr;
        }
        found = &*at;
        above = int(m_batch.end() - at) - 1;
    }
    else
    {
        const int row = RowOf(serial);
        if (row < 0)
        {
            return nullptr;
        }
        found = &m_rows[row];
        above = int(m_batch.size()) + row;
    }
    // The row being built adds one more on top. Were kMaxRows 1000, a listed row 958 under 40
    // waiting rows has 998 above it, moves to 999 and stays; row 959 would move to 1000 and be
    // trimmed, so it gives null.
    return above <= kMaxRows - 2 ? found : nullptr;
}

QString CAlarmModel::SoundFileOf(int type)
{
    CSystemCfg* config = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    if (config == nullptr)
    {
        return QString();
    }
    // path will point into this local copy, so the text is converted before the function returns.
    // The settings are read at each call, so a changed file counts from the next sound on.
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
    // The size of MotionSoundFile is used for whichever path was picked, so the four buffers must
    // keep the same length.
    return qKestrel::ConvertToUnicode(path, sizeof(params.MotionSoundFile), false);
}

QString CAlarmModel::LastSound() const
{
    return m_pSound != nullptr ? m_pSound->LastSound() : QString();
}

void CAlarmModel::PlaySound(int type)
{
    const QString stored = SoundFileOf(type);
    if (stored.isEmpty())
    {
        return;
    }
    // The player is made with the first sound to play; until then LastSound returns an empty
    // string.
    if (m_pSound == nullptr)
    {
        m_pSound = new CSoundPlayer(this);
    }
    m_pSound->Play(qKestrel::GetTargetPathFile(stored));
}

// Returns the indexes by rising counter, older rows first where counters are equal. They are plain
// indexes, valid only until rows are inserted or removed.
QList<QModelIndex> CAlarmModel::GetValidPreviewIndexs() const
{
    QList<QModelIndex> found;
    for (int row = int(m_rows.size()) - 1; row >= 0; --row)
    {
        // The button role is asked through data(), so a false stored there by setData takes the
        // row out although previewable is still true.
        if (m_rows[row].previewable && data(index(row, COL_PREVIEW), kButtonRole).toBool())
        {
            found << index(row, COL_PREVIEW);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return a.data(kNumberRole).toInt() < b.data(kNumberRole).toInt();
    });
    return found;
}

void CAlarmModel::ClearAlarm()
{
    // Rows still waiting for their batch came before the clear: they go with it.
    m_batch.clear();
    removeRows(0, rowCount());
    // removeRows forgets only listed Starts. Entries of Starts dropped with the batch go here, so
    // a later Stop does not find them.
    m_startRows.clear();
    // The next new alarm gets number 1 again, while m_nextSerial runs on.
    m_nAlarmCounter = 0;
    m_nBuiltCounter = 0;
}

void CAlarmModel::Forget(const CRow& row)
{
    if (!row.start)
    {
        return;
    }
    const CStartKey key{row.source, row.device, row.channel, row.alarmTime, row.alarmType, row.detail};
    const auto found = m_startRows.find(key);
    // When the same alarm started twice, the entry belongs to the newer row: with serials 3 and 8
    // under one key it holds 8, and removing row 3 must leave it alone.
    if (found != m_startRows.end() && found->serial == row.serial)
    {
        m_startRows.erase(found);
    }
}

int CAlarmModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gets 0, as Qt asks of such models.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CAlarmModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant CAlarmModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()) || index.column() >= COLUMN_COUNT)
    {
        return QVariant();
    }
    const CRow& row = m_rows[index.row()];
    const int column = index.column();
    if (role == Qt::EditRole)
    {
        role = Qt::DisplayRole;
    }
    // Values stored by setData win over those derived below; a foreground colour put there
    // replaces the red default, for instance.
    for (const auto& cell : row.extra)
    {
        if (cell.first.first == column && cell.first.second == role)
        {
            return cell.second;
        }
    }
    if (role == Qt::ForegroundRole)
    {
        return QBrush(kNewRowColour);
    }
    switch (column)
    {
        case COL_ID:
            if (role == Qt::DisplayRole)
            {
                return QString::number(row.number);
            }
            // A number, so a sort on this role puts 9 before 10, which the shown text would not.
            return role == kSortRole ? QVariant(row.number + 1000) : QVariant();
        case COL_TIME:
            return role == Qt::DisplayRole ? QVariant(row.timeText) : QVariant();
        case COL_SOURCE:
            return role == Qt::DisplayRole ? QVariant(row.sourceText) : QVariant();
        case COL_DETAIL:
            return role == Qt::DisplayRole ? QVariant(row.detail) : QVariant();
        case COL_CONTENT:
            if (role == Qt::DisplayRole)
            {
                return row.content;
            }
            return role == kFilterRole ? QVariant(FilterKey(row.alarmType)) : QVariant();
        case COL_PREVIEW:
            switch (role)
            {
                case Qt::DisplayRole:
                    return QString();
                case kNumberRole:
                    // The running counter, not the number in column ID: if alarms 1 and 2 have
                    // started and 1 stops, its Stop row shows 1 but gives 2 here.
                    return row.counter;
                case kTimeRole:
                    return row.alarmTime;
                case kSourceRole:
                    return row.source;
                case kDetailRole:
                    return row.detail;
                case kTypeNameRole:
                    return row.typeName;
                case kTypeRole:
                    return row.alarmType;
                case kDeviceRole:
                    return row.device;
                case kChannelRole:
                    return row.channel;
                case kStartRole:
                    return row.start;
                case kButtonRole:
                    return row.previewable;
                case Qt::DecorationRole:
                    if (row.previewable)
                    {
                        // QIcon needs the application object, so the icon is built on first use
                        // rather than at file scope, and later calls share it.
                        static const QIcon preview(
                            QStringLiteral(":/images/MainView/ButtonIcon/StartViewingLight.png"));
                        return preview;
                    }
                    return QVariant();
                default:
                    return QVariant();
            }
        case COL_EMAIL:
            if (role == Qt::DisplayRole)
            {
                return QString();
            }
            if (row.start && role == Qt::DecorationRole)
            {
                static const QIcon mail(QStringLiteral(":/images/AlarmEvent/Email.png"));
                return mail;
            }
            return row.start && role == kButtonRole ? QVariant(true) : QVariant();
        case COL_NOTATION:
            if (role == Qt::DisplayRole)
            {
                return row.notation;
            }
            return role == kMaxLengthRole ? QVariant(kNotationLength) : QVariant();
        default:
            return QVariant();
    }
}

// A notation goes into its own field, where Build can copy it to the Stop row; other values go
// into row.extra by column and role. Writing an equal value there returns true without a signal,
// while a notation is signalled even if unchanged.
bool CAlarmModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= int(m_rows.size()) || index.column() >= COLUMN_COUNT)
    {
        return false;
    }
    CRow& row = m_rows[index.row()];
    const int column = index.column();
    if (role == Qt::EditRole)
    {
        role = Qt::DisplayRole;
    }
    if (column == COL_NOTATION && role == Qt::DisplayRole)
    {
        row.notation = value.toString();
    }
    else
    {
        auto cell = std::find_if(row.extra.begin(), row.extra.end(),
                                 [&](const auto& entry) { return entry.first == std::make_pair(column, role); });
        if (cell != row.extra.end())
        {
            if (cell->second == value)
            {
                return true;
            }
            cell->second = value;
        }
        else
        {
            row.extra.emplace_back(std::make_pair(column, role), value);
        }
    }
    // data() answers the edit role with the display value, so both are named as changed.
    const QList<int> roles = role == Qt::DisplayRole ? QList<int>{Qt::DisplayRole, Qt::EditRole} : QList<int>{role};
    emit dataChanged(index, index, roles);
    return true;
}

Qt::ItemFlags CAlarmModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (index.column() == COL_NOTATION)
    {
        // The flag governs the editors of a view; setData accepts the other columns too, which
        // lets code override a colour or a button.
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QVariant CAlarmModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= COLUMN_COUNT)
    {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (role)
    {
        case Qt::DisplayRole:
        // The panel's column widths are given: a header they cut shows whole in its tool tip.
        case Qt::ToolTipRole:
            return m_headers.at(section);
        case Qt::TextAlignmentRole:
            return kHeaderAlignment;
        default:
            return QVariant();
    }
}

bool CAlarmModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 0 || row + count > int(m_rows.size()))
    {
        return false;
    }
    // beginRemoveRows needs a last row not below the first, so an empty range has to return before
    // it.
    if (count == 0)
    {
        return true;
    }
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    for (int i = row; i < row + count; ++i)
    {
        // Done while the rows can still be read; otherwise their entries would stay in
        // m_startRows.
        Forget(m_rows[i]);
    }
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    endRemoveRows();
    return true;
}

// Equal keys must give equal hashes, so a field that takes no part in the comparison of keys must
// not be mixed in here.
size_t qHash(const CAlarmModel::CStartKey& key, size_t seed)
{
    return qHashMulti(seed, key.source, key.device, key.channel, key.time, key.type, key.detail);
}

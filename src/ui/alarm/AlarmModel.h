#pragma once
// The alarm list: one row per started and per ended alarm of every device and channel, the newest
// on top, at most 1000 rows. CAlarmInfoEvent carries one record copy from the alarm thread to the
// model's thread.
//
// Threads: Receive and ReceiveFinishAlarm run on the alarm centre's threads (or on the registering
// thread, for the replay of the active alarms); they only copy the record and post it, touching no
// member and no row. Everything else runs on the GUI thread.
//
// Rows are built (numbered, matched to their Start rows) as their events arrive, in order, and
// are taken into the list in batches, at most one per display interval: every record queued by
// then joins it, so the list and its views see one insertion, one trim of the tail and one
// repaint per batch. The rows
// sit in a deque, newest first, so a row's place is its index and the tail goes in O(1). A batch
// holds at most 1000 rows; the rows that leave the list at its limit are counted (DroppedRows).

#include <QEvent>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <deque>
#include <vector>

#include "AlarmListener.h"

class CSoundPlayer;
class QTimer;

// One alarm record across threads: type 1000 for a started alarm, 1001 for an ended one. Owns its
// copy and gives it back to the record's pool.
class CAlarmInfoEvent : public QEvent
{
public:
    static constexpr int kStart = QEvent::User;
    static constexpr int kStop = QEvent::User + 1;

    CAlarmInfoEvent(int type, Kestrel::CAlarmInfo* record);
    ~CAlarmInfoEvent() override;
    CAlarmInfoEvent(const CAlarmInfoEvent&) = delete;
    CAlarmInfoEvent& operator=(const CAlarmInfoEvent&) = delete;

    const Kestrel::CAlarmInfo* Record() const { return m_pRecord; }

private:
    Kestrel::CAlarmInfo* m_pRecord = nullptr;
};

class CAlarmModel : public QAbstractTableModel, public Kestrel::CAlarmListener
{
    Q_OBJECT

public:
    static constexpr int kMaxRows = 1000;
    enum Column
    {
        COL_ID = 0,
        COL_TIME = 1,
        COL_SOURCE = 2,
        COL_DETAIL = 3,
        COL_CONTENT = 4,
        COL_PREVIEW = 5,
        COL_EMAIL = 6,
        COL_NOTATION = 7,
        COLUMN_COUNT = 8,
    };
    // Item data roles.
    static constexpr int kFilterRole = Qt::UserRole + 1;       // column 4: "Filter" + type, three digits at least
    static constexpr int kButtonRole = Qt::UserRole + 102;     // a button cell
    static constexpr int kDeviceRole = Qt::UserRole + 107;     // column 5: device, NVR or decoder key
    static constexpr int kChannelRole = Qt::UserRole + 108;    // column 5: channel key (all bits for none)
    static constexpr int kMaxLengthRole = Qt::UserRole + 121;  // column 7: 64
    static constexpr int kNumberRole = Qt::UserRole + 200;     // column 5: the alarm counter after numbering
    static constexpr int kTimeRole = Qt::UserRole + 201;       // column 5: alarm time, seconds since 1970
    static constexpr int kSourceRole = Qt::UserRole + 202;     // column 5: 0 device, 1 NVR, 2 decoder
    static constexpr int kSortRole = Qt::UserRole + 202;       // column 0: number + 1000
    static constexpr int kDetailRole = Qt::UserRole + 203;     // column 5: the detail text
    static constexpr int kTypeNameRole = Qt::UserRole + 204;   // column 5: the type name alone
    static constexpr int kStartRole = Qt::UserRole + 208;      // column 5: true for a Start row
    static constexpr int kTypeRole = Qt::UserRole + 300;       // column 5: the alarm type number

    explicit CAlarmModel(QObject* parent = nullptr);
    ~CAlarmModel() override;

    // Alarm threads.
    void Receive(const Kestrel::CAlarmInfo* alarm) override;
    void ReceiveFinishAlarm(const Kestrel::CAlarmInfo* alarm) override;

    // The Preview items of the previewable rows, oldest alarm number first.
    QList<QModelIndex> GetValidPreviewIndexs() const;
    // Removes every row; the next alarm is number 1.
    void ClearAlarm();

    void SetOpenVoice(bool on) { m_bVoice = on; }
    bool IsVoiceOpened() const { return m_bVoice; }
    void SetAutoPreview(bool on) { m_bAutoPreview = on; }
    bool IsAutoPreview() const { return m_bAutoPreview; }
    int GetAlarmCounter() const { return m_nAlarmCounter; }
    // The shortest time between two batches, in ms (0: a batch follows the records queued with it).
    static constexpr int kBatchIntervalMs = 30;
    void SetBatchInterval(int ms) { m_nBatchIntervalMs = ms; }
    // Rows that left the list at its limit (the oldest, removed for newer ones).
    quint64 DroppedRows() const { return m_nDropped; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // "Filter" and the type, right-aligned in three digits padded with zeros.
    static QString FilterKey(int type);
    // The sound file path of the system parameters that a type plays; empty for none.
    static QString SoundFileOf(int type);
    // The sound last asked for (absolute path); empty before any.
    QString LastSound() const;

signals:
    // A previewable row was added.
    void SignalUpdateAlarm();
    // Asks for an automatic preview (after SignalUpdateAlarm, while auto-preview is on).
    void SignalOutoPreview();

protected:
    void customEvent(QEvent* event) override;

public:
    // What tells the rows of one alarm: its Stop row finds its Start row by it.
    struct CStartKey
    {
        int source;
        unsigned device;
        unsigned channel;
        int time;
        int type;
        QString detail;
        bool operator==(const CStartKey& other) const
        {
            return source == other.source && device == other.device && channel == other.channel && time == other.time &&
                   type == other.type && detail == other.detail;
        }
    };

private:
    struct CRow
    {
        quint64 serial = 0;  // grows by one per row built; rows stand newest (largest) first
        bool start = false;
        bool previewable = false;
        int number = 0;   // the ID column
        int counter = 0;  // the alarm counter after the row was numbered
        int alarmType = 0;
        int source = 0;
        unsigned device = 0;
        unsigned channel = 0;
        int alarmTime = 0;
        QString timeText;
        QString sourceText;
        QString detail;
        QString typeName;
        QString content;
        QString notation;
        // Data set on a cell from outside (the seen colour, anything else): column, role, value.
        std::vector<std::pair<std::pair<int, int>, QVariant>> extra;
    };
    struct CStartRow
    {
        quint64 serial;
        int number;
    };

    void Post(int type, const Kestrel::CAlarmInfo* alarm);
    void Build(bool start, const Kestrel::CAlarmInfo& record);
    void TakeBatch();  // a slot of the batch timer
    // The row of a serial, listed or waiting in the batch; nullptr when it has gone or would have
    // gone at the list's limit by now.
    const CRow* Find(quint64 serial) const;
    int RowOf(quint64 serial) const;
    void Forget(const CRow& row);
    void PlaySound(int type);

    bool m_bVoice = false;
    int m_nAlarmCounter = 0;
    bool m_bAutoPreview = false;
    CSoundPlayer* m_pSound = nullptr;  // made on the first sound
    QStringList m_headers;
    std::deque<CRow> m_rows;      // the list, newest first
    std::vector<CRow> m_batch;    // built, not listed yet, oldest first
    bool m_bBatchPosted = false;  // a batch is asked for (posted, or on the timer)
    bool m_bBatchTimed = false;   // on the timer
    int m_nBatchIntervalMs = kBatchIntervalMs;
    QElapsedTimer m_lastBatch;
    QTimer* m_pBatchTimer = nullptr;
    int m_nBuiltCounter = 0;  // the counter of the newest row built; GetAlarmCounter's is the newest listed
    quint64 m_nextSerial = 1;
    quint64 m_nDropped = 0;
    QHash<CStartKey, CStartRow> m_startRows;  // the newest Start row of each alarm in the list
};

size_t qHash(const CAlarmModel::CStartKey& key, size_t seed = 0);

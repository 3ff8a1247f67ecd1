#pragma once
// The names of the local log types and of their sub-types, as the two filter models of the local
// log page: the type model lists the three logs (row = type number), the sub-type model the named
// sub-types of one log type, "All" (-1) first, in number order. Qt::UserRole holds the number.
//
// Threads: GUI thread (the name functions on any thread).

#include <QStandardItemModel>
#include <QString>

class CLogTypeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum LogType : int
    {
        ALARM_LOG = 0,
        OPERATION_LOG = 1,
        SYSTEM_LOG = 2,
    };

    explicit CLogTypeModel(QObject* parent = nullptr);

    // Empty for a number without name.
    static QString GetLogName(LogType type);
};

class CLogSubTypeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // Starts on the alarm log's sub-types.
    explicit CLogSubTypeModel(QObject* parent = nullptr);

    // Each empty for a number without name.
    QString GetLogSubName(int logType, int subType) const;
    QString GetAlarmLogSubName(int subType) const;
    QString GetOperationLogSubName(int subType) const;
    QString GetSystemLogSubName(int subType) const;

public slots:
    // Refills the rows for the log type; no rows for a number other than 0, 1 and 2.
    void OnLogTypeChanged(int logType);
};

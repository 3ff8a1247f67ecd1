#pragma once
// The record types of the playback page's type list, in the plain variant or in the card variant
// of ATM recorders: one row per type ("All" first), with its icon, its text and the device's record
// type code as Qt::UserRole data.
//
// Threads: GUI thread only.

#include <QIcon>
#include <QStandardItemModel>
#include <QString>

class CRecordFileTypeModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // Starts in the plain variant.
    explicit CRecordFileTypeModel(QObject* parent = nullptr);

    // Texts and icons of a code; empty for a code the variant lacks (and no icon for "All").
    QString GetRecordFileName(int code) const;
    QString GetRecordFlieNameWithCard(int code) const;
    QIcon GetRecordIcon(int code) const;
    QIcon GetRecordIconWithCard(int code) const;

public slots:
    // Rebuilds every row in the card variant (true) or the plain one.
    void OnEnableCard(bool card);
};

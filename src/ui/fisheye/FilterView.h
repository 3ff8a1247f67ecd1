#pragma once
// The one-column list of the fisheye panel's presets and patrol points: each row a text with a
// remove icon at its left and an opaque record (a preset or a patrol point) kept beside it. A
// double click calls a row, a press on its icon removes it.
//
// Threads: GUI thread only.

#include <QStandardItemModel>

#include "TableView.h"

class FilterModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // The role under which a row keeps its record.
    static constexpr int kRecordRole = Qt::UserRole + 32 + 10000;

    explicit FilterModel(QObject* parent = nullptr);

    void initUI();
    // Appends a row with the len bytes at data (an empty record for null data or a length below
    // one); one change signal per row.
    void addCheckedInfo(const QString& text, const char* data, int len);
    // Replaces a row's record as addCheckedInfo makes it (its text stays); nothing for a row that
    // does not exist; no signal.
    void setCheckedInfo(int row, const char* data, int len);
    // Removes every row with that text; the change signal comes also when none had it.
    void removeCheckedInfo(const QString& text);
    // Copies the record of the first row with that text, or of a row; false (buffer untouched)
    // when there is none or its length is not len.
    bool getData(const QString& text, char* data, int len) const;
    bool getData(int row, char* data, int len) const;

signals:
    void signalDataChanged();

private:
    bool CopyRecord(const QStandardItem* row, char* data, int len) const;
};

class FilterView : public CTableView
{
    Q_OBJECT

public:
    // Presses in this many pixels at a row's left are on its remove icon.
    static constexpr int kIconWidth = 24;

    explicit FilterView(QWidget* parent = nullptr);

    FilterModel* model() const { return m_pModel; }

signals:
    void signalIconlick(int row);
    void signalRowClick(int row);
    void signalRowDBClick(int row);

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    FilterModel* m_pModel;
};

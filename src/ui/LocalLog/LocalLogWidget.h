#pragma once
// The local log page (page type 7): searches the client's alarm, operation and system logs by
// type, sub-type, users, group, camera and a span of at most 30 days less a second, fills the
// table page by page from its search thread behind a progress dialog, opens the clip or snapshot
// of an operation entry, and backs the shown rows up to an XML file. Each time it is shown it
// offers today's span, unless the user chose one since the page last reset it.
//
// Threads: GUI thread. The search thread's pages arrive through a queued signal and a posted
// LocalLogEvent; the backup writer reads the table while a modal busy dialog keeps it unchanged.

#include <QDate>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

#include "BaseFrame.h"
#include "LocalLogRules.h"
#include "LogSearchThread.h"
#include "Progress.h"
#include "ui_CLocalLogWidgetClass.h"

class CLogSubTypeModel;
class StreamComboModel;

class CLocalLogWidget : public CBaseFrame
{
    Q_OBJECT

public:
    static constexpr int kPageType = 7;
    static constexpr int kSearchLog = 1300;
    static constexpr int kBackupLog = 1400;

    explicit CLocalLogWidget(QWidget* parent = nullptr);
    ~CLocalLogWidget() override;

    int GetType() override { return kPageType; }
    bool IsClose() override;
    void OnUpdate() override;

    void InitFrame();
    bool IsRelatedWithStream() const;

    const KestrelUiForMac::Ui_CLocalLogWidgetClass& Form() const { return m_form; }
    CLogSearchThread& SearchThread() { return m_searchThread; }
    // Today's date as the page reads it when shown (the local date by default; tests set days).
    void SetToday(std::function<QDate()> today);
    int LastLogType() const { return m_nLastLogType; }

    // The filters as a search reads them.
    struct Filters
    {
        int logType = -1;
        int subType = -1;
        std::vector<unsigned> users;
        unsigned group = 0xFFFFFFFFu;
        unsigned camera = 0xFFFFFFFFu;
        long start = 0;
        long stop = 0;
    };
    Filters ReadFilters() const;

public slots:
    void on_pSearchBtn_clicked();
    void on_pBackupBtn_clicked();
    void OnLogTypeChanged(int index);
    void OnMinorTypeChanged(const QString& text);
    void OnGroupIndexChanged(int index);
    void OnCancelFindLog();
    void OnSetInfoToView(QList<CTreeViewItem*> items, int shown, int total);
    void OnBackUp(const QString& path);
    void OnWriteOver(int result, const QString& reason);
    void OnClickAction(const QModelIndex& index);

signals:
    void SetProgressChanged(ProgressInfo info);
    void StopChase();

protected:
    void customEvent(QEvent* event) override;
    // Unless the user chose a span, the page offers today's when it is shown.
    void showEvent(QShowEvent* event) override;

private:
    bool HasEmptyFilter() const;
    void StartSearch(const Filters& filters);
    // Today 00:00:00 to 23:59:59; the span counts as not chosen.
    void ResetSpan();
    // Puts the span into the two editors without counting it as the user's choice.
    void ShowSpan(const LocalLogRules::Span& span);
    QDate Today() const;
    void OnSpanEdited();
    void Notice(const QString& text, bool addEvent = false);

    KestrelUiForMac::Ui_CLocalLogWidgetClass m_form;
    CLogSearchThread m_searchThread;
    CLogSubTypeModel* m_pSubTypeModel = nullptr;
    StreamComboModel* m_pStreamModel = nullptr;  // the page's
    int m_nLastLogType = -1;
    // Set by a cancel: pages still on their way are dropped.
    bool m_bCancelled = false;
    std::function<QDate()> m_today;
    // The user changed the start or stop time since the page last set them.
    bool m_bSpanChosen = false;
    bool m_bSettingSpan = false;
};

// Registers the page's maker with the page registry (type 7).
void RegisterLocalLogPage();

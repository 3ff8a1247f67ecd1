#pragma once
// The modal progress box of page-by-page searches: a text, a bar from 0 to 100 percent and Cancel.
// It accepts itself when the bar reaches its maximum; Cancel or the close path reject it and emit
// SignalCancel. Return, Enter and Select do nothing here: only finishing accepts the box.
//
// Threads: GUI thread only. Search threads reach OnProgressChanged through queued signals that carry
// a ProgressInfo by value.

#include <QMetaType>
#include <QString>
#include <QTimer>

#include <cstdint>

#include "BaseDialog.h"

class QLabel;
class QProgressBar;

// Progress reported by a worker: the amount done and the whole amount.
struct ProgressInfo
{
    int32_t current = 0;
    int32_t total = 0;
};
Q_DECLARE_METATYPE(ProgressInfo)

namespace KestrelUiForMac {
class Ui_ProgressUi
{
public:
    QLabel* pProgressLabel = nullptr;
    QProgressBar* pProgressBar = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
}  // namespace KestrelUiForMac

class CProgress : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kUpdateMs = 100;

    explicit CProgress(QWidget* parent = nullptr);
    ~CProgress() override;

    void SetProgressText(const QString& text);
    int GetPercent() const { return m_nPercent; }
    int GetBarValue() const;

signals:
    void SignalCancel();

public slots:
    void OnProgressChanged(ProgressInfo info);
    void OnProgressChanged(int current, int total);
    void OnUpdateBar();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    KestrelUiForMac::Ui_ProgressUi m_form;
    QTimer m_updateTimer;
    int m_nPercent = 0;
};

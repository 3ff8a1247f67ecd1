#pragma once
// The standard message box (close button only) and question box (Confirm and Cancel). The text is
// shown as plain text: it may carry device names, paths and error details.
//
// Threads: GUI thread only (workers go through the notification facade). The answer provider is
// set by tests before any box runs.

#include <QString>

#include <functional>

#include "BaseDialog.h"

class QGridLayout;
class QLabel;

namespace KestrelUiForMac {
class Ui_CWarnDlgClass
{
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* m_pIconLabel = nullptr;
    QLabel* m_pInfoLabel = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
}  // namespace KestrelUiForMac

// The window flags of the notices and floating text overlays.
Qt::WindowFlags GetWindowFlags();

class CWarningDlg : public CBaseDialog
{
    Q_OBJECT

public:
    // Answers a box instead of the user, without showing it: (title, text, question box) -> result.
    using AnswerProvider = std::function<int(const QString& title, const QString& text, bool question)>;

    static constexpr int kMinWidth = 302;
    static constexpr int kMinHeight = 227;

    explicit CWarningDlg(QWidget* parent = nullptr);
    ~CWarningDlg() override;

    // 0 when closed with the close button, 1 after Return, Enter or Select.
    static int ShowMessageInfo(const QString& title, const QString& text, QWidget* parent = nullptr);
    // 1 when confirmed, 0 for Cancel or the close button.
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent = nullptr);
    // An empty provider puts the user back in charge.
    static void SetAnswerProvider(AnswerProvider provider);

    void SetText(const QString& text);
    QString GetText() const;
    // Fits the box to its text; only while the box is visible. A text wider than the available
    // width of the box's screen wraps within that width.
    void UpdateSize();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static int Run(const QString& title, const QString& text, QWidget* parent, bool question);

    KestrelUiForMac::Ui_CWarnDlgClass m_form;
    QString m_strText;  // as given; the label may hold break points added for wrapping
};

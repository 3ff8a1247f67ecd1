#pragma once
// The "Edit Tag" dialog: a read-only tag time and a tag name of at most 40 bytes in the device code
// page. Confirming emits the trimmed name only when it differs from the one the dialog was opened
// with; an empty name is refused with a tool tip and the dialog stays open.
//
// Threads: GUI thread only.

#include <QString>

#include "BaseDialog.h"

class QLineEdit;

class CLineEditDialog : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kNameByteLimit = 40;

    explicit CLineEditDialog(QWidget* parent = nullptr);
    ~CLineEditDialog() override;

    void SetTagTime(const QString& text);
    void SetInputText(const QString& text);

    QLineEdit* GetTagTimeEdit() const { return m_pTagTimeEdit; }
    QLineEdit* GetTagNameEdit() const { return m_pTagNameEdit; }

public slots:
    void done(int result) override;

signals:
    void SignalSaveInput(QString name);
    void SignalClosed();

private:
    QLineEdit* m_pTagTimeEdit;
    QLineEdit* m_pTagNameEdit;
    QString m_inputText;
};

#pragma once
// Option selectors whose text can be edited in place: a radio button whose caption a double click
// edits, and a fixed-size frame showing one option as a radio button, a line edit or a label.
//
// Threads: GUI thread only.

#include <QFrame>
#include <QPointer>
#include <QRadioButton>
#include <QString>
#include <QValidator>

class QHBoxLayout;
class QLabel;
class CLineEdit;
class CValidateLineEdit;

class CRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit CRadioButton(QWidget* parent = nullptr);
    CRadioButton(const QString& text, QWidget* parent = nullptr);

    void SetEditable(bool editable) { m_bEditable = editable; }
    bool IsEditable() const { return m_bEditable; }
    // Kept for the owner; the in-place editor does not use it.
    void SetValidator(const QValidator* validator) { m_pValidator = validator; }
    const QValidator* Validator() const { return m_pValidator.data(); }
    // Editing off, validator forgotten.
    void Init();

    // The editor of the last double click (hidden once the edit ended); null before.
    CLineEdit* Editor() const { return m_pEditor; }

signals:
    void SignalTextChanged(const QString& text);

public slots:
    void OnSetText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_bEditable = false;
    QPointer<const QValidator> m_pValidator;
    CLineEdit* m_pEditor = nullptr;
};

class CRadioEditComb : public QFrame
{
    Q_OBJECT

public:
    enum ShowOption
    {
        SHOW_NONE = 0,
        SHOW_RADIO = 1,
        SHOW_EDIT = 2,
        SHOW_LABEL = 3,
    };

    explicit CRadioEditComb(QWidget* parent = nullptr);
    // The text is stored, not shown.
    CRadioEditComb(const QString& text, QWidget* parent = nullptr);

    void SetShowOption(int option);
    int GetShowOption() const { return m_nShowOption; }
    void SetText(const QString& text);
    QString GetText() const { return m_strText; }
    void SetId(int id) { m_nId = id; }
    int GetId() const { return m_nId; }
    void SetSelected(bool selected, bool markFrame);
    void SetValidator(const QValidator* validator);
    const QValidator* Validator() const { return m_pValidator.data(); }
    void ShowTooltip(const QString& message);

    QRadioButton* RadioButton() const { return m_pRadioButton; }
    CValidateLineEdit* LineEdit() const { return m_pLineEdit; }
    QLabel* Label() const { return m_pLabel; }

signals:
    void SignalSelected(int id);

public slots:
    void OnSetSelected();
    void OnSetText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();

    int m_nShowOption = SHOW_NONE;
    QHBoxLayout* m_pLayout = nullptr;
    QRadioButton* m_pRadioButton = nullptr;
    CValidateLineEdit* m_pLineEdit = nullptr;
    QLabel* m_pLabel = nullptr;
    QString m_strText;
    int m_nId = -1;
    QPointer<const QValidator> m_pValidator;
};

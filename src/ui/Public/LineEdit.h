#pragma once
// Line edits that report editing, hide passwords, and refuse characters a file name cannot hold.
//
// Threads: GUI thread only.

#include <QLineEdit>
#include <QRegularExpression>
#include <QString>

class CLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CLineEdit(QWidget* parent = nullptr);

signals:
    void SignalEditingFinished(const QString& text);
    // The cursor position after a mouse press.
    void SignalCursorPosition(int position);
    void SignalFocusIn();

public slots:
    void OnEditingFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// Hidden input; the paste, copy and cut keys do nothing, the context menu offers no paste, a
// middle click does not paste the selection and dropped text is refused.
class CPasswordLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CPasswordLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Puts the last accepted text back when the text holds a refused character, and says why in a
// tool tip at the edit.
class CValidateLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CValidateLineEdit(QWidget* parent = nullptr);

    void SetRegExp(const QRegularExpression& pattern, const QString& message);

signals:
    // Accepted text only.
    void SignalTextChanged(const QString& text);

public slots:
    void OnTextChanged(const QString& text);

protected:
    QRegularExpression m_regExp;
    QString m_strLastText;
    QString m_strMessage;
    bool m_bCustomMessage = false;
};

// The same with the apostrophe refused too.
class CValidateLineEditEx : public CValidateLineEdit
{
    Q_OBJECT

public:
    explicit CValidateLineEditEx(QWidget* parent = nullptr);
};

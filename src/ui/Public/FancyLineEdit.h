#pragma once
// A line edit with an optional icon button inside each end, and the filter box built on it.
//
// Threads: GUI thread only.

#include <QLineEdit>
#include <QPixmap>
#include <QString>

class CFancyLineEditPrivate;
class QMenu;

class CFancyLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum Side
    {
        Left = 0,
        Right = 1
    };
    Q_ENUM(Side)

    explicit CFancyLineEdit(QWidget* parent = nullptr);
    ~CFancyLineEdit() override;

    void SetButtonVisible(Side side, bool visible);
    bool IsButtonVisible(Side side) const;
    void SetButtonPixmap(Side side, const QPixmap& pixmap);
    QPixmap ButtonPixmap(Side side) const;
    // The menu stays the caller's.
    void SetButtonMenu(Side side, QMenu* menu);
    QMenu* ButtonMenu(Side side) const;
    void SetMenuTabFocusTrigger(Side side, bool trigger);
    bool HasMenuTabFocusTrigger(Side side) const;
    void SetAutoHideButton(Side side, bool autoHide);
    bool HasAutoHideButton(Side side) const;
    void SetButtonToolTip(Side side, const QString& tip);
    void SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy);

    void UpdateMargins();
    void UpdateButtonPositions();

signals:
    void SignalButtonClicked(CFancyLineEdit::Side side);
    void SignalLeftButtonClicked();
    void SignalRightButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnCheckButtons(const QString& text);

private:
    void OnIconClicked(Side side);

    CFancyLineEditPrivate* m_pPrivate = nullptr;
    QString m_strOldText;
    QString m_strToolTip[2];
};

// The filter box: a clear button that shows while there is text, and a signal only for real
// changes of the text.
class CFilterLineEdit : public CFancyLineEdit
{
    Q_OBJECT

public:
    explicit CFilterLineEdit(QWidget* parent = nullptr);

signals:
    void SignalFilterChanged(const QString& text);

private slots:
    void OnTextChanged();

private:
    QString m_strLastFilterText;
};

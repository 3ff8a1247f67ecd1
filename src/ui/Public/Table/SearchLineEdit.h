#pragma once
// CSearchLineEdit: a filter line edit with a search button; reports the text as it really changes
// and the button's clicks.
// CLocationViewWidget: the same box bound to an item view. Typing makes the first matching item
// current; the button moves to the next matching item, wrapping at the end. Only column 0 is
// searched, from the model's root; items of kind 2, 3 or 4 (role 132) are never chosen.
//
// Threads: GUI thread only; the model is never changed.

#include <QAbstractItemView>
#include <QModelIndex>
#include <QModelIndexList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class CFilterLineEdit;
class CPushButton;

namespace KestrelUiForMac {
class Ui_CSearchLineEditUi
{
public:
    QGridLayout* gridLayout = nullptr;
    CFilterLineEdit* m_pFilterLineEdit = nullptr;
    CPushButton* m_pSearchBtn = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
}  // namespace KestrelUiForMac

class CSearchLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CSearchLineEdit(QWidget* parent = nullptr);
    ~CSearchLineEdit() override;

    void SetPlaceholderText(const QString& text);
    QString GetCurrentFilterText() const;
    void SetFocusToLineEdit();
    bool LineEditHasFocus() const;
    void SetFocusToButton();
    void SetSelectContent(int start, int length);
    void SetTooltipToLineEdit(const QString& tip);
    // A byte limit in the client's code page; the validator belongs to the given parent.
    void SetMaxLineEditLength(int limit, QObject* parent);
    // Tab order: before, line edit, button, after (a null end is left out).
    void SetTabOrderWidget(QWidget* before, QWidget* after);

    CFilterLineEdit* LineEdit() const { return ui.m_pFilterLineEdit; }
    CPushButton* SearchButton() const { return ui.m_pSearchBtn; }

signals:
    void SignalFilterChanged(const QString& text);
    void SignalSearch();

protected:
    KestrelUiForMac::Ui_CSearchLineEditUi ui;
};

class CLocationViewWidget : public CSearchLineEdit
{
    Q_OBJECT

public:
    // Item kinds that are never a search result.
    static constexpr int kItemKindRole = Qt::UserRole + 100;

    explicit CLocationViewWidget(QWidget* parent = nullptr);

    // Every result becomes the view's current item (an invalid one clears it). The view is not
    // owned.
    void SetView(QAbstractItemView* view);

signals:
    void SignalSearchFinished(const QModelIndex& index);

public slots:
    void OnFilterChanged(const QString& text);
    void OnSearchNext();

private:
    // Column-0 items from the root, parents before children, that hold every keyword (letter case
    // ignored), and the current item whatever its text.
    void MatchNext(const QModelIndex& parent, const QStringList& keywords, const QModelIndex& current,
                   QModelIndexList& candidates) const;

    QPointer<QAbstractItemView> m_pView;
};

#pragma once
// The record-type filter of one row of the multi-row time bar: an "All" box and one check box per
// time level in two columns; OK applies the checked levels, Cancel (or a press outside, or Escape)
// restores the applied ones.
//
// Threads: GUI thread only.

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>

class QCheckBox;
class QFormLayout;
class CPushButton;

class CTimeSliderFilterPopup : public QFrame
{
    Q_OBJECT

public:
    explicit CTimeSliderFilterPopup(QWidget* parent);
    ~CTimeSliderFilterPopup() override;

    void AddFilter(const QIcon& icon, const QString& text, int level);
    void ClearFilter();
    // Only the "All" box is there.
    bool IsEmpty() const;

    QCheckBox* GetAllBox() const { return m_pAllBox; }
    // The entry of a level (the first one added), or null.
    QCheckBox* GetEntry(int level) const;
    const QMap<QCheckBox*, int>& GetEntries() const { return m_entries; }
    QFormLayout* GetFormLayout() const { return m_pFormLayout; }

public slots:
    void OnClickOkBtn();
    void OnClickCancelBtn();
    void OnStateChanged(int state);
    void OnFilterStateChanged();

signals:
    void SignalFilter(QList<int> levels);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFormLayout* m_pFormLayout;
    QCheckBox* m_pAllBox;
    QMap<QCheckBox*, int> m_entries;
    QList<int> m_appliedLevels;
    CPushButton* m_pOkBtn;
    CPushButton* m_pCancelBtn;
};

#pragma once
// The pop-up of day check boxes that picks the days a day's schedule is copied to.
//
// Threads: GUI thread only.

#include <QFrame>

class CPushButton;
class QButtonGroup;
class QCheckBox;
class QGridLayout;

namespace KestrelUiForMac {
class Ui_ScheduleDaySelect
{
public:
    QGridLayout* gridLayout = nullptr;
    QCheckBox* pAllChkBox = nullptr;
    QCheckBox* pMonChkBox = nullptr;
    QCheckBox* pFriChkBox = nullptr;
    QCheckBox* pTueChkBox = nullptr;
    QCheckBox* pSatChkBox = nullptr;
    QCheckBox* pWedChkBox = nullptr;
    QCheckBox* pSunChkBox = nullptr;
    QCheckBox* pThuChkBox = nullptr;
    QCheckBox* pHolidayChkBox = nullptr;
    CPushButton* pOkBtn = nullptr;
    CPushButton* pCancelBtn = nullptr;
    QButtonGroup* buttonGroup = nullptr;

    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);
};
}  // namespace KestrelUiForMac

class ScheduleDaySelect : public QFrame
{
    Q_OBJECT

public:
    ScheduleDaySelect(QWidget* parent, bool withHoliday);

    const KestrelUiForMac::Ui_ScheduleDaySelect& Ui() const { return m_ui; }

public slots:
    void OnClickOkBtn();
    void OnStateChanged(int state);

signals:
    // Monday 1 to Sunday 7, Holiday 8.
    void CheckedDay(int day);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    KestrelUiForMac::Ui_ScheduleDaySelect m_ui;
};

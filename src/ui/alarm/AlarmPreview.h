#pragma once
// The alarm preview window: the live picture of the camera behind one alarm of the alarm list,
// with the alarm's detail and type under it and "previous" / "Next" stepping through the
// previewable alarms by number. The picture frame holds a CVideoSurface, so the camera shows on
// the raster and the OpenGL path alike. The camera starts only with the preview right (1); a
// refusal is told as the other previews tell it. Closing writes "Stop Preview" only after a start.
// Deletes itself when closed.
//
// Threads: the GUI thread only (the preview object's own threads stay inside the media core).

#include <QPointer>

#include <memory>

#include "BaseDialog.h"
#include "Handle.h"
#include "Stream.h"

class CAlarmModel;
class CVideoSurface;
class QFrame;
class QLabel;
class QPushButton;
class QCloseEvent;

namespace Kestrel {
class CPreviewStream;
}

namespace KestrelUiForMac {
class Ui_CAlarmPreviewClass
{
public:
    QFrame* m_pPreviewFrame = nullptr;
    CVideoSurface* m_pSurface = nullptr;  // fills the picture frame
    QLabel* m_pAddrLable = nullptr;
    QLabel* m_pInfoLable = nullptr;
    QLabel* m_pTnameLable = nullptr;
    QLabel* m_pTypeLable = nullptr;
    QPushButton* m_pPreBtn = nullptr;
    QPushButton* m_pNextBtn = nullptr;
    QPushButton* m_pExitBtn = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
}  // namespace KestrelUiForMac

class CAlarmPreview : public CBaseDialog
{
    Q_OBJECT

public:
    CAlarmPreview(unsigned int alarmNumber, CAlarmModel* model, QWidget* parent);
    ~CAlarmPreview() override;

    void SetAlarmId(unsigned int alarmNumber);
    unsigned int AlarmId() const { return m_nAlarmId; }
    // Previews the camera entry in the picture frame; the entry already shown is left running.
    void SetStream(const Kestrel::CHandle<Kestrel::CStream>& entry);
    void SetPreviewInfo(const QString& detail, const QString& typeName);

    // For the panel's seam and tests.
    const KestrelUiForMac::Ui_CAlarmPreviewClass& Form() const { return m_form; }
    Kestrel::CPreviewStream* Preview() const { return m_pPreview.get(); }

    // The opener the panel is given: a new window at the number, or the open one switched to it.
    static QWidget* Open(QWidget* panel, CAlarmModel* model, unsigned int alarmNumber, QWidget* open);

public slots:
    void OnUpdateState();
    void OnPreBtnClicked();
    void OnNextBtnClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    KestrelUiForMac::Ui_CAlarmPreviewClass m_form;
    std::unique_ptr<Kestrel::CPreviewStream> m_pPreview;
    unsigned int m_nAlarmId = 0;
    QPointer<CAlarmModel> m_pModel;
    bool m_bStarted = false;  // a start succeeded and its "Stop Preview" row is not written yet
};

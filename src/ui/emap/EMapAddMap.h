#pragma once
// Asks a map's name and picture file. The name is trimmed and not empty (at most 64 bytes); the
// file is refused when its path is longer than the core stores, when it is missing, or when it
// is too large or does not decode (the header's size is read before anything is decoded).
//
// Threads: GUI thread only.

#include <QString>

#include "BaseDialog.h"
#include "EMapRules.h"
#include "ui_CEMapInputInfo.h"

class CEMapAddMap : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CEMapAddMap(QWidget* parent);

    QString GetMapName() const;
    QString GetMapFilePath() const;
    void SetMapName(const QString& name);
    void SetMapFilePath(const QString& path);

    // The text a refused picture file is told with; empty for a file that passes.
    static QString RefusalText(KestrelEmap::MapFileCheck check);

    const KestrelUiForMac::Ui_CEMapInputInfo& Form() const { return m_form; }

public slots:
    void ClickedOKBtn();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    KestrelUiForMac::Ui_CEMapInputInfo m_form;
};

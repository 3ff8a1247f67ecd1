#pragma once
// The control panel (page type 1), the client's start page: one icon per page of the page table
// in three rows (operation: types 2 to 7, management: 8 to 12, configuration: 13 and 14). Hovering
// an icon marks it and shows its description below the rows; a left click opens the page through
// the page store. Opening the live view while a cycle preview runs asks first whether every cycle
// may stop.
//
// Threads: GUI thread only.

#include <QString>

#include "BaseFrame.h"
#include "ui_pControlPanelClass.h"

class QListWidgetItem;

class CControlPanelFrame : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CControlPanelFrame(QWidget* parent = nullptr);
    ~CControlPanelFrame() override;

    int GetType() override { return qKestrel::struFrameTypeData::FRAME_CONTROL_PANEL; }

    // The list of a page type: 0 operation, 1 management, 2 configuration; -1 for no icon.
    static int ListOfType(int type);
    // The tip label's document: one paragraph per non-empty line.
    static QString TipDocument(const QString& first, const QString& second);

public slots:
    void ItemClicked(QListWidgetItem* item);
    void OnItemEntered(QListWidgetItem* item);
    void OnLeveWidget();

private:
    void CreateIcons();
    // The two description lines of a page type (the second may be empty).
    static void TipLines(int type, QString& first, QString& second);

    KestrelUiForMac::Ui_pControlPanelClass m_ui;
    QListWidgetItem* m_pHoverItem = nullptr;
};

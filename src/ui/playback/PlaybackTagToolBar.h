#pragma once
// The floating tag tool bar of the playback page: quick add, custom add, the tag list and close.
// The page makes one, keeps it hidden and routes its three commands to the selected window, which
// tells it whether adding is allowed.
//
// Threads: GUI thread only.

#include <QDialog>

#include "ui_CPlaybackTagToolBarClass.h"

class CPlaybackTagToolBar : public QDialog
{
    Q_OBJECT

public:
    explicit CPlaybackTagToolBar(QWidget* parent);
    ~CPlaybackTagToolBar() override;

    const KestrelUiForMac::Ui_CPlaybackTagToolBarClass& Form() const { return m_form; }

signals:
    void SignalDefaultAddTag();
    void SignalCustomAddTag();
    void SignalEditTag();
    void SignalHideTag();

public slots:
    // Both add buttons together.
    void OnEnableAddTag(bool enable);

private:
    KestrelUiForMac::Ui_CPlaybackTagToolBarClass m_form;
};

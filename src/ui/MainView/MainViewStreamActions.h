#pragma once
// The camera actions of the live-view page's group tree: the camera state window, the camera
// settings page and the device's time synchronisation, each for the camera key the tree's menu
// carries. The page forwards the tree's signals and the windows' state request here.
//
// Threads: GUI thread only (the device calls block it).

#include <QObject>
#include <QPointer>

#include "Handle.h"
#include "Stream.h"
#include "StreamStateWnd.h"

class IMainViewBarPage;

class CMainViewStreamActions : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStreamConfigPageType = 13;

    explicit CMainViewStreamActions(IMainViewBarPage* page, QObject* parent = nullptr);

    // The camera state window shared by the pages (not owned).
    void SetStreamStateWnd(CStreamStateWnd* wnd) { m_pStreamStateWnd = wnd; }
    void ShowStreamState(const Kestrel::CHandle<Kestrel::CStream>& camera);
    // The camera settings page and this page share a page-container window.
    bool IsMainViewAndStreamConfigInSameFrame();

public slots:
    void OnGroupMenuShowState(unsigned int key);
    void OnGroupMenuShowConfig(unsigned int key);
    void OnGroupMenuCheckTime(unsigned int key);

private:
    static Kestrel::CHandle<Kestrel::CStream> FindStream(unsigned int key);

    IMainViewBarPage* m_pPage;
    QPointer<CStreamStateWnd> m_pStreamStateWnd;
};

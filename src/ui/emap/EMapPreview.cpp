#include "EMapPreview.h"

#include "EMapItems.h"

CEMapPreviewPlayDlg::CEMapPreviewPlayDlg(QWidget* parent) : CPreviewPlayDlg(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, true);
}

CEMapPreviewMgr::CEMapPreviewMgr(QWidget* page) : QObject(page), m_pPage(page) {}

CEMapPreviewMgr::~CEMapPreviewMgr()
{
    CloseAllWnd();
}

QList<CEMapPreviewPlayDlg*> CEMapPreviewMgr::Windows() const
{
    QList<CEMapPreviewPlayDlg*> out;
    for (const QPointer<CEMapPreviewPlayDlg>& dialog : m_listWnds)
    {
        if (!dialog.isNull())
        {
            out << dialog.data();
        }
    }
    return out;
}

void CEMapPreviewMgr::Forget(CEMapPreviewPlayDlg* dialog)
{
    m_listWnds.removeAll(QPointer<CEMapPreviewPlayDlg>(dialog));
    m_listHidden.removeAll(QPointer<CEMapPreviewPlayDlg>(dialog));
}

void CEMapPreviewMgr::Close(CEMapPreviewPlayDlg* dialog)
{
    Forget(dialog);
    dialog->close();
}

void CEMapPreviewMgr::StartToPreview(CCameraNode* spot, const QPoint& at)
{
    if (spot == nullptr || spot->GetHStream().IsEmpty())
    {
        return;
    }
    const Kestrel::CHandle<Kestrel::CStream> stream = spot->GetHStream();
    for (CEMapPreviewPlayDlg* dialog : Windows())
    {
        if (dialog->Entry() == stream)
        {
            dialog->move(at);
            dialog->raise();
            return;
        }
    }
    auto* dialog = new CEMapPreviewPlayDlg(nullptr);
    dialog->SetEntry(stream);
    dialog->SetTitle(spot->GetCameraText());
    if (!dialog->StartPreview(stream))
    {
        delete dialog;  // a refused right or start changes nothing
        return;
    }
    while (Windows().size() >= kMaxWindows)
    {
        Close(Windows().first());
    }
    connect(dialog, &CPreviewPlayDlg::ClosedSignal, this, [this, dialog] { Forget(dialog); });
    m_listWnds << QPointer<CEMapPreviewPlayDlg>(dialog);
    dialog->move(at);
    dialog->ShowWnd();
}

void CEMapPreviewMgr::UpdatePreivewStream(const Kestrel::CHandle<Kestrel::CStream>& from,
                                          const Kestrel::CHandle<Kestrel::CStream>& to, const QString& title)
{
    for (CEMapPreviewPlayDlg* dialog : Windows())
    {
        if (dialog->Entry() != from)
        {
            continue;
        }
        dialog->StopPreview();
        dialog->SetEntry(to);
        dialog->SetTitle(title);
        if (to.IsEmpty() || !dialog->StartPreview(to))
        {
            Close(dialog);
        }
        return;
    }
}

void CEMapPreviewMgr::CloseRemovedCamera(const Kestrel::CHandle<Kestrel::CStream>& stream)
{
    for (CEMapPreviewPlayDlg* dialog : Windows())
    {
        if (dialog->Entry() == stream)
        {
            Close(dialog);
        }
    }
}

void CEMapPreviewMgr::CloseAllWnd()
{
    for (CEMapPreviewPlayDlg* dialog : Windows())
    {
        Close(dialog);
    }
    m_listHidden.clear();
}

void CEMapPreviewMgr::HideAllWnd()
{
    for (CEMapPreviewPlayDlg* dialog : Windows())
    {
        if (dialog->isVisible())
        {
            m_listHidden << QPointer<CEMapPreviewPlayDlg>(dialog);
            dialog->hide();
        }
    }
}

void CEMapPreviewMgr::ShowAllPlayingWnd()
{
    for (const QPointer<CEMapPreviewPlayDlg>& dialog : m_listHidden)
    {
        if (!dialog.isNull())
        {
            dialog->show();
        }
    }
    m_listHidden.clear();
}

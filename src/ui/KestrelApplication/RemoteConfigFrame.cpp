#include "RemoteConfigFrame.h"

#include <QVBoxLayout>

#include "BaseDialog.h"
#include "RemoteConfigPanel.h"

namespace KestrelShell {
QWidget* FrameRemoteConfigPanel(QWidget* panel, QWidget* owner)
{
    // No bottom bar: the panel has its own Save, Refresh and Close.
    auto* dialog = new CBaseDialog(owner, false, false, false, false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    dialog->SetTitle(panel->windowTitle());
    dialog->SetShowCloseBtn(true);
    QWidget* content = dialog->GetSetUpUiWidget();
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    panel->setParent(content);
    layout->addWidget(panel);
    dialog->adjustSize();
    return dialog;
}

void InstallRemoteConfigFrame()
{
    RemCfg::SetPanelFrame(&FrameRemoteConfigPanel);
}
}  // namespace KestrelShell

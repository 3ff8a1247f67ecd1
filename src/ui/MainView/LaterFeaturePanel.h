#pragma once
// Stand-ins of the live view for screens that come in a later version: a panel with the feature's
// picture, name and a plain sentence that it comes later. The local snapshot and clip browsers take
// their places behind the interfaces the page drives; their file buttons tell that they come later.
//
// Threads: GUI thread only.

#include <QFrame>
#include <QString>

#include "MainViewBarSeams.h"
#include "PlayWndSeams.h"

class QLabel;

class CLaterFeaturePanel : public QFrame
{
    Q_OBJECT

public:
    CLaterFeaturePanel(const QString& picture, const QString& title, const QString& text, QWidget* parent = nullptr);

    QString GetTitleText() const;
    QString GetInfoText() const;

private:
    QLabel* m_pTitle = nullptr;
    QLabel* m_pInfo = nullptr;
};

class CLocalFileBrowserStandIn : public CLaterFeaturePanel, public ILocalFileBrowser
{
    Q_OBJECT

public:
    enum Kind
    {
        Snapshots,
        Clips,
    };

    explicit CLocalFileBrowserStandIn(Kind kind, QWidget* parent = nullptr);

    QWidget* BrowserWidget() override { return this; }
    void SetStreamComboBoxModel(const QModelIndex&) override {}
    void SetPictureGroup(Kestrel::CHandle<Kestrel::CGroup>&) override {}
    // Each tells that the browser comes later.
    void SaveAs() override { TellLater(); }
    void RemovePicture() override { TellLater(); }
    void SendEmailWithFile() override { TellLater(); }

private:
    void TellLater();
};


#include "LaterFeaturePanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "BusinessInterfaceMgr.h"

namespace {
constexpr int kIconSize = 32;
}  // namespace

CLaterFeaturePanel::CLaterFeaturePanel(const QString& picture, const QString& title, const QString& text,
                                       QWidget* parent)
    : QFrame(parent)
{
    // The style sheet finds the panel and its labels by object name. QLabel is itself a QFrame, so
    // a rule for plain QFrame would draw the border round each label as well.
    setObjectName(QStringLiteral("pLaterFeaturePanel"));
    setStyleSheet(QStringLiteral("QFrame#pLaterFeaturePanel{background:#fcfcfc;border:1px solid #bdc3c7;}"
                                 "QLabel#pLaterTitle{color:#232629;}QLabel#pLaterInfo{color:#232629;}"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(10);
    auto* head = new QHBoxLayout();
    auto* icon = new QLabel(this);
    icon->setFixedSize(kIconSize, kIconSize);
    icon->setPixmap(QIcon(picture).pixmap(kIconSize, kIconSize));
    m_pTitle = new QLabel(title, this);
    m_pTitle->setObjectName(QStringLiteral("pLaterTitle"));
    QFont font = m_pTitle->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 2);
    m_pTitle->setFont(font);
    head->addWidget(icon);
    head->addWidget(m_pTitle, 1);
    // This stretch and the equal one at the end share the spare height, which keeps the icon,
    // title and text centred vertically.
    layout->addStretch(1);
    layout->addLayout(head);
    m_pInfo = new QLabel(text, this);
    m_pInfo->setObjectName(QStringLiteral("pLaterInfo"));
    m_pInfo->setWordWrap(true);
    layout->addWidget(m_pInfo);
    layout->addStretch(1);
}

QString CLaterFeaturePanel::GetTitleText() const
{
    return m_pTitle->text();
}

QString CLaterFeaturePanel::GetInfoText() const
{
    return m_pInfo->text();
}

// Any kind other than Snapshots gets the clip picture and texts.
CLocalFileBrowserStandIn::CLocalFileBrowserStandIn(Kind kind, QWidget* parent)
    : CLaterFeaturePanel(kind == Snapshots ? QStringLiteral(":/images/MainView/Later/Snapshots.png")
                                           : QStringLiteral(":/images/MainView/Later/Clips.png"),
                         kind == Snapshots ? tr("SnapShots") : tr("Local Clips"),
                         kind == Snapshots
                             ? tr("Browsing, saving and sending local snapshots comes in a later version of the "
                                  "client. The pictures are kept in the snapshot folder of the system options.")
                             : tr("Browsing, saving and sending local clips comes in a later version of the "
                                  "client. The clips are kept in the clip folder of the system options."),
                         parent)
{
}

// Without a facade instance the click passes silently.
void CLocalFileBrowserStandIn::TellLater()
{
    if (CBusinessInterfaceMgr* facade = CBusinessInterfaceMgr::m_sInstance)
    {
        facade->ShowInformationAtScreenRightBottom(GetInfoText(), this, false);
    }
}

/*
 * Passes the clicks of the tag tool bar on as signals and leaves the work to whoever is connected.
 * Closing emits SignalHideTag before the bar hides itself, so a directly connected receiver still
 * finds it visible.
 */
#include "PlaybackTagToolBar.h"

CPlaybackTagToolBar::CPlaybackTagToolBar(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    m_form.setupUi(this);
    connect(m_form.m_pDefaultAddTagBtn, &QToolButton::clicked, this, &CPlaybackTagToolBar::SignalDefaultAddTag);
    connect(m_form.m_pCustomAddTagBtn, &QToolButton::clicked, this, &CPlaybackTagToolBar::SignalCustomAddTag);
    connect(m_form.m_pOpeBtn, &QToolButton::clicked, this, &CPlaybackTagToolBar::SignalEditTag);
    connect(m_form.m_pCloseTagBtn, &QToolButton::clicked, this, [this] {
        emit SignalHideTag();
        hide();
    });
}

CPlaybackTagToolBar::~CPlaybackTagToolBar() = default;

void CPlaybackTagToolBar::OnEnableAddTag(bool enable)
{
    m_form.m_pDefaultAddTagBtn->setEnabled(enable);
    m_form.m_pCustomAddTagBtn->setEnabled(enable);
}

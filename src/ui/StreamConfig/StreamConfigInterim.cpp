// The pages that come in a later version: they show their form, read nothing, and their Save and
// "Copy to ..." buttons stay disabled with a tool tip that says so.
#include "StreamConfig.h"

void CStreamConfig::SetupInterimPages()
{
    for (QPushButton* button :
         {


             m_ui.m_pbtnDisplaySave, m_ui.m_pbtnDisplayCopy,

             m_ui.m_pbtnMotionSave,

             m_ui.m_pbtnCoverSave,

             m_ui.m_pbtnVideoLossSave,

             m_ui.m_pbtnConnectionSave, m_ui.m_pbtnConnectionCopy,
         })
    {
        button->setEnabled(false);
        button->setToolTip(LaterVersionText());
    }
}

QString CStreamConfig::LaterVersionText()
{
    return tr("This feature comes in a later version of the client.");
}

QString CStreamConfig::ReadFailedText()
{
    return tr("The settings of this page could not be read from the device.");
}

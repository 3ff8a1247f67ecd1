/*
 * Keeps the number of the selected play window and reports none until that number has changed
 * once.
 */
#include "KBCmdReceverMgr.h"

void CKBCmdReceverMgr::SetCurPreviewWndIndex(int index)
{
    if (index != m_nCurPreviewWndIndex)
    {
        m_nNoSelection = 0;
        m_nCurPreviewWndIndex = index;
    }
}

int CKBCmdReceverMgr::GetCurPreviewWndIndex() const
{
    return m_nNoSelection != 0 ? -1 : m_nCurPreviewWndIndex;
}

#pragma once
// The page a page type gets while its screen is not built: the page's tab picture and name and a
// plain sentence that the page comes in a later version. A later screen may put buttons on it
// (AddButton), below the sentence.
//
// Threads: GUI thread only.

#include <QString>

#include "BaseFrame.h"

class QLabel;
class QHBoxLayout;
class CPushButton;

class CPlaceholderPage : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CPlaceholderPage(int type, QWidget* parent = nullptr);

    int GetType() override { return m_nType; }

    // A button in the row below the sentence, in the order added; the page owns it.
    CPushButton* AddButton(const QString& text);

    QString GetTitleText() const;
    QString GetInfoText() const;

    // The sentence shown for a page that comes later.
    static QString LaterText();

private:
    int m_nType;
    QLabel* m_pIcon = nullptr;
    QLabel* m_pTitle = nullptr;
    QLabel* m_pInfo = nullptr;
    QHBoxLayout* m_pButtonRow = nullptr;
};

#pragma once
// The row of page buttons under the picture galleries: "Previous", up to ten numbered buttons of
// one block of ten pages, and "Next"; pages count from 1.
//
// Threads: GUI thread only.

#include <QFrame>

class CPushButton;
class QHBoxLayout;

class CPageInfo : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kPageButtons = 10;

    explicit CPageInfo(QWidget* parent = nullptr);

    // Stores the page count; nothing is shown or hidden.
    void SetPageInfo(int count);
    // 0, or -1 for page 0 or a page above the count (nothing changes then).
    int ShowSelectedPage(unsigned int page);
    void HideAllPage();

    unsigned int CurrentPage() const { return m_uCurrentPage; }
    int SelectedIndex() const { return m_nSelectedIndex; }
    CPushButton* PageButton(int index) const { return m_pPageButtons[index]; }
    CPushButton* PreviousButton() const { return m_pPreviousButton; }
    CPushButton* NextButton() const { return m_pNextButton; }

signals:
    void SignalShowPage(unsigned int page);

public slots:
    void ClickPage(CPushButton* button);
    void ClickedNext();
    void ClickedPrior();

private:
    static void SetSelectedLook(CPushButton* button, bool selected);

    CPushButton* m_pPageButtons[kPageButtons] = {};
    CPushButton* m_pPreviousButton = nullptr;
    CPushButton* m_pNextButton = nullptr;
    unsigned int m_uPageCount = 0;
    unsigned int m_uCurrentPage = 0;
    int m_nSelectedIndex = 0;
    QHBoxLayout* m_pLayout = nullptr;
};

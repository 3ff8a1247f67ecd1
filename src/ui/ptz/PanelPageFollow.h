#pragma once
// CPanelPageFollow: a tool window shown for one page goes with that page. When the page is hidden
// (another tab, another live view, its window hidden or minimised) a shown panel hides, and when
// the page comes back the panel shows again where it was. A panel that was closed, or hidden by
// anything else, stays as it is.
//
// Threads: GUI thread only.

#include <QObject>
#include <QPointer>
#include <QWidget>

class CPanelPageFollow : public QObject
{
    Q_OBJECT

public:
    explicit CPanelPageFollow(QWidget* panel);

    // The page the panel now goes with; null: none.
    void Follow(QWidget* page);
    QWidget* Page() const { return m_pPage.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWidget* widget, bool on);
    bool PageShown() const;
    void PageHidden();
    void PageBack();

    QWidget* m_pPanel = nullptr;
    QPointer<QWidget> m_pPage;
    QPointer<QWidget> m_pWindow;     // the page's top-level window
    bool m_bHiddenWithPage = false;  // the panel is hidden because its page is
    bool m_bChanging = false;        // the panel is hidden or shown by this object
};

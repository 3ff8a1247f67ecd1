#pragma once
// The area of the fisheye dialog that holds its twelve sub-views ("0" to "11") and the grid the
// view controller lays them out in. A mode's floating fisheye shows centred over the area while
// the pointer is over the centre.
//
// Threads: GUI thread only.

#include <QFrame>
#include <QList>

class QGridLayout;
class ViewWidget;

namespace KestrelUiForMac {
class Ui_ViewBorder;
}

class ViewBorder : public QFrame
{
    Q_OBJECT

public:
    using FISH_WINDOW_NO = int;

    explicit ViewBorder(QWidget* parent = nullptr);
    ~ViewBorder() override;

    ViewWidget* getViewWidget(FISH_WINDOW_NO number) const;
    QGridLayout* getMainLayout() const;
    QList<ViewWidget*> getWidgetList() const { return m_widgetList; }
    void setFloatView(ViewWidget* view) { m_floatView = view; }
    ViewWidget* floatView() const { return m_floatView; }
    // The floating check for a pointer position in the area's coordinates.
    void handleFloat(const QPoint& pos);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    KestrelUiForMac::Ui_ViewBorder* m_ui;
    QList<ViewWidget*> m_widgetList;
    ViewWidget* m_floatView = nullptr;
};

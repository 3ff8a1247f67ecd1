#pragma once
// One sub-view of the fisheye expansion dialog: a video surface into which a software fisheye
// controller draws one dewarped view of the source window's player port, with its virtual PTZ
// mouse handling. The main port, the sub-view list, the selection, the view mode, the camera and
// the dialog's panel are class-wide: one dialog is open at a time (it is modal).
//
// Threads: GUI thread only.

#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

class CutModeWidget;
class CVideoSurface;
class PtzScanObject;
class ViewBorder;

namespace Kestrel {
class CFishEyeControllerSoft;
}
namespace KestrelUiForMac {
class Ui_ViewWidget;
}

class ViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ViewWidget(QWidget* parent = nullptr);
    ~ViewWidget() override;

    static bool FishModuleEnable();
    static bool FishModuleDisable();
    static bool removeFishModule();
    static void setMainPort(int port);
    static int mainPort();
    static int cameraID();
    static void setCameraID(int id);
    static int channel();
    static void setChannel(int channel);
    // -1: none selected.
    static void setSelected(int index);
    static int selected();
    static QList<ViewWidget*>& viewList();
    static void setViewMode(const QString& mode);
    static QString viewMode();
    static void setCutModeWidget(CutModeWidget* panel);
    // Every sub-view stops; every displayed one starts again with its types and PTZ record.
    static void stopAllView();
    static void startAllView();
    // The outlines for 5 s on the first displayed fisheye or panorama sub-view (numbers 0 and 2).
    static void toShowExpandRect();

    void startFishEye(int correct, int place);
    void stopFishEye();
    Kestrel::CFishEyeControllerSoft* getFishController() const { return m_pController; }
    Kestrel::CFishEyeControllerSoft* getFishControlSoft() const { return m_pController; }
    void setSubPort(unsigned int sub) { m_subPort = sub; }
    unsigned int nSubPort() const { return m_subPort; }
    PtzScanObject* dragObject() const { return m_pDragObject; }
    void setFloat(bool floating);
    void setViewBorder(ViewBorder* border) { m_pViewBorder = border; }
    int correctType() const { return m_correctType; }
    int placeType() const { return m_placeType; }
    CVideoSurface* surface() const;
    // The object name read as a number (0 when it is none).
    int number() const;

    void initPtzData();
    void startExpandGraphics();
    void updateZoom(int delta);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onExpandGraphicsTimeout();
    // Puts the video surface where the pictures belong (FishEyeRules' PictureArea): on a resize, a
    // new correction type and pictures of a new size.
    void placeSurface();

private:
    Kestrel::CFishEyeControllerSoft* m_pController = nullptr;
    int m_correctType = -1;
    int m_placeType = -1;
    KestrelUiForMac::Ui_ViewWidget* m_ui = nullptr;
    ViewBorder* m_pViewBorder = nullptr;
    unsigned int m_subPort = 0xFFFF;
    PtzScanObject* m_pDragObject = nullptr;
    QTimer m_expandTimer;
};

// The mouse behaviours of the fisheye and panorama sub-views as default.ini names them per
// window key ("DRAG_MODE/<key>"), the PTZ view's own drag, and storing a sub-view's PTZ record.
namespace DRAG_NM {
using DragFunc = void (*)(ViewWidget*, QMouseEvent*);
DragFunc getDragFunc(const QString& name, QMouseEvent* event);
void doDragFunc(ViewWidget* view, QMouseEvent* event);
void dragPTZPress(ViewWidget* view, QMouseEvent* event);
void dragPTZMove(ViewWidget* view, QMouseEvent* event);
void updatePtzData(ViewWidget* view);
void toShowExpandRect();
}  // namespace DRAG_NM

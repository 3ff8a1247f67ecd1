#pragma once
// Names and version of the application, path and size texts, window placement, shapes, dropped
// files, sort orders and the code page the interface keeps for its own texts.
//
// Threads: GUI thread. The GUI code page and locale are written once at start-up, before any
// window exists, and only read afterwards.

#include <QEvent>
#include <QList>
#include <QLocale>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

#include "osal.h"

class QItemSelectionModel;

class QMimeData;
class QTreeView;
class QWidget;

namespace qKestrel {
class CTextCodec;

void InitGuiTextCodec(const CTextCodec* codec);
// The locale's code page until InitGuiTextCodec replaces it.
const CTextCodec* GetGuiTextCodec();
void InitGuiLocale(const QLocale& locale);
QLocale GetGuiLocale();

QString GetWindowTitle();
QString GetSoftwareVersion();
// The cloud service name of the edition; empty without a "VersionType" setting.
QString GetVardConnectName();

// A relative path taken from the program folder; an absolute one unchanged.
QString GetTargetPathFile(const QString& path);
// Every "//" replaced by "/" in one pass.
QString ParsePathName(QString path);
// "1.5 MB" and the like, numbers in the default locale.
QString GetFileSize(quint64 bytes);

// The image at the path, read once and then taken from the pixmap cache.
QPixmap QStringCovertPixmap(const QString& path);

QRegion RoundedRect(const QRect& rect, int radius);
QRegion RoundedLeftRect(const QRect& rect, int radius);
QRegion RoundedRightRect(const QRect& rect, int radius);
QRegion RoundedTopRect(const QRect& rect, int radius);

// One screen as placement code sees it: the whole screen and the part left by panels and docks.
struct ScreenGeometry
{
    QRect geometry;
    QRect available;
};
// The screens, the primary one first. Taken from QGuiApplication unless a test source is set.
QList<ScreenGeometry> GetScreenGeometries();
// Replaces the screens seen by the placement helpers (tests); an empty function restores them.
void SetScreenGeometrySource(std::function<QList<ScreenGeometry>()> source);
// The index of the screen whose geometry holds the point; the primary screen (0) when none does.
int GetScreenNumber(const QList<ScreenGeometry>& screens, const QPoint& point);
// The available area of that screen; an empty rectangle when there is no screen.
QRect GetAvailableArea(const QPoint& point);

// The point unchanged when some screen's available area holds it, else clamped into the
// available area of the screen that holds it (or the primary screen).
QPoint GetAvailablePoint(QPoint point);
// Fits a w x h picture into maxW x maxH keeping its aspect.
void GetShowWindowsSize(int w, int h, int maxW, int maxH, int& outW, int& outH);
// The video's size in a width x height area for a window's scale type: 0 fills it, 1 keeps 4:3,
// 2 keeps 16:9.
QSize ScaledVideoSize(int scaleType, int width, int height);
// The widget itself or its first ancestor that is a window; null when none is.
QWidget* GetIndependentWindow(QWidget* widget);
// Labels and push buttons under the widget whose design width is narrower than their text at the
// current font take the width the text needs.
void WidenToText(QWidget* root);
// A column of the view is at least as wide as its header text (with sort mark and padding).
void WidenColumnsToHeaders(QTreeView* view);
// Every column header of the view shows its whole text as tool tip: for views whose column widths
// the screen gives or that scroll sideways, where a header may be cut.
void TipHeaders(QTreeView* view);
// The columns of the view whose width the screen does not give follow their contents (header and
// rows in sight) as rows come and change, never narrower than they are; the last column stretches.
void FitColumnsToContents(QTreeView* view, const QList<int>& givenColumns);
// Local files of the dropped URLs, in order.
QStringList GetDragFiles(const QMimeData* data);

bool SortIndexByRow(const QModelIndex& a, const QModelIndex& b);
// The selected rows (column 0) in row order, followed through removals that move the rows after them.
QList<QPersistentModelIndex> SelectedRowsInOrder(const QItemSelectionModel* selection);
bool SortRectByX(const QRect* a, const QRect* b);
bool SortRectByY(const QRect* a, const QRect* b);

// Window-split layout numbers of the live view.
bool IsCustomSplitType(int type);
bool IsConfigurableCustomSplitType(int type);

// The enumerator name of common event types; any other type as its number.
QString GetEventName(QEvent::Type type);

// Kept for callers that freeze worker threads; the operations do nothing.
class CMultiThreadControl
{
public:
    CMultiThreadControl() = default;
    ~CMultiThreadControl() = default;
    CMultiThreadControl(const CMultiThreadControl&) = delete;
    CMultiThreadControl& operator=(const CMultiThreadControl&) = delete;

    void Freeze() {}
    void Unfreeze() {}
    void CheckFreeze() {}

private:
    OSAL_Mutex m_mutex;
    int m_nFreezeCount = 0;
    int m_nRunning = 0;
    int m_nEnabled = 1;
};
}  // namespace qKestrel

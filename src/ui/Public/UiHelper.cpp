/*
 * Gives the interface its branding texts, size and path strings, pixmaps, window shapes, screen
 * placement and view column widths. Three process-wide values sit in function-local statics (GUI
 * codec, GUI locale, screen source), created on first use and replaced by the setters; there is no
 * lock around them. Branding and edition come from the configuration singletons on each call, so
 * nothing of them is cached here. The placement helpers all read the screens through
 * GetScreenGeometries, whose order matters because index 0 is the fallback screen. ScaledVideoSize
 * leans on GetShowWindowsSize for its arithmetic.
 */
#include "UiHelper.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QUrl>
#include <QWidget>

#include <cstring>

#include "ClientConfigMgr.h"
#include "CustomConfigMgr.h"
#include "Singleton.h"
#include "TextCodec.h"
#include "TextConvert.h"

namespace qKestrel {
namespace {
// Returns a reference to the static pointer, so InitGuiTextCodec can assign through it. The slot
// owns nothing: a codec put here must outlive its last use.
const CTextCodec*& GuiCodecSlot()
{
    static const CTextCodec* codec = CTextCodec::CodecForName("System");
    return codec;
}

QLocale& GuiLocaleSlot()
{
    static QLocale locale = QLocale::system();
    return locale;
}

// An empty function means that the real screens are used; GetScreenGeometries tests for that
// before calling it.
std::function<QList<ScreenGeometry>()>& ScreenSource()
{
    static std::function<QList<ScreenGeometry>()> source;
    return source;
}

// A branding value: its bytes up to the first zero, in the locale code page.
QString BrandingText(CCustomConfigMgr::CustomKey key)
{
    const QVariant value = Kestrel::CSingleton<CCustomConfigMgr>::Instance()->GetCustomValue(key);
    if (!value.isValid())
    {
        return QString();
    }
    QByteArray bytes = value.toByteArray();
    // Bytes after a zero are dropped: "Abc\0xy" gives "Abc". Without a zero, indexOf returns -1
    // and the whole array is decoded.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
    {
        bytes.truncate(zero);
    }
    // This codec belongs to the client configuration and is independent of the one in
    // GuiCodecSlot. When it is null the bytes are read as Latin-1, so a text still results.
    const CTextCodec* codec = Kestrel::CSingleton<ClientConfigMgr>::Instance()->GetLocaleCodec();
    return codec != nullptr ? codec->ToUnicode(bytes) : QString::fromLatin1(bytes);
}

const ClientConfig* VersionTypeSetting()
{
    return Kestrel::CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(ClientConfigMgr::CONFIG_VERSION_TYPE);
}

// x and y are the top left of the circle's bounding box, not its centre. The callers need one
// quarter of the circle; the rest falls inside their rectangles.
QRegion Corner(int x, int y, int radius)
{
    return QRegion(x, y, 2 * radius, 2 * radius, QRegion::Ellipse);
}

// Both corner points are inclusive, as with QRect::right() and bottom(): Span(0, 0, 9, 9) is 10 by
// 10 pixels.
QRect Span(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
}  // namespace

void InitGuiTextCodec(const CTextCodec* codec)
{
    GuiCodecSlot() = codec;
}

const CTextCodec* GetGuiTextCodec()
{
    return GuiCodecSlot();
}

void InitGuiLocale(const QLocale& locale)
{
    GuiLocaleSlot() = locale;
}

QLocale GetGuiLocale()
{
    return GuiLocaleSlot();
}

// A non-empty branding name wins over everything; otherwise edition 1 selects its own title, and
// any other, unreadable or absent edition keeps the default.
QString GetWindowTitle()
{
    QString title = QObject::tr("Kestrel");
    const ClientConfig* versionType = VersionTypeSetting();
    if (versionType != nullptr)
    {
        bool ok = false;
        if (versionType->GetValue().toInt(&ok, 10) == 1 && ok)
        {
            title = QStringLiteral("Halden VMS for Mac");
        }
    }
    const QString appName = BrandingText(CCustomConfigMgr::CUSTOM_APP_NAME);
    return appName.isEmpty() ? title : appName;
}

QString GetSoftwareVersion()
{
    const QString version = BrandingText(CCustomConfigMgr::CUSTOM_VERSION);
    return version.isEmpty() ? QStringLiteral("v" KESTREL_VERSION) : version;
}

QString GetVardConnectName()
{
    const ClientConfig* versionType = VersionTypeSetting();
    if (versionType == nullptr)
    {
        return QString();
    }
    bool ok = false;
    const int edition = versionType->GetValue().toInt(&ok, 10);
    // Any non-zero edition counts here, while GetWindowTitle tests for 1 alone: edition 2 gets the
    // first name here but the default window title. A value that is no number is treated like 0.
    return ok && edition != 0 ? QObject::tr("Halden VMS for Mac") : QObject::tr("Vard-Connect");
}

QString GetTargetPathFile(const QString& path)
{
    // The two parts are joined without a separator, so the result relies on GetTargetPath() ending
    // in one.
    return QFileInfo(path).isRelative() ? GetTargetPath() + path : path;
}

QString ParsePathName(QString path)
{
    // Replaced text is not scanned again: "a///b" becomes "a//b", not "a/b".
    return path.replace(QStringLiteral("//"), QStringLiteral("/"));
}

// Tests the largest unit first, and the decimals shrink with the unit. 1572864 bytes give 1.5 in
// MB, whereas KB uses integer division and cuts the fraction: 2047 bytes give "1 KB".
QString GetFileSize(quint64 bytes)
{
    const QLocale locale;
    const quint64 kb = 1024;
    const quint64 mb = kb * 1024;
    const quint64 gb = mb * 1024;
    const quint64 tb = gb * 1024;
    if (bytes >= tb)
    {
        return QStringLiteral("%1 TB").arg(locale.toString(double(bytes) / double(tb), 'f', 3));
    }
    if (bytes >= gb)
    {
        return QStringLiteral("%1 GB").arg(locale.toString(double(bytes) / double(gb), 'f', 2));
    }
    if (bytes >= mb)
    {
        return QStringLiteral("%1 MB").arg(locale.toString(double(bytes) / double(mb), 'f', 1));
    }
    if (bytes >= kb)
    {
        return QStringLiteral("%1 KB").arg(locale.toString(bytes / kb));
    }
    return QStringLiteral("%1 bytes").arg(locale.toString(bytes));
}

QPixmap QStringCovertPixmap(const QString& path)
{
    QPixmap pixmap;
    // The path alone is the key, so an image file changed on disk keeps its old picture until the
    // cache drops the entry.
    if (QPixmapCache::find(path, &pixmap))
    {
        return pixmap;
    }
    const QImage image(path);
    pixmap = QPixmap::fromImage(image, Qt::OrderedDither | Qt::OrderedAlphaDither);
    // A failed load is not cached, so the next call tries the file again.
    if (pixmap.isNull())
    {
        return QPixmap();
    }
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

// Two crossing bands leave four radius-sized corner squares, which the circles fill. d places a
// circle's box so that its last pixel falls on the edge: for a 100 x 100 rectangle at 0,0 and
// radius 10, r is 99 and d is 19, so the right-hand box starts at 80 and covers 80 to 99.
QRegion RoundedRect(const QRect& rect, int radius)
{
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom(), d = 2 * radius - 1;
    QRegion region(Span(l + radius, t, r - radius, b));
    region += Span(l, t + radius, r, b - radius);
    region += Corner(l, t, radius);
    region += Corner(r - d, t, radius);
    region += Corner(l, b - d, radius);
    region += Corner(r - d, b - d, radius);
    return region;
}

QRegion RoundedLeftRect(const QRect& rect, int radius)
{
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom(), d = 2 * radius - 1;
    // This band runs to r instead of r - radius, which keeps both right corners square.
    QRegion region(Span(l + radius, t, r, b));
    region += Span(l, t + radius, r, b - radius);
    region += Corner(l, t, radius);
    region += Corner(l, b - d, radius);
    return region;
}

QRegion RoundedRightRect(const QRect& rect, int radius)
{
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom(), d = 2 * radius - 1;
    QRegion region(Span(l, t, r - radius, b));
    region += Span(l, t + radius, r, b - radius);
    region += Corner(r - d, t, radius);
    region += Corner(r - d, b - d, radius);
    return region;
}

QRegion RoundedTopRect(const QRect& rect, int radius)
{
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom(), d = 2 * radius - 1;
    // The block below the rounded strip takes the full width down to b, so the bottom corners stay
    // square.
    QRegion region(Span(l, t + radius, r, b));
    region += Span(l + radius, t, r - radius, b);
    region += Corner(l, t, radius);
    region += Corner(r - d, t, radius);
    return region;
}

QList<ScreenGeometry> GetScreenGeometries()
{
    if (ScreenSource())
    {
        return ScreenSource()();
    }
    QList<ScreenGeometry> screens;
    // Without an application object the list stays empty; callers have to cope with having no
    // screen.
    if (QGuiApplication::instance() == nullptr)
    {
        return screens;
    }
    const QList<QScreen*> all = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr)
    {
        screens.append({primary->geometry(), primary->availableGeometry()});
    }
    for (QScreen* screen : all)
    {
        // The primary screen is already at index 0 and must not appear twice. If there is no
        // primary, the screens are all added in Qt's order.
        if (screen != primary)
        {
            screens.append({screen->geometry(), screen->availableGeometry()});
        }
    }
    return screens;
}

void SetScreenGeometrySource(std::function<QList<ScreenGeometry>()> source)
{
    // The function stays in a static until it is replaced, so whatever it captures by reference
    // must live that long.
    ScreenSource() = std::move(source);
}

int GetScreenNumber(const QList<ScreenGeometry>& screens, const QPoint& point)
{
    // The first match wins where geometries overlap, as on mirrored screens. An empty list also
    // yields 0, so callers check for that before indexing.
    for (int i = 0; i < screens.size(); ++i)
    {
        if (screens[i].geometry.contains(point))
        {
            return i;
        }
    }
    return 0;
}

QRect GetAvailableArea(const QPoint& point)
{
    const QList<ScreenGeometry> screens = GetScreenGeometries();
    return screens.isEmpty() ? QRect() : screens.at(GetScreenNumber(screens, point)).available;
}

QPoint GetAvailablePoint(QPoint point)
{
    const QList<ScreenGeometry> screens = GetScreenGeometries();
    if (screens.isEmpty())
    {
        return point;
    }
    // Available areas of all screens are tried before any clamping. With a 1920 x 1080 screen
    // whose top 30 pixels are a panel, (500, 10) is in no available area and moves to (500, 30);
    // (5000, 500) lies on no screen and moves to (1919, 500) when that is the primary.
    for (const ScreenGeometry& screen : screens)
    {
        if (screen.available.contains(point))
        {
            return point;
        }
    }
    const QRect area = screens[GetScreenNumber(screens, point)].available;
    point.setX(qBound(area.left(), point.x(), area.right()));
    point.setY(qBound(area.top(), point.y(), area.bottom()));
    return point;
}

void GetShowWindowsSize(int w, int h, int maxW, int maxH, int& outW, int& outH)
{
    // A size without a usable aspect fills the whole area; ScaledVideoSize relies on this with its
    // -1 values.
    if (w <= 0 || h <= 0)
    {
        outW = maxW;
        outH = maxH;
        return;
    }
    // Tries full height first, in 64 bits so that the product cannot overflow. 4:3 in 1920 x 1080
    // gives 1440, which fits, so 1440 x 1080. 16:9 in 1000 x 1000 gives 1777, too wide, so the
    // width is 1000 and the height 562. Small pictures are enlarged too.
    const qint64 fitW = qint64(w) * maxH / h;
    if (fitW < maxW)
    {
        outW = int(fitW);
        outH = maxH;
    }
    else
    {
        outW = maxW;
        outH = int(qint64(h) * maxW / w);
    }
}

void WidenToText(QWidget* root)
{
    for (QWidget* widget : root->findChildren<QWidget*>())
    {
        auto* label = qobject_cast<QLabel*>(widget);
        auto* button = qobject_cast<QPushButton*>(widget);
        // A picture button (a title bar's close button) keeps its size.
        if ((label == nullptr && button == nullptr) || (button != nullptr && button->text().isEmpty()))
        {
            continue;
        }
        const int needed = widget->sizeHint().width();
        // Only a maximum width below the size hint triggers the change, so widgets free to grow
        // are left to their layout. Both limits then pin the width; a later call with a shorter
        // text does not narrow it again.
        if (widget->maximumWidth() < needed)
        {
            widget->setMaximumWidth(needed);
            widget->setMinimumWidth(needed);
        }
    }
}

void WidenColumnsToHeaders(QTreeView* view)
{
    const QAbstractItemModel* model = view->model();
    if (model == nullptr)
    {
        return;
    }
    QHeaderView* header = view->header();
    for (int column = 0; column < model->columnCount(); ++column)
    {
        // Text, sort mark and padding.
        const int wanted =
            header->fontMetrics().horizontalAdvance(model->headerData(column, Qt::Horizontal).toString()) + 28;
        if (view->columnWidth(column) < wanted)
        {
            view->setColumnWidth(column, wanted);
        }
    }
}

void TipHeaders(QTreeView* view)
{
    QAbstractItemModel* model = view->model();
    if (model == nullptr)
    {
        return;
    }
    for (int column = 0; column < model->columnCount(); ++column)
    {
        // Copies the display text as it is now, so a header renamed or translated later needs
        // another call. The model must accept the tool tip role: the base setHeaderData stores
        // nothing.
        model->setHeaderData(column, Qt::Horizontal, model->headerData(column, Qt::Horizontal), Qt::ToolTipRole);
    }
}

// Set the model on the view first: the connections go to the model present now. Each call adds
// another set of them, so call it once per model.
void FitColumnsToContents(QTreeView* view, const QList<int>& givenColumns)
{
    QAbstractItemModel* model = view->model();
    if (model == nullptr)
    {
        return;
    }
    view->header()->setStretchLastSection(true);
    // Captures by value because the lambda outlives this call. It asks the view for its model
    // again, since a queued run may come after the model was replaced.
    const auto fit = [view, givenColumns] {
        const QAbstractItemModel* shown = view->model();
        if (shown == nullptr)
        {
            return;
        }
        const int last = shown->columnCount() - 1;
        for (int column = 0; column < last; ++column)
        {
            if (givenColumns.contains(column) || view->isColumnHidden(column))
            {
                continue;
            }
            // Through the base, where the measure is public.
            const QAbstractItemView* base = view;
            const int wanted = qMax(base->sizeHintForColumn(column), view->header()->sectionSizeHint(column));
            // Columns only grow, so one the user narrowed below its contents widens again at the
            // next model change.
            if (view->columnWidth(column) < wanted)
            {
                view->setColumnWidth(column, wanted);
            }
        }
    };
    // Queued, so the measuring runs from the event loop after the view has handled the change
    // itself. With the view as context object, the connections end when it is destroyed.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view, fit, Qt::QueuedConnection);
    QObject::connect(model, &QAbstractItemModel::modelReset, view, fit, Qt::QueuedConnection);
    QObject::connect(model, &QAbstractItemModel::dataChanged, view, fit, Qt::QueuedConnection);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, view, fit, Qt::QueuedConnection);
    fit();
}

QWidget* GetIndependentWindow(QWidget* widget)
{
    for (QWidget* current = widget; current != nullptr; current = current->parentWidget())
    {
        // Qt::Dialog, Qt::Popup and similar types include the Qt::Window bit, so dialogs match as
        // well.
        if (current->windowFlags() & Qt::Window)
        {
            return current;
        }
    }
    return nullptr;
}

QStringList GetDragFiles(const QMimeData* data)
{
    QStringList files;
    if (data == nullptr)
    {
        return files;
    }
    for (const QUrl& url : data->urls())
    {
        const QString file = url.toLocalFile();
        // toLocalFile gives an empty string for a URL that is not a local file, such as a web
        // link; those are skipped.
        if (!file.isEmpty())
        {
            files << file;
        }
    }
    return files;
}

QSize ScaledVideoSize(int scaleType, int width, int height)
{
    // Scale types other than 1 and 2 keep these values and so fill the area. Type 2 in 1280 x 1024
    // gives 1280 x 720.
    int aspectW = -1;
    int aspectH = -1;
    if (scaleType == 1)
    {
        aspectW = 4;
        aspectH = 3;
    }
    else if (scaleType == 2)
    {
        aspectW = 16;
        aspectH = 9;
    }
    int w = width;
    int h = height;
    GetShowWindowsSize(aspectW, aspectH, width, height, w, h);
    return QSize(w, h);
}

bool SortIndexByRow(const QModelIndex& a, const QModelIndex& b)
{
    // Parents are not compared, so the order is meaningful among rows of one parent.
    return a.row() < b.row();
}

QList<QPersistentModelIndex> SelectedRowsInOrder(const QItemSelectionModel* selection)
{
    QList<QPersistentModelIndex> rows;
    if (selection == nullptr)
    {
        return rows;
    }
    // selectedRows returns rows selected across all their columns, in no promised order, hence the
    // sort.
    QModelIndexList selected = selection->selectedRows(0);
    std::sort(selected.begin(), selected.end(), SortIndexByRow);
    for (const QModelIndex& index : selected)
    {
        rows.append(QPersistentModelIndex(index));
    }
    return rows;
}

bool SortRectByX(const QRect* a, const QRect* b)
{
    // Strictly less, as std::sort requires; both pointers must be non-null.
    return a->left() < b->left();
}

bool SortRectByY(const QRect* a, const QRect* b)
{
    return a->top() < b->top();
}

bool IsCustomSplitType(int type)
{
    return (type >= 201 && type <= 205) || (type >= 300 && type <= 303) || type == 400;
}

bool IsConfigurableCustomSplitType(int type)
{
    // The configurable part of the custom layouts: 300 to 303 and 400 are custom but give false
    // here.
    return type >= 201 && type <= 205;
}

QString GetEventName(QEvent::Type type)
{
    struct Name
    {
        int type;
        const char* name;
    };
    static const Name kNames[] = {
        {0, "None"},
        {1, "Timer"},
        {2, "MouseButtonPress"},
        {3, "MouseButtonRelease"},
        {4, "MouseButtonDblClick"},
        {5, "MouseMove"},
        {6, "KeyPress"},
        {7, "KeyRelease"},
        {8, "FocusIn"},
        {9, "FocusOut"},
        {10, "Enter"},
        {11, "Leave"},
        {12, "Paint"},
        {13, "Move"},
        {14, "Resize"},
        {17, "Show"},
        {18, "Hide"},
        {19, "Close"},
        {24, "WindowActivate"},
        {25, "WindowDeactivate"},
        {27, "HideToParent"},
        {31, "Wheel"},
        {60, "DragEnter"},
        {61, "DragMove"},
        {62, "DragLeave"},
        {63, "Drop"},
        {64, "DragResponse"},
        {68, "ChildAdded"},
        {69, "ChildPolished"},
        {77, "UpdateRequest"},
        {127, "HoverEnter"},
        {128, "HoverLeave"},
        {129, "HoverMove"},
    };
    // Types in the gaps of the table fall through to their number: 15 gives "15".
    for (const Name& entry : kNames)
    {
        if (entry.type == int(type))
        {
            return QString::fromLatin1(entry.name);
        }
    }
    return QString::number(int(type));
}
}  // namespace qKestrel

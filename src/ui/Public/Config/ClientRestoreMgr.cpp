#include "ClientRestoreMgr.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <climits>
#include <string>

#include "GenericDS.h"

namespace {
ClientRestoreMgr::ScreenSource& ScreenSourceHolder()
{
    static ClientRestoreMgr::ScreenSource s_source;
    return s_source;
}

// The screen's geometry; the primary screen's for an index of no screen.
QRect ScreenGeometry(const ClientRestoreMgr::ScreenLayout& screens, int index)
{
    const int count = static_cast<int>(screens.geometries.size());
    if (index >= 0 && index < count)
    {
        return screens.geometries.at(index);
    }
    if (screens.primary >= 0 && screens.primary < count)
    {
        return screens.geometries.at(screens.primary);
    }
    return QRect();
}

// The count behind the "screen before the stored one" rule: the stored number, at most the number
// of screens (so a number past the last screen stands for the last one).
int ScreensBefore(const ClientRestoreMgr::ScreenLayout& screens, int screen)
{
    return std::min(screen, static_cast<int>(screens.geometries.size()));
}

// The screen that shows most of the window; the primary one when none does.
int ScreenOfWindow(const ClientRestoreMgr::ScreenLayout& screens, const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    int best = -1;
    long long bestArea = 0;
    for (int i = 0; i < static_cast<int>(screens.geometries.size()); ++i)
    {
        const QRect common = frame.intersected(screens.geometries.at(i));
        const long long area = common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
        if (area > bestArea)
        {
            best = i;
            bestArea = area;
        }
    }
    return best >= 0 ? best : std::max(screens.primary, 0);
}

int IntAttribute(const CGenericDS& element, const char* name)
{
    int value = -1;
    element.GetAttribute(name, value);
    return value;
}

void SetIntAttribute(CGenericDS& element, const char* name, int value)
{
    element.SetAttribute(QLatin1String(name), QString::number(value));
}
}  // namespace

bool CClientReaderProperty::IsHasValue(int value) const
{
    return std::find(m_vecValues.begin(), m_vecValues.end(), value) != m_vecValues.end();
}

CClientWriterProperty::~CClientWriterProperty()
{
    if (m_pWnd != nullptr && m_pWnd->parent() == nullptr)
    {
        delete m_pWnd.data();
    }
}

void CClientWriterProperty::SetWnd(int id, QWidget* wnd, QWidget* parentWnd)
{
    m_iWndId = id;
    m_pWnd = wnd;
    m_pParentWnd = parentWnd;
}

void CClientWriterProperty::InsertValue(int position, int value)
{
    const int count = static_cast<int>(m_listValues.size());
    m_listValues.insert(std::clamp(position, 0, count), value);
}

void CClientWriterProperty::RemoveValue(int value)
{
    m_listValues.removeOne(value);
}

void CClientWriterProperty::MoveValue(int from, int to)
{
    const int count = static_cast<int>(m_listValues.size());
    if (from >= 0 && from < count && to >= 0 && to < count)
    {
        m_listValues.move(from, to);
    }
}

ClientRestoreMgr::~ClientRestoreMgr()
{
    Clear();
}

ClientRestoreMgr::ScreenLayout ClientRestoreMgr::Screens()
{
    if (ScreenSourceHolder())
    {
        return ScreenSourceHolder()();
    }
    ScreenLayout layout;
    if (QGuiApplication::instance() == nullptr)
    {
        return layout;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens)
    {
        layout.geometries.push_back(screen->geometry());
    }
    layout.primary = std::max(0, static_cast<int>(screens.indexOf(QGuiApplication::primaryScreen())));
    return layout;
}

void ClientRestoreMgr::SetScreenSource(ScreenSource source)
{
    ScreenSourceHolder() = std::move(source);
}

bool ClientRestoreMgr::LoadXml(const QString& path)
{
    m_bLoaded = false;
    CGenericDS root;
    if (!root.LoadXML(path))
    {
        return false;
    }
    for (CGenericDS views = root.GetFirstChild(); !views.IsNull(); views = views.GetNextSibling())
    {
        if (views.GetName() != "Views")
        {
            continue;
        }
        auto* record = new CClientReaderProperty();
        record->SetScreenNumber(IntAttribute(views, "Screen"));
        record->SetCurrentValue(IntAttribute(views, "ViewType"));
        record->SetWindowFullScreen(IntAttribute(views, "WindowFullScreen") != 0);
        record->SetWindowMaximized(IntAttribute(views, "WindowMaximized") != 0);
        record->SetXPos(IntAttribute(views, "X"));
        record->SetYPos(GetYByScreenNum(record->m_iScreenNumber, IntAttribute(views, "Y")));
        record->SetWidth(IntAttribute(views, "Width"));
        record->SetHeight(IntAttribute(views, "Height"));
        for (CGenericDS entry = views.GetFirstChild(); !entry.IsNull(); entry = entry.GetNextSibling())
        {
            int value = -1;
            entry.GetValue(value);
            if (!IsHasValue(value))
            {
                record->AddValue(value);
            }
        }
        m_vecReader.push_back(record);
    }
    m_bLoaded = true;
    return true;
}

bool ClientRestoreMgr::SaveXml(const QString& path)
{
    const ScreenLayout screens = Screens();
    CGenericDS root;
    root.CreateASRoot("Kestrel");
    for (const CClientWriterProperty* writer : m_vecWriter)
    {
        CGenericDS views = root.CreateChild("Views");
        const QWidget* window = writer->m_pParentWnd.data();
        SetIntAttribute(views, "Screen", window != nullptr ? ScreenOfWindow(screens, *window) : 0);
        SetIntAttribute(views, "ViewType", writer->m_currentValue);
        SetIntAttribute(views, "WindowFullScreen", window != nullptr && window->isFullScreen() ? 1 : 0);
        SetIntAttribute(views, "WindowMaximized", window != nullptr && window->isMaximized() ? 1 : 0);
        SetIntAttribute(views, "X", window != nullptr ? window->pos().x() : 0);
        SetIntAttribute(views, "Y", window != nullptr ? window->pos().y() : 0);
        SetIntAttribute(views, "Width", window != nullptr ? window->geometry().width() : 0);
        SetIntAttribute(views, "Height", window != nullptr ? window->geometry().height() : 0);
        for (int value : writer->m_listValues)
        {
            views.CreateChild("View").SetValue(std::to_string(value));
        }
    }
    return root.SaveXML(path);
}

void ClientRestoreMgr::Clear()
{
    for (CClientReaderProperty* record : m_vecReader)
    {
        delete record;
    }
    m_vecReader.clear();
    for (CClientWriterProperty* record : m_vecWriter)
    {
        delete record;
    }
    m_vecWriter.clear();
    m_bLoaded = false;
}

bool ClientRestoreMgr::IsHasValue(int value) const
{
    return std::any_of(m_vecReader.begin(), m_vecReader.end(),
                       [value](const CClientReaderProperty* record) { return record->IsHasValue(value); });
}

CClientReaderProperty* ClientRestoreMgr::GetReaderProperty(int index) const
{
    return index >= 0 && index < static_cast<int>(m_vecReader.size()) ? m_vecReader[index] : nullptr;
}

CClientReaderProperty* ClientRestoreMgr::GetAvailableReaderProperty(int index) const
{
    CClientReaderProperty* record = GetReaderProperty(index);
    if (record == nullptr)
    {
        return nullptr;
    }
    // A stored extent past the int range (a damaged file) lies on no screen.
    const int64_t right = int64_t(record->m_iXPos) + record->m_iWidth - 1;
    const int64_t bottom = int64_t(record->m_iYPos) + record->m_iHeight - 1;
    const bool representable = right >= INT_MIN && right <= INT_MAX && bottom >= INT_MIN && bottom <= INT_MAX;
    if (!representable || QRect(record->m_iXPos, record->m_iYPos, record->m_iWidth, record->m_iHeight)
                              .intersected(ScreenGeometry(Screens(), record->m_iScreenNumber))
                              .isEmpty())
    {
        record->m_iXPos = 0;
        record->m_iYPos = 0;
        record->m_iScreenNumber = 0;
    }
    return record;
}

int ClientRestoreMgr::GetYByScreenNum(int screen, int y) const
{
    const ScreenLayout screens = Screens();
    const QRect geometry = ScreenGeometry(screens, ScreensBefore(screens, screen) - 1);
    return y < geometry.height() ? y : 0;
}

QPoint ClientRestoreMgr::GetPointByScreenNum(int screen, QPoint point) const
{
    const ScreenLayout screens = Screens();
    const int n = ScreensBefore(screens, screen);
    if (!ScreenGeometry(screens, n - 1).contains(point))
    {
        point = QPoint(0, 0);
    }
    for (int i = 0; i < n; ++i)
    {
        point.rx() += screens.geometries.at(i).width();
    }
    return point;
}

void ClientRestoreMgr::RecordWnd(int id, QWidget* wnd, QWidget* parentWnd)
{
    auto* record = new CClientWriterProperty();
    record->SetWnd(id, wnd, parentWnd);
    m_vecWriter.push_back(record);
}

void ClientRestoreMgr::RemoveWnd(int id)
{
    auto it = std::find_if(m_vecWriter.begin(), m_vecWriter.end(),
                           [id](const CClientWriterProperty* record) { return record->m_iWndId == id; });
    if (it != m_vecWriter.end())
    {
        CClientWriterProperty* record = *it;
        m_vecWriter.erase(it);
        record->ReleaseWnd();
        delete record;
    }
}

CClientWriterProperty* ClientRestoreMgr::Writer(int id) const
{
    for (CClientWriterProperty* record : m_vecWriter)
    {
        if (record->m_iWndId == id)
        {
            return record;
        }
    }
    return nullptr;
}

CClientWriterProperty* ClientRestoreMgr::WriterWithValue(int value) const
{
    for (CClientWriterProperty* record : m_vecWriter)
    {
        if (record->IsHasValue(value))
        {
            return record;
        }
    }
    return nullptr;
}

QWidget* ClientRestoreMgr::GetWndById(int id) const
{
    const CClientWriterProperty* record = Writer(id);
    return record != nullptr ? record->m_pWnd.data() : nullptr;
}

QWidget* ClientRestoreMgr::GetParentWndById(int id) const
{
    const CClientWriterProperty* record = Writer(id);
    return record != nullptr ? record->m_pParentWnd.data() : nullptr;
}

QWidget* ClientRestoreMgr::GetWndByValue(int value) const
{
    const CClientWriterProperty* record = WriterWithValue(value);
    return record != nullptr ? record->m_pWnd.data() : nullptr;
}

QWidget* ClientRestoreMgr::GetParentWndByValue(int value) const
{
    const CClientWriterProperty* record = WriterWithValue(value);
    return record != nullptr ? record->m_pParentWnd.data() : nullptr;
}

int ClientRestoreMgr::FindValue(int value) const
{
    const CClientWriterProperty* record = WriterWithValue(value);
    return record != nullptr ? record->m_iWndId : -1;
}

void ClientRestoreMgr::SetCurrentValue(int id, int value)
{
    for (CClientWriterProperty* record : m_vecWriter)
    {
        if (record->m_iWndId == id)
        {
            record->SetCurrentValue(value);
        }
    }
}

int ClientRestoreMgr::GetCurrentValue(int id) const
{
    const CClientWriterProperty* record = Writer(id);
    return record != nullptr ? record->m_currentValue : -1;
}

void ClientRestoreMgr::InsertValue(int id, int position, int value)
{
    for (CClientWriterProperty* record : m_vecWriter)
    {
        record->RemoveValue(value);
        if (record->m_iWndId == id)
        {
            record->InsertValue(position, value);
            return;
        }
    }
}

void ClientRestoreMgr::RemoveValue(int id, int value)
{
    CClientWriterProperty* record = Writer(id);
    if (record != nullptr)
    {
        record->RemoveValue(value);
    }
}

void ClientRestoreMgr::MoveValue(int id, int from, int to)
{
    CClientWriterProperty* record = Writer(id);
    if (record != nullptr)
    {
        record->MoveValue(from, to);
    }
}

QList<int> ClientRestoreMgr::Values(int id) const
{
    const CClientWriterProperty* record = Writer(id);
    return record != nullptr ? record->m_listValues : QList<int>();
}

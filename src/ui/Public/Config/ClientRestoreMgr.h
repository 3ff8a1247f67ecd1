#pragma once
// "ClientRestore.xml": the page-container windows of the last run (reader records, read at start)
// and of this run (writer records, kept while tabs move, written at exit). Page types are the
// main window's page type numbers, kept as plain integers.
//
// Threads: GUI thread only.

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class CClientReaderProperty
{
public:
    CClientReaderProperty() = default;
    virtual ~CClientReaderProperty() = default;

    void SetScreenNumber(int screen) { m_iScreenNumber = screen; }
    void SetXPos(int x) { m_iXPos = x; }
    void SetYPos(int y) { m_iYPos = y; }
    void SetWidth(int width) { m_iWidth = width; }
    void SetHeight(int height) { m_iHeight = height; }
    void SetWindowFullScreen(bool fullScreen) { m_bWindowFullScreen = fullScreen; }
    void SetWindowMaximized(bool maximized) { m_bWindowMaximized = maximized; }
    void SetCurrentValue(int value) { m_currentValue = value; }
    void AddValue(int value) { m_vecValues.push_back(value); }
    bool IsHasValue(int value) const;

    int m_iScreenNumber = 0;
    int m_iXPos = -1;
    int m_iYPos = -1;
    int m_iWidth = -1;
    int m_iHeight = -1;
    bool m_bWindowFullScreen = false;
    bool m_bWindowMaximized = false;
    int m_currentValue = 1;
    std::vector<int> m_vecValues;
};

class CClientWriterProperty
{
public:
    CClientWriterProperty() = default;
    // Deletes the container when it is a top-level window (no parent object).
    virtual ~CClientWriterProperty();
    CClientWriterProperty(const CClientWriterProperty&) = delete;
    CClientWriterProperty& operator=(const CClientWriterProperty&) = delete;

    void SetWnd(int id, QWidget* wnd, QWidget* parentWnd);
    void SetCurrentValue(int value) { m_currentValue = value; }
    // Inserts at the position clamped to 0..count.
    void InsertValue(int position, int value);
    // Removes the first occurrence.
    void RemoveValue(int value);
    // Moves when both are valid positions (0 <= position < count).
    void MoveValue(int from, int to);
    bool IsHasValue(int value) const { return m_listValues.contains(value); }
    // Forgets the container so that destroying the record leaves it alone.
    void ReleaseWnd() { m_pWnd = nullptr; }

    int m_iWndId = -1;
    QPointer<QWidget> m_pParentWnd;
    QPointer<QWidget> m_pWnd;
    int m_currentValue = 1;
    QList<int> m_listValues;
};

class ClientRestoreMgr
{
public:
    // The desktop screens: geometries in the toolkit's order and the index of the primary one.
    struct ScreenLayout
    {
        QList<QRect> geometries;
        int primary = 0;
    };
    using ScreenSource = std::function<ScreenLayout()>;

    ClientRestoreMgr() = default;
    ~ClientRestoreMgr();
    ClientRestoreMgr(const ClientRestoreMgr&) = delete;
    ClientRestoreMgr& operator=(const ClientRestoreMgr&) = delete;

    // The screens of QGuiApplication, or of the source that tests set (null restores QScreen).
    static ScreenLayout Screens();
    static void SetScreenSource(ScreenSource source);

    // Appends the file's windows to the reader records; false when it cannot be read or parsed.
    bool LoadXml(const QString& path);
    // Writes the writer records; false when the file could not be written (the old file stays).
    bool SaveXml(const QString& path);
    // Deletes the records; afterwards no layout counts as loaded.
    void Clear();
    bool IsLoaded() const { return m_bLoaded; }

    bool IsHasValue(int value) const;
    CClientReaderProperty* GetReaderProperty(int index) const;
    // The record, first moved to (0, 0) of screen 0 when its rectangle misses its screen.
    CClientReaderProperty* GetAvailableReaderProperty(int index) const;
    // y, or 0 when y is not above the height of the screen before the given one (the primary one
    // for 0 and below, the last one for a number past the last screen).
    int GetYByScreenNum(int screen, int y) const;
    // The point, (0, 0) when it lies outside that same screen, shifted right by the widths of
    // the screens before the given one.
    QPoint GetPointByScreenNum(int screen, QPoint point) const;

    void RecordWnd(int id, QWidget* wnd, QWidget* parentWnd);
    void RemoveWnd(int id);
    QWidget* GetWndById(int id) const;
    QWidget* GetParentWndById(int id) const;
    QWidget* GetWndByValue(int value) const;
    QWidget* GetParentWndByValue(int value) const;
    int FindValue(int value) const;
    void SetCurrentValue(int id, int value);
    int GetCurrentValue(int id) const;
    // Takes the page out of every window met before the target one, then inserts it there.
    void InsertValue(int id, int position, int value);
    void RemoveValue(int id, int value);
    void MoveValue(int id, int from, int to);
    QList<int> Values(int id) const;

private:
    CClientWriterProperty* Writer(int id) const;
    CClientWriterProperty* WriterWithValue(int value) const;

    std::vector<CClientReaderProperty*> m_vecReader;
    std::vector<CClientWriterProperty*> m_vecWriter;
    bool m_bLoaded = false;
};

#pragma once
// Notices shown for three seconds at the bottom-right corner of the screen: a text, optionally as a
// link to the folder of a file (CInformationDlg), or a just-captured picture with its path
// (CSnapshotInfoWnd, whose double click opens the snapshot viewer). Each kind has at most one window,
// reused by every later notice. Texts are shown as plain text; links are built from local paths
// with escaped labels, and a clicked link opens only an existing local folder.
//
// Threads: GUI thread only (workers go through the notification facade).

#include <QFrame>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

class QGridLayout;
class QLabel;
class QTextBrowser;

namespace KestrelUiForMac {
class Ui_CUiSnapshotInfoWnd
{
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* m_pLabelPic = nullptr;
    QTextBrowser* m_pLabelPath = nullptr;

    void setupUi(QFrame* form);
    void retranslateUi(QFrame* form);
};
}  // namespace KestrelUiForMac

class CInformationDlg : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kShowMs = 3000;

    explicit CInformationDlg(QWidget* parent = nullptr);
    ~CInformationDlg() override;

    // Shows the notice at the bottom-right corner of the screen that holds the widget (screen 0 for
    // none), as a child of the widget's window.
    static void ShowInformationAtScreenRightBottom(const QString& text, QWidget* widget, bool links = false);
    static void HideInformation();
    // The current notice window; null before the first notice and after it was destroyed.
    static CInformationDlg* Current();

    void SetText(const QString& text);
    void SetPixLabelVisible(bool visible);
    void SetTextLabelOpenExternalLinks(bool links) { m_bLinks = links; }
    void ReStartTime();

    bool IsTimerActive() const { return m_hideTimer.isActive(); }
    // The text browser's contents as plain text (what the user reads).
    QString ShownText() const;
    QString ShownHtml() const;

public slots:
    // Hide timer expiry: stays while the pointer rests on the notice.
    void OnClose();
    // Opens the folder of a clicked link when it is an existing local folder.
    void OnAnchorClicked(const QUrl& url);

protected:
    // Makes or reuses the notice and places it at the corner of the widget's screen.
    template <typename T>
    static T* Prepare(QPointer<T>& current, QWidget* widget);

    // The text with a wrap opportunity after each path separator, so a path wraps at its folders.
    static QString BreakAtSeparators(const QString& text);
    // The link to the folder of the path, labelled with the label; both escaped.
    static QString FolderLink(const QString& path, const QString& label, const QString& style);

    KestrelUiForMac::Ui_CUiSnapshotInfoWnd ui;
    QTimer m_hideTimer;
    bool m_bLinks = false;

private:
    static QPointer<CInformationDlg> s_pCurrent;
};

class CSnapshotInfoWnd : public CInformationDlg
{
    Q_OBJECT

public:
    // Opens the snapshot viewer: (parent for the viewer, file path). Set by the screen that owns it.
    using ViewerOpener = std::function<void(QWidget* parent, const QString& filePath)>;

    explicit CSnapshotInfoWnd(QWidget* parent = nullptr);
    ~CSnapshotInfoWnd() override;

    static void ShowInformationAtScreenRightBottom(const QString& filePath, QWidget* widget);
    static CSnapshotInfoWnd* Current();
    static void SetViewerOpener(ViewerOpener opener);

    void SetFilePath(const QString& path);
    QString GetFilePath() const { return m_strFilePath; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_strFilePath;
    static QPointer<CSnapshotInfoWnd> s_pCurrent;
};

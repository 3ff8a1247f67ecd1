#pragma once
// The frameless modal dialog most dialogs derive from: a painted title bar with up to four small
// buttons, a content frame for the derived dialog's form, and a bottom bar with a left, a confirm and
// a cancel button. Dragged by its top band; Return, Enter and Select click the confirm button (also
// when it is hidden), Escape is swallowed. Each button either acts (accept, close, reject) or only
// emits its signal, as the derived dialog decides. The object name ("CBaseDialogClass1" without the
// bottom bar, "CBaseDialogClass2" with it) is the style sheet's hook for the frame; the dialog paints
// the dark band behind the title itself, exactly as high as the title.
//
// CMutiroleDialog: a frame that presents itself inside a base dialog built on first use; Return,
// Enter and Select accept that dialog once and go no further.
//
// Threads: GUI thread only.

#include <QDialog>
#include <QFrame>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "PushButton.h"
#include "TitleWidget.h"

class QGridLayout;
class QHBoxLayout;
class QSpacerItem;

namespace KestrelUiForMac {
// The widget tree of the base dialog; the members are open to derived dialogs.
class Ui_CBaseDialogClass
{
public:
    QGridLayout* m_pgridBaseDialog = nullptr;
    CTitleWidget* m_pTitleWidget = nullptr;
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    CPushButton* m_pCifBtn = nullptr;
    CPushButton* m_p4CifBtn = nullptr;
    QPushButton* m_pMaxBtn = nullptr;
    CPushButton* m_pCloseBtn = nullptr;
    QFrame* m_pContentFrame = nullptr;
    QFrame* m_pBottomFrame = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    CPushButton* m_pLeftBtn = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;
    CPushButton* m_pConfirmBtn = nullptr;
    CPushButton* m_pCancelBtn = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
}  // namespace KestrelUiForMac

class CBaseDialog : public QDialog
{
    Q_OBJECT

public:
    // A press this far (or less) below the top edge starts a drag.
    static constexpr int kDragBandHeight = 32;

    explicit CBaseDialog(QWidget* parent = nullptr, bool bottomVisible = true, bool showConfirm = true,
                         bool showCancel = true, bool showLeft = false, bool keepTexts = true);
    ~CBaseDialog() override;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    // False for a null widget; otherwise adds it to the content layout (made on first use).
    bool SetContentWnd(QWidget* widget);
    QWidget* GetSetUpUiWidget() const;
    // Builds a Designer form on the content widget, which keeps its own object name (the style
    // sheet's) when it has one.
    template <class Form>
    void SetUpForm(Form& form)
    {
        QWidget* content = GetSetUpUiWidget();
        const QString name = content->objectName();
        form.setupUi(content);
        if (!name.isEmpty())
        {
            content->setObjectName(name);
        }
    }

    void SetShowCloseBtn(bool show);
    void SetMaxBtnVisible(bool visible);
    // Shows or hides the bottom bar and renames the dialog for the style sheet.
    void SetBottomVisible(bool visible);
    void SetShowOKBtn(bool show);
    void SetShowCancelBtn(bool show);
    void SetShowLeftBtn(bool show);
    void SetConfirmBtnText(const QString& text);
    void SetCancelBtnText(const QString& text);
    void SetLeftBtnText(const QString& text);

    // True: the button acts (accept, reject, close); false: it only emits its signal.
    void SetOKBtnBehavior(bool act) { m_bConfirmBehavior = act; }
    void SetCancleBtnBehavior(bool act) { m_bCancelBehavior = act; }
    void SetCloseBtnBehavior(bool act) { m_bCloseBehavior = act; }

    QPushButton* GetConfirmBtn() const;
    // Raises the shown window and asks the window system to activate it, as its parent dialog or
    // the main window allows; nothing for a dialog shown inside another widget or one marked
    // Qt::WA_ShowWithoutActivating. Every showing (show, open, exec) calls it.
    void BringToFront();
    // Keeps the title's text clear of the title bar's buttons that are not hidden (a long title is
    // shortened before it runs under them).
    void FitTitleToButtons();
    bool IsMaximized() const { return m_bMaximized; }

    // Disconnects every receiver of the sender's signal, then connects it to the slot.
    static bool ReConnect(const QObject* sender, const char* signal, const QObject* receiver, const char* slot,
                          Qt::ConnectionType type = Qt::AutoConnection);

signals:
    void SignalLeftBtnClicked();
    void ClickedOKBtnSig();
    void ClickedCloseBtnSig();
    void ClickedCancleBtnSig();
    void SignalMaxBtnClicked(bool maximized);

public slots:
    void SetOkBtnEnable(bool enable);
    void OnConfirmBtnClicked();
    void OnCloseBtnClicked();
    void OnCancleBtnClicked();
    void OnMaxBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Brings the dialog in front and asks for the focus (BringToFront), then centres it on its
    // parent's window at the size it shows with, unless it was moved.
    void showEvent(QShowEvent* event) override;

    KestrelUiForMac::Ui_CBaseDialogClass ui;
    bool m_bDrag = false;
    QPoint m_pressPos;
    bool m_bConfirmBehavior = true;
    bool m_bCloseBehavior = true;
    bool m_bCancelBehavior = true;
    bool m_bMaximized = false;
    QGridLayout* m_pContentLayout = nullptr;

    friend class CMutiroleDialog;
};

class CMutiroleDialog : public QFrame
{
    Q_OBJECT

public:
    explicit CMutiroleDialog(QWidget* parent = nullptr);
    // Takes the frame out of the wrapping dialog, then deletes the dialog.
    ~CMutiroleDialog() override;

    // Runs the wrapping dialog modally and returns its result.
    int ExecDialog(QWidget* parent, QString title);
    // As ExecDialog, the result dropped; nothing for a null parent.
    void ShowDialog(QWidget* parent, QString& title);
    // Shows the wrapping dialog, width x height, with the close button and no bottom bar, without
    // waiting; nothing for a null parent.
    void ShowWnd(QWidget* parent, QString& title, int width, int height);
    void MoveWnd(int x, int y);
    int GetWidth() const;
    int GetHeight() const;
    CBaseDialog* GetDialog() const { return m_pDialog; }

public slots:
    void DialogCloseSlot();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class CHostDialog;

    void PrepareDialog(QWidget* parent, const QString& title, bool resizeToFrame);

    QPointer<CBaseDialog> m_pDialog;  // owned; cleared when the dialog goes first (with its parent)
    QWidget* m_pParent = nullptr;
};

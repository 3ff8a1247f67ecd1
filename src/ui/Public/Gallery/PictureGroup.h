#pragma once
// A paged browser of titled picture groups, and the title bar of one group.
//
// Threads: GUI thread only.

#include "PicLabelList.h"

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>

class CPageInfo;
class CPushButton;
class QHBoxLayout;
class QLabel;

struct tagGroupPicInfo
{
    bool hasTitle = false;
    unsigned serial = 0;
    int page = 0;
    int x = 0;
    int y = 0;
    int height = 0;
    QList<unsigned> picSerials;
    int first = 0;  // the group's index of the block's first picture
    QList<QString> paths;
};

struct tagTitleBtnInfo
{
    int id = 0;
    QString text;
    QString tooltip;
    QIcon icon;
    bool enabled = true;
};

class CTitleBar : public QFrame
{
    Q_OBJECT

public:
    CTitleBar(int height, QString name, unsigned serial, QWidget* parent = nullptr);

    void AddButton(int id, QString text, QString tooltip, QIcon icon);
    void SetButtonEnabled(int id, bool enabled);
    void UpdateExpandBtn(bool expanded);
    void SetTitleName(const QString& name);
    unsigned GetLsh() const { return m_uSerial; }
    void SetLsh(unsigned serial) { m_uSerial = serial; }

    CPushButton* Button(int id) const { return m_mapButtons.value(id, nullptr); }
    QString TitleName() const;

public slots:
    void OnUpdateExinfoBtnTips(uint serial, const QString& text);

signals:
    void SignalBtnClicked(int id, uint serial);
    void SignalDbClicked(uint serial);
    void SignalEnter();
    void SignalLeave();
    void SignalExpandBtnClicked();
    void SignalShowExInfo();
    void SignalHideExInfo();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void OnBtnClicked();

private:
    unsigned m_uSerial;
    QLabel* m_pLabel = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    CPushButton* m_pExpandButton = nullptr;
    CPushButton* m_pExInfoButton = nullptr;
    QMap<int, CPushButton*> m_mapButtons;
};

class CPictureGroup : public QFrame
{
    Q_OBJECT

public:
    explicit CPictureGroup(QWidget* parent = nullptr);

    void Init(unsigned titleHeight, unsigned pictureWidth, unsigned pictureHeight, unsigned indent);
    void AddButtoninTitle(QList<tagTitleBtnInfo>* buttons);
    unsigned AddPicGroup(const QString& name, const QList<QString>& paths);
    bool ModifyPicGroup(unsigned serial, const QString& name, const QList<QString>& paths);
    bool DelPicGroup(unsigned serial);
    // Tool tips of a group's pictures, in the order of its paths; kept over later layouts.
    void SetPicTips(unsigned serial, const QList<QString>& tips);
    void ShowGroupPage(unsigned page);
    bool ShowCurGroup(unsigned serial);
    unsigned GetPageNO() const { return m_uCurrentPage; }
    int GetPageCtrlHeiht() const;
    bool GetPicListbyLsh(unsigned serial, CPicLabelList** out) const;
    bool GetSelectedPics(QMap<unsigned, QList<unsigned>>* out) const;
    void UpdateTitleBtn(int id, bool enabled, unsigned serial);
    void ExpandAllPicList();
    void FoldAllPicList();

    unsigned PageCount() const { return m_uPageCount; }
    const QList<tagGroupPicInfo>& Blocks() const { return m_blocks; }
    const QList<CTitleBar*>& TitleBars() const { return m_titleBars; }
    QFrame* GroupBox() const { return m_pGroupBox; }
    CPageInfo* PageSelector() const { return m_pPageInfo; }
    // Pictures in one row of a group at the current group-box width.
    unsigned PicturesPerRow() const;

public slots:
    void OnShowPage(uint page);
    void OnMoveToNext();

signals:
    void SignalPicClicked();
    void SignalPicDbClicked(uint serial);
    void SignalTitleBtnClicked(int id, uint serial);
    void SignalEnterTitleBar();
    void SignalLeaveTitleBar();
    void SignalShowTitleExInfo(uint serial, QPoint position, bool show);
    void SignalUpdateExinfoBtnTips(uint serial, QString text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnLabelClicked();
    void OnTitleBarDbClicked(uint serial);
    void OnExpandBtnClicked();
    void OnShowTitleExInfo();
    void OnHideTitleExInfo();

private:
    bool PagingByGroup();
    void ConnectTitleBar(CTitleBar* bar);
    void PrepareTitleBar(CTitleBar* bar, const tagGroupPicInfo& block);
    void PutGroupPicture(tagGroupPicInfo& block);
    int GroupIndex(unsigned serial) const { return int(m_serials.indexOf(serial)); }

    QMap<unsigned, CPicLabelList*> m_mapPicLists;
    QMap<unsigned, QList<QString>> m_mapPaths;
    QMap<unsigned, QList<QString>> m_mapTips;
    QMap<unsigned, QList<int>> m_mapDisabledBtns;
    QList<CTitleBar*> m_titleBars;
    QList<tagTitleBtnInfo> m_titleBtns;
    QList<tagGroupPicInfo> m_blocks;
    QList<unsigned> m_serials;
    QList<QString> m_names;
    QList<unsigned> m_folded;
    QFrame* m_pGroupBox = nullptr;
    CPageInfo* m_pPageInfo = nullptr;
    unsigned m_uPageCount = 0;
    int m_nAvailWidth = 0;
    int m_nAvailHeight = 0;
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    int m_nTitleHeight = 0;
    int m_nIndent = 8;
    unsigned m_uCurrentPage = 1;
    unsigned m_uShownGroup = 0;
};

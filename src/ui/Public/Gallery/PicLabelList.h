#pragma once
// A paged grid of picture thumbnails with rubber-band and Control-click selection.
//
// Threads: GUI thread only.

#include "UiEvent.h"

#include <QFrame>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <map>
#include <memory>

class QGridLayout;

// The per-picture value bag of the owner.
class CDataItem : public CUserDataInterface
{
};

// Serial number to item; never frees the items it holds.
class CPicDataModel
{
public:
    void AddItem(unsigned serial, CDataItem* item);
    CDataItem* GetItem(unsigned serial) const;
    void DelItem(unsigned serial);
    int GetItemNum() const;
    void ClearAll();

private:
    QMap<unsigned, CDataItem*> m_mapItems;
};

class CLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CLabel(QWidget* parent = nullptr);

signals:
    void SignalDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class CPicLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CPicLabel(QWidget* parent = nullptr);

    void PutPicture(unsigned serial, QString path);
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    unsigned GetPicLsh() const { return m_uSerial; }
    QString GetPicPath() const { return m_strPath; }
    void SetAnimationState(int state);

    bool IsAnimating() const { return m_bAnimation; }
    // The resource of the corner frame last loaded (empty when none was).
    QString AnimationFrame() const { return m_strAnimationFrame; }
    const QPixmap& Picture() const { return m_picture; }

signals:
    void SignalPicLabelClicked();
    void SignalDoubleClicked(uint serial);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned m_uSerial = 0;
    QString m_strPath;
    bool m_bSelected = false;
    bool m_bAnimation = false;
    QPixmap m_picture;
    QPixmap m_animationFrame;
    QString m_strAnimationFrame;
    QColor m_frameColor{255, 255, 0};
};

struct tagPicGroupInfo
{
    unsigned page = 0;
    int fixedA = 5;
    int fixedB = 5;
    int count = 0;
    int columns = 0;
    int rows = 0;
    QList<unsigned> serials;
};

class CPicLabelList : public QFrame
{
    Q_OBJECT

public:
    static constexpr unsigned kNone = 0xFFFFFFFFu;

    CPicLabelList(unsigned pictureWidth, unsigned pictureHeight, QWidget* parent = nullptr);
    ~CPicLabelList() override;

    // Columns of a list of that width; 0 when it is too narrow for one picture. The gallery uses
    // the same rule, so both agree on a row.
    static unsigned ColumnsFor(int width, unsigned pictureWidth);
    static unsigned RowsFor(int height, unsigned pictureHeight);

    void SetModel(CPicDataModel* model);
    // The list creates and owns one item per picture while it has a model; an item lives until its
    // picture is deleted or the list goes.
    QList<unsigned> AddPics(const QList<QString>& paths);
    void DelPics(QList<unsigned> serials);
    QList<unsigned> GetSelectedPics(CPicDataModel* out) const;
    void SetLabelTips(const QList<QString>& tips);
    void SetNoSelectedPic();
    void SelectAllPics();
    void SetPicSelected(unsigned serial);
    unsigned GetFirstPicLsh() const;
    unsigned GetNextPicLsh(unsigned serial) const;
    bool GetPicLabels(QList<CPicLabel*>* out) const;
    void SetShowStyle(const QString& styleSheet);
    void ShowPage(unsigned page);
    void ClearAllPics();
    void DoPaging();

    unsigned PageCount() const { return m_uPageCount; }
    unsigned CurrentPage() const { return m_uCurrentPage; }
    const QList<tagPicGroupInfo>& Pages() const { return m_pages; }
    const QList<unsigned>& Serials() const { return m_serials; }
    QString PathOf(unsigned serial) const;
    QRect BandRect() const { return QRect(m_bandStart, m_bandEnd).normalized(); }

public slots:
    void OnShowPage(uint page);

signals:
    void SignalLabelDbClicked(uint serial);
    void SignalLabelClicked();
    void SignalSetPageInfo(uint pageCount, uint currentPage);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnPicLabelClicked();

private:
    void ForgetItem(unsigned serial);

    QList<CPicLabel*> m_labels;
    QList<unsigned> m_serials;
    QList<QString> m_paths;
    QList<QString> m_tips;
    QList<tagPicGroupInfo> m_pages;
    QList<CPicLabel*> m_ctrlSnapshot;
    unsigned m_uPageCount = 0;
    unsigned m_uCurrentPage = 1;
    int m_nWidth = 0;
    int m_nHeight = 0;
    unsigned m_uPicWidth;
    unsigned m_uPicHeight;
    int m_nPicCount = 0;
    bool m_bDragging = false;
    QPoint m_bandStart;
    QPoint m_bandEnd;
    QGridLayout* m_pLayout = nullptr;
    CPicDataModel* m_pModel = nullptr;
    CPicLabel* m_pLastPressed = nullptr;
    std::map<unsigned, std::unique_ptr<CDataItem>> m_items;
};

#pragma once
// A one-row strip of picture thumbnails (56 x 40) with a scroll button at each end; a press frames
// the thumbnail under the pointer and shows a caption window under it while the button is held.
//
// Threads: GUI thread only.

#include <QFrame>
#include <QLabel>
#include <QList>
#include <QPixmap>

class CPushButton;

// A frameless caption window: a small camera picture and one line of text, see-through elsewhere.
class CTransparentLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CTransparentLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The picture and the text, as painted and as the window mask.
    void PaintContents(QPainter* painter, const QColor& textColour);
};

class CPhotoBrowser : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kThumbWidth = 56;
    static constexpr int kThumbHeight = 40;
    static constexpr int kThumbStep = 59;
    static constexpr int kButtonWidth = 27;

    explicit CPhotoBrowser(QWidget* parent = nullptr);

    // Appends the picture scaled to 56 x 40; nothing is repainted.
    void AddPhoto(QPixmap& photo);
    // Removes the thumbnails; the scroll values and the strip width stay.
    void Clear();
    void SetLabelText(const QString& text);

    int HiddenLeft() const { return m_nHiddenLeft; }
    int HiddenRight() const { return m_nHiddenRight; }
    int StripWidth() const { return m_nStripWidth; }
    const QPixmap& Buffer() const { return m_buffer; }
    CTransparentLabel* Caption() const { return m_pCaption; }
    CPushButton* LeftButton() const { return m_pLeftButton; }
    CPushButton* RightButton() const { return m_pRightButton; }

public slots:
    void MoveLeft();
    void MoveRight();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RepaintPixmap();

    QPixmap m_buffer;
    CPushButton* m_pLeftButton = nullptr;
    CPushButton* m_pRightButton = nullptr;
    QList<QPixmap> m_listPhotos;
    int m_nHiddenLeft = 0;
    int m_nHiddenRight = 0;
    int m_nViewWidth = 0;
    int m_nStripWidth = 0;
    int m_nPressedX = -1;
    CTransparentLabel* m_pCaption = nullptr;
};

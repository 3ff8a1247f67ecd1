#pragma once
// The start-up picture with one line of progress text, redrawn at once whenever the text changes
// (pages are built on the GUI thread behind it). A click does not hide it.
//
// Threads: GUI thread only.

#include <QColor>
#include <QPixmap>
#include <QSplashScreen>
#include <QString>

class CSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit CSplashScreen(const QPixmap& picture);

    // Stores the three values, repaints and handles pending events other than user input.
    void SetMessageInfo(const QString& text, int alignment, const QColor& color);

    const QString& MessageText() const { return m_strMessage; }
    // The rectangle the text is drawn into: 24 pixels in from both sides, y 235 to 274.
    QRect MessageRect() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void drawContents(QPainter* painter) override;

private:
    QString m_strMessage;
    int m_nAlignment = Qt::AlignCenter;
    QColor m_color = Qt::black;
};

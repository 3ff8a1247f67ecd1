#include "PlaybackWndTitle.h"

#include <QDateTime>
#include <QLabel>

#include <algorithm>

#include "ElidedLabel.h"
#include "PlaybackWndRules.h"

namespace {
constexpr const char* kNoTime = "0000-00-00 00:00:00";
}  // namespace

void CPlaybackWndTitle::Create(QWidget* owner)
{
    m_pTitlelabel = new CElidedLabel(owner);
    m_pTitlelabel->setObjectName(QStringLiteral("m_pTitlelabel"));
    m_pTimeLabel = new QLabel(QString::fromLatin1(kNoTime), owner);
    m_pTimeLabel->setObjectName(QStringLiteral("m_pTimeLabel"));
    m_pSpeedLabel = new QLabel(owner);
    m_pSpeedLabel->setObjectName(QStringLiteral("m_pSpeedLabel"));
    m_pSpeedLabel->setAlignment(Qt::AlignCenter);
    m_pSpeedLabel->hide();
}

void CPlaybackWndTitle::Layout(int width, int margin, int titleHeight)
{
    const int w = width;
    const int m = margin;
    // The time ends where the speed begins, as wide as its text needs; the title takes the rest.
    const int speedLeft = w - 2 * m - 43;
    m_pTimeLabel->ensurePolished();
    const int timeWidth =
        std::max(125, m_pTimeLabel->fontMetrics().horizontalAdvance(QString::fromLatin1(kNoTime)) + 4);
    m_pTitlelabel->setGeometry(QRect(QPoint(m, m), QPoint(speedLeft - timeWidth - 1, m + titleHeight - 1)));
    m_pTimeLabel->setGeometry(QRect(QPoint(speedLeft - timeWidth, m), QPoint(speedLeft - 1, m + titleHeight - 1)));
    m_pSpeedLabel->setGeometry(QRect(QPoint(speedLeft, m), QPoint(w - 2 * m, m + titleHeight - 1)));
}

void CPlaybackWndTitle::PlaceSpeed(int width, int margin, int titleHeight)
{
    const int w = width;
    const int m = margin;
    m_pSpeedLabel->setGeometry(QRect(QPoint(w - 2 * m - 43, m), QPoint(w - 2 * m, m + titleHeight - 1)));
}

void CPlaybackWndTitle::SetWindowLabel(const QString& label)
{
    m_strWndTitle = label;
    m_pTitlelabel->SetWholeText(m_strWndTitle);
}

void CPlaybackWndTitle::SetCamera(const QString& group, const QString& camera)
{
    m_strGroupName = group;
    m_strStreamName = camera;
}

void CPlaybackWndTitle::ClearCamera()
{
    m_strStateText.clear();
    m_strGroupName.clear();
    m_strStreamName.clear();
}

QString CPlaybackWndTitle::WindowCamera() const
{
    return m_strWndTitle + m_strGroupName + QStringLiteral(" ") + m_strStreamName;
}

void CPlaybackWndTitle::UpdateTitleName()
{
    const QString text =
        QString::fromStdString(KestrelPlayback::TitleText(m_strWndTitle.toStdString(), m_strGroupName.toStdString(),
                                                          m_strStreamName.toStdString(), m_strStateText.toStdString()));
    // The title strip is narrow: the names are cut with an ellipsis before the time, and the tool
    // tip carries the whole title.
    m_pTitlelabel->SetWholeText(text);
}

void CPlaybackWndTitle::ShowTime(long t)
{
    m_tShownTime = t;
    m_pTimeLabel->setText(QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void CPlaybackWndTitle::ResetTime()
{
    m_pTimeLabel->setText(QString::fromLatin1(kNoTime));
    m_tShownTime = -1;
}

void CPlaybackWndTitle::ShowSpeed(const QString& text)
{
    m_pSpeedLabel->setText(text);
    m_pSpeedLabel->show();
}

QString CPlaybackWndTitle::TitleText() const
{
    return m_pTitlelabel->WholeText();
}

QString CPlaybackWndTitle::TimeText() const
{
    return m_pTimeLabel->text();
}

QString CPlaybackWndTitle::SpeedText() const
{
    return m_pSpeedLabel->text();
}

#pragma once
// The Low / Middle / High selector: three buttons that read as a filled bar up to the level. A
// disabled bar shows no level chosen, so it does not look set while it cannot be.
//
// Threads: GUI thread only.

#include <QFrame>
#include <QString>

class CPushButton;
class QGridLayout;

class CRankButton : public QFrame
{
    Q_OBJECT

public:
    explicit CRankButton(QWidget* parent = nullptr);

    // False for 0 or above 3, changing nothing.
    bool SetRank(unsigned int level);
    unsigned int GetRank() const { return m_nRank; }
    void SetRankText(QString low, QString middle, QString high);
    // What the bar sets (its label's text): each button's tool tip is that and its level.
    void SetPurpose(const QString& purpose);

signals:
    void ClickRank(uint level);
    void RankChanged(uint level);

public slots:
    void ClickRank1Btn();
    void ClickRank2Btn();
    void ClickRank3Btn();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Click(unsigned int level);
    // Buttons 1 to the level look chosen while the bar is enabled; a disabled bar shows none chosen.
    void ApplyLook();

    CPushButton* m_pRankBtn[3] = {};
    QGridLayout* m_pLayout = nullptr;
    unsigned int m_nRank = 1;
    QString m_strPurpose;
};

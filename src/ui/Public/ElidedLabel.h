#pragma once
// A one-line label for data (camera names, titles made of them) in a strip narrower than the text
// may be: it shows as much of the whole text as its width holds, cut with an ellipsis, and its
// tool tip holds the whole text. The text fitting leaves it alone (it shows data).
//
// Threads: GUI thread only.

#include <QLabel>
#include <QString>

class CElidedLabel : public QLabel
{
public:
    explicit CElidedLabel(QWidget* parent = nullptr, Qt::TextElideMode mode = Qt::ElideRight);

    void SetWholeText(const QString& text);
    const QString& WholeText() const { return m_strWhole; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Elide();

    QString m_strWhole;
    Qt::TextElideMode m_eMode;
};

#pragma once
// The smart-search menu of a playback window: draw an area, choose the whole picture, clear it,
// the sensitivity 1 to 3, start the search and step to the previous or next hit. The menu only
// signals; the window does the work.
//
// Threads: GUI thread only.

#include <QMenu>

class QAction;
class QActionGroup;

class CSmartMenu : public QMenu
{
    Q_OBJECT

public:
    explicit CSmartMenu(QWidget* parent);

    QActionGroup* SensitivityGroup() const { return m_pSensitivityGroup; }
    // The level action of that data (0..2); null for any other level.
    QAction* SensitivityAction(int level) const;

signals:
    void SignalDrawArea();
    void SignalDrawAllArea();
    void SignalClearArea();
    // The level chosen: 0, 1 or 2 (sensitivity 1, 2 or 3).
    void SignalSensitivityChanged(int level);
    void SignalStartSearch();
    void SignalPreEvent();
    void SignalNextEvent();

public slots:
    // Checks the level action of that data; any other level changes nothing.
    void OnSensitivity(int level);

private slots:
    void OnSensitivity(QAction* action);

private:
    QActionGroup* m_pSensitivityGroup = nullptr;
};

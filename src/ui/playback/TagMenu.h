#pragma once
// The "Tag Control" menu of a playback window: add a tag with the default name, add one with a
// typed name, and open the window's tag list. Each action's trigger emits the menu's signal.
//
// Threads: GUI thread only.

#include <QMenu>

class CTagMenu : public QMenu
{
    Q_OBJECT

public:
    explicit CTagMenu(QWidget* parent);
    ~CTagMenu() override;

signals:
    void SignalDefaultAddTag();
    void SignalCustomAddTag();
    void SignalEditTag();
};

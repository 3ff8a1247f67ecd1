#pragma once
// The columns of the local log page's filter grid, whose rows line up: the labels of a column share
// one width and its fields another (LocalLogRules::FilterColumn). A field that grew for its text
// widens the column's other fields with it, and the column's labels give up that room where their
// texts allow, wrapped at their words at the smallest font.
//
// Threads: GUI thread only.

#include <QObject>

#include <vector>

class QLabel;
class QWidget;

class CFilterColumns : public QObject
{
public:
    struct Column
    {
        std::vector<QLabel*> labels;
        std::vector<QWidget*> fields;
    };

    // The columns' widgets outlive this object (it is a child of their page).
    CFilterColumns(QObject* parent, std::vector<Column> columns);

    // Gives each column's labels and fields their shared widths now; a field resized since does so
    // again.
    void Align();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<Column> m_columns;
    // Set while Align runs: the resizes it causes do not align again.
    bool m_bAligning = false;
};

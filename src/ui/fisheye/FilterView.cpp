/*
 * Keeps a list whose rows pair a text with raw bytes, and turns mouse presses on it into signals
 * carrying a row number. The model stores the bytes under its own role and returns them only to a
 * caller that asks for their exact length. The view changes no rows itself: whoever receives its
 * signals acts on the model.
 */
#include "FilterView.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <cstring>

namespace {
const char* const kRemoveIcon = ":/images/button/Remove.png";

// The len bytes at data; nothing for a null pointer or a length below one (QByteArray would read a
// negative length as "up to the first zero byte").
QByteArray Record(const char* data, int len)
{
    // The constructor copies the bytes, zero bytes included, so the caller's buffer may go away
    // after the call.
    return data != nullptr && len > 0 ? QByteArray(data, len) : QByteArray();
}
}  // namespace

FilterModel::FilterModel(QObject* parent) : QStandardItemModel(parent)
{
    clear();
    initUI();
}

void FilterModel::initUI()
{
    setColumnCount(1);
    auto* header = new QStandardItem(tr("PATH"));
    header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHorizontalHeaderItem(0, header);
}

void FilterModel::addCheckedInfo(const QString& text, const char* data, int len)
{
    auto* item = new QStandardItem(QIcon(QString::fromLatin1(kRemoveIcon)), text);
    item->setEditable(false);
    item->setData(Record(data, len), kRecordRole);
    setItem(rowCount(), 0, item);
    emit signalDataChanged();
}

void FilterModel::setCheckedInfo(int row, const char* data, int len)
{
    if (row < 0 || row >= rowCount())
    {
        return;
    }
    item(row, 0)->setData(Record(data, len), kRecordRole);
}

void FilterModel::removeCheckedInfo(const QString& text)
{
    int row = 0;
    while (row < rowCount())
    {
        if (item(row, 0)->text() == text)
        {
            // The next row moves into this index, so row must not advance: with texts A, A, B,
            // removing A deletes at index 0 twice and then steps past B.
            removeRow(row);
        }
        else
        {
            ++row;
        }
    }
    emit signalDataChanged();
}

bool FilterModel::CopyRecord(const QStandardItem* row, char* data, int len) const
{
    if (row == nullptr)
    {
        return false;
    }
    const QByteArray record = row->data(kRecordRole).toByteArray();
    // A differing size means another type of record; copying it could overrun the buffer or fill
    // it only partly.
    if (record.size() != len)
    {
        return false;
    }
    std::memcpy(data, record.constData(), size_t(len));
    return true;
}

bool FilterModel::getData(const QString& text, char* data, int len) const
{
    for (int row = 0; row < rowCount(); ++row)
    {
        if (item(row, 0)->text() == text)
        {
            return CopyRecord(item(row, 0), data, len);
        }
    }
    return false;
}

bool FilterModel::getData(int row, char* data, int len) const
{
    // Past the last row item() itself returns null, which CopyRecord refuses.
    return CopyRecord(row < 0 ? nullptr : item(row, 0), data, len);
}

FilterView::FilterView(QWidget* parent) : CTableView(parent), m_pModel(new FilterModel(this))
{
    setModel(m_pModel);
    ShowGridLine(false);
    header()->hide();
}

bool FilterView::viewportEvent(QEvent* event)
{
    // The base class goes first, so the current row is already updated when a slot runs.
    const bool handled = QTreeView::viewportEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
    {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex index = indexAt(pos);
        const int row = index.isValid() ? index.row() : -1;
        if (type == QEvent::MouseButtonDblClick)
        {
            // Qt sends an ordinary press before the double click, so the press signal for it has
            // already gone out.
            emit signalRowDBClick(row);
        }
        else if (pos.x() < visualRect(index).left() + kIconWidth)
        {
            // For a row starting at x 0, x 23 is still the icon and x 24 the text. Below the last
            // row the rectangle is empty and row is -1, so receivers must accept -1.
            emit signalIconlick(row);
        }
        else
        {
            emit signalRowClick(row);
        }
    }
    return handled;
}

void FilterView::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);
}

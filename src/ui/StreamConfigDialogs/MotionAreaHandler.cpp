#include "MotionAreaHandler.h"

#include <QWidget>

CMotionAreaHandler::CMotionAreaHandler(QWidget* parent) : QObject(parent) {}
void CMotionAreaHandler::SetGridInfo(const QRect&, int, int) {}
void CMotionAreaHandler::SetCellInfo(const QVector<bool>&) {}
void CMotionAreaHandler::GetCellInfo(QVector<bool>& cells) const { cells.clear(); }
void CMotionAreaHandler::SetAllCellEnable(bool) {}
int CMotionAreaHandler::GetCellPosition(const QPoint&) const { return -1; }
void CMotionAreaHandler::DragBegin(const QPoint&) {}
void CMotionAreaHandler::DragMove(const QPoint&) {}
void CMotionAreaHandler::DragEnd(const QPoint&) {}
QRect CMotionAreaHandler::Area() const { return m_rcArea; }
int CMotionAreaHandler::Rows() const { return m_nRows; }
int CMotionAreaHandler::Columns() const { return m_nCols; }
QRect CMotionAreaHandler::CellRect(int) const { return QRect(); }
bool CMotionAreaHandler::IsDragging() const { return false; }
int CMotionAreaHandler::CellAt(const QPoint&) const { return -1; }
QPoint CMotionAreaHandler::Clamped(const QPoint& p) const { return p; }

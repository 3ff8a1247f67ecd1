/*
 * Builds the whole XML document in memory on the worker thread and only then hands the bytes to
 * the file replacement, so an XML error is found before the disk is touched. run calls Write,
 * which calls WriteRow per table row, and the result goes out through SendWriteOver. Path, log
 * type and model have to be set before the thread is started, as run reads them without a lock.
 */
#include "LogWriteThread.h"

#include <QFile>
#include <QXmlStreamWriter>
#include <QtDebug>

#include <algorithm>

#include "FileReplace.h"
#include "LocalLogRules.h"
#include "ReplaceFile.h"

namespace {
// Indexed by the log type number, so the order has to stay 0, 1, 2.
const char* const kTypeNames[] = {"AlarmLog", "OperationLog", "SystemLog"};
// Indexed by the model's column; the entries have to stay as many as kFieldCount.
const char* const kFieldNames[] = {"ID",         "OperationTime", "Contents", "UserName",
                                   "ServerName", "ChannelName",   "Action",   "Notation"};
constexpr int kActionColumn = 6;
constexpr int kFieldCount = 8;
constexpr int kClipRole = Qt::UserRole + 114;
constexpr int kSnapshotRole = Qt::UserRole + 115;
constexpr int kIconRole = Qt::UserRole + 104;

// A role without data gives an empty attribute, so the attribute itself is still written.
QString AttributeText(const QModelIndex& cell, int role)
{
    const QVariant value = cell.data(role);
    return value.isValid() ? LocalLogRules::XmlHoldable(value.toString()) : QString();
}

void WriteRow(QXmlStreamWriter& xml, const QAbstractItemModel& model, int row)
{
    xml.writeStartElement(QStringLiteral("Log"));
    // Extra columns are left out and missing ones shorten the row: a model of 6 columns ends at
    // ChannelName.
    const int columns = std::min(model.columnCount(), kFieldCount);
    for (int column = 0; column < columns; ++column)
    {
        const QModelIndex cell = model.index(row, column);
        const QString name = QString::fromLatin1(kFieldNames[column]);
        // The action cell is written as three attributes taken from its own roles; its display
        // text does not go into the file.
        if (column == kActionColumn)
        {
            xml.writeStartElement(name);
            xml.writeAttribute(QStringLiteral("ClipFileLsh"), AttributeText(cell, kClipRole));
            xml.writeAttribute(QStringLiteral("CaptureLsh"), AttributeText(cell, kSnapshotRole));
            xml.writeAttribute(QStringLiteral("Pixmap"), AttributeText(cell, kIconRole));
            xml.writeEndElement();
        }
        else
        {
            xml.writeTextElement(name, LocalLogRules::XmlHoldable(cell.data(Qt::DisplayRole).toString()));
        }
    }
    xml.writeEndElement();
}
}  // namespace

CLogWriteThread::CLogWriteThread() = default;

CLogWriteThread::~CLogWriteThread()
{
    // run uses this object's members, so it has to end before they are destroyed. The wait returns
    // at once if the thread is not running.
    wait();
}

void CLogWriteThread::run()
{
    emit SendWriteOver(Write());
}

int CLogWriteThread::Write()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("LogTypes"));
    for (int type = 0; type < 3; ++type)
    {
        xml.writeStartElement(QString::fromLatin1(kTypeNames[type]));
        // The other two types still get their empty elements: with type 1, AlarmLog and SystemLog
        // are written without content.
        const int rows = (type == m_nLogType && m_pModel != nullptr) ? m_pModel->rowCount() : 0;
        // Without rows the Logs element is left out altogether.
        if (rows > 0)
        {
            xml.writeStartElement(QStringLiteral("Logs"));
            for (int row = 0; row < rows; ++row)
            {
                WriteRow(xml, *m_pModel, row);
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError())
    {
        // The writer's own refusal is no fault of the disk: nothing is written, the old backup stays.
        m_strReason = LocalLogRules::WriterRefusalText();
        qDebug() << "Error: cannot write file" << m_strFilePath << m_strReason;
        return LocalLogRules::WRITE_FAILED;
    }
    // The old backup stays until the new one is whole; the rows are the user's: owner-only.
    const int error = KxFile::ReplaceContent(QFile::encodeName(m_strFilePath).toStdString(), bytes.constData(),
                                             size_t(bytes.size()), KxFile::Mode::OwnerOnly);
    if (error != 0)
    {
        m_strReason = qKestrel::WriteFailureText(error);
        qDebug() << "Error: cannot write file" << m_strFilePath << m_strReason;
    }
    return LocalLogRules::WriteResultOf(error);
}

/*
 * Pulls a log file through a streaming XML parser and collects its rows. Read turns away files by
 * type and size before any parsing, then a CReader used once walks the tokens: Run dispatches,
 * StartElement checks the root and settles the layout, and LocalRow or RemoteRow consume tokens
 * themselves until their last field. Refuse is the common way out: it sets m_stop, which every
 * loop tests, and drops the rows. Malformed XML after the root instead keeps the rows gathered so
 * far. OutcomeText turns the outcome into a message.
 */
#include "LogFileReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace LogFileReader {
namespace {
const char* const kLocalFields[] = {"ID", "OperationTime", "Contents", "UserName", "ServerName", "ChannelName"};
const char* const kRemoteFields[] = {
    "ID",          "OperationTime", "MajorType", "MinorType", "RemoteOperator", "LocalOperator", "RemoteHostAddress",
    "ChannelName", "Description"};

// The position in the name table is also the cell's column, so the order of the tables must follow
// the columns. The comparison is case-sensitive.
int IndexOf(const char* const* names, int count, QStringView name)
{
    for (int i = 0; i < count; ++i)
    {
        if (name == QLatin1String(names[i]))
        {
            return i;
        }
    }
    return -1;
}

// Keeps a missing attribute apart from an unusable one: no attribute gives kNoKey, while "abc", an
// empty value or a number beyond 32 bits gives 0.
unsigned ReadKey(const QXmlStreamAttributes& attributes, const QString& name)
{
    if (!attributes.hasAttribute(name))
    {
        return kNoKey;
    }
    bool ok = false;
    const unsigned key = attributes.value(name).toUInt(&ok);
    return ok ? key : 0u;
}

// One pass over the document; the outcome is set where the reading ends early.
class CReader
{
public:
    CReader(QFile& file, const Limits& limits, const Progress& progress)
        : m_file(file), m_xml(&file), m_limits(limits), m_progress(progress), m_total(file.size())
    {
    }

    // Can run once per reader, as it moves m_result out. The parser's atEnd is also true after an
    // error, so malformed input ends the loop and is sorted out below it.
    Result Run()
    {
        while (!m_stop && !m_xml.atEnd())
        {
            const QXmlStreamReader::TokenType token = Next();
            if (token == QXmlStreamReader::DTD)
            {
                Refuse(Outcome::Declarations);
                break;
            }
            // Whatever follows the closing root tag is not parsed, so trailing bytes cannot turn a
            // complete file into a damaged one.
            if (token == QXmlStreamReader::EndElement && m_xml.name() == QLatin1String("LogTypes"))
            {
                break;
            }
            if (token == QXmlStreamReader::EndElement && m_xml.name() == QLatin1String("AlarmLog"))
            {
                m_result.alarmLayout = m_rowBegun;
                continue;
            }
            if (token == QXmlStreamReader::StartElement)
            {
                StartElement();
            }
        }
        // A refusal has already set its outcome; testing m_stop first keeps a parser error from
        // replacing it.
        if (!m_stop && m_xml.hasError())
        {
            // An error before the first element means there was no document to speak of, as with
            // plain text or a file of blanks.
            if (!m_rootSeen)
            {
                Refuse(Outcome::NotXml);
                return std::move(m_result);
            }
            // Both outcomes keep the rows: input that runs out is Cut, any other parser error is
            // Damaged.
            m_result.outcome =
                m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError ? Outcome::Cut : Outcome::Damaged;
            m_result.line = m_xml.lineNumber();
        }
        return std::move(m_result);
    }

private:
    QXmlStreamReader::TokenType Next()
    {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        // Asks on every 1024th token (1024, 2048, ...), which keeps the callback cheap. The
        // position is how far the parser has fetched the file, which can be ahead of the token in
        // hand. Tokens that Field consumes are not counted.
        if ((++m_tokens & 1023) == 0 && m_progress && !m_progress(m_file.pos(), m_total))
        {
            Refuse(Outcome::Stopped);
        }
        return token;
    }

    // Clears the rows, so a refused or stopped file hands out none. The row methods test m_stop
    // before they append, which keeps the row in progress out as well.
    void Refuse(Outcome outcome)
    {
        m_stop = true;
        m_result.rows.clear();
        m_result.outcome = outcome;
    }

    // A field's text; the file is refused when it is beyond the bound.
    QString Field()
    {
        // Reads through the element's end tag. A child element inside a field is a parser error
        // here, so the file ends up as Damaged.
        QString text = m_xml.readElementText();
        // The bound itself is allowed: with the default, 16384 characters pass and 16385 refuse
        // the file.
        if (text.size() > m_limits.maxFieldChars)
        {
            Refuse(Outcome::FieldTooLong);
            return QString();
        }
        return text;
    }

    void StartElement()
    {
        const QStringView name = m_xml.name();
        // The first element decides whether this is a log file at all; any root but LogTypes
        // refuses it.
        if (!m_rootSeen)
        {
            if (name == QLatin1String("LogTypes"))
            {
                m_rootSeen = true;
            }
            else
            {
                Refuse(Outcome::NotMatch);
            }
            return;
        }
        // The first known section fixes the layout for the whole file. If AlarmLog comes first, a
        // later RemoteLog matches no branch and its rows are still read as local ones.
        if (!m_kindKnown && name == QLatin1String("RemoteLog"))
        {
            m_kindKnown = true;
            m_result.kind = Kind::Remote;
        }
        else if (!m_kindKnown && (name == QLatin1String("AlarmLog") || name == QLatin1String("OperationLog") ||
                                  name == QLatin1String("SystemLog")))
        {
            // The kind needs no setting, as Local is the default of Result; the flag just locks
            // it.
            m_kindKnown = true;
        }
        else if (name == QLatin1String("Log"))
        {
            // A row before any known section is a local one, and so are the rows after it: one
            // file gives rows of one layout.
            m_kindKnown = true;
            m_result.kind == Kind::Remote ? RemoteRow() : LocalRow();
        }
    }

    // ID .. ChannelName, the action, and the row ends with its notation.
    void LocalRow()
    {
        m_rowBegun = true;
        Row row;
        // Fields 0 to 5 go to the cells of the same number, cell 6 stays empty because the action
        // is kept in row.action, and cell 7 takes the notation. A field that is absent leaves its
        // cell empty.
        row.cells = QStringList(8, QString());
        bool complete = false;
        while (!complete && !m_stop && !m_xml.atEnd())
        {
            const QXmlStreamReader::TokenType inner = Next();
            // The name is a view into the parser's data, valid until it moves on, so it must be
            // compared before Field reads further.
            const QStringView name = m_xml.name();
            if (inner == QXmlStreamReader::EndElement && name == QLatin1String("Notation"))
            {
                complete = true;
            }
            else if (inner != QXmlStreamReader::StartElement)
            {
                continue;
            }
            else if (const int column = IndexOf(kLocalFields, 6, name); column >= 0)
            {
                row.cells[column] = Field();
            }
            else if (name == QLatin1String("Notation"))
            {
                row.cells[7] = Field();
                complete = true;
            }
            else if (name == QLatin1String("Action"))
            {
                const QXmlStreamAttributes attributes = m_xml.attributes();
                row.action.pixmap = attributes.value(QStringLiteral("Pixmap")).toString();
                // The icon path alone decides whether there is an action; the keys are read either
                // way.
                row.action.present = !row.action.pixmap.isEmpty();
                row.action.clip = ReadKey(attributes, QStringLiteral("ClipFileLsh"));
                row.action.snapshot = ReadKey(attributes, QStringLiteral("CaptureLsh"));
            }
        }
        if (complete && !m_stop)
        {
            m_result.rows.append(std::move(row));
        }
    }

    // ID .. Description; the row ends with its description.
    void RemoteRow()
    {
        Row row;
        // One cell for each name in kRemoteFields; both counts and the closing column 8 must
        // change together with that table.
        row.cells = QStringList(9, QString());
        bool complete = false;
        while (!complete && !m_stop && !m_xml.atEnd())
        {
            if (Next() != QXmlStreamReader::StartElement)
            {
                continue;
            }
            const int column = IndexOf(kRemoteFields, 9, m_xml.name());
            if (column >= 0)
            {
                row.cells[column] = Field();
                // Column 8 is Description, the last name of the table. Elements with other names
                // are passed over.
                complete = column == 8;
            }
        }
        if (complete && !m_stop)
        {
            m_result.rows.append(std::move(row));
        }
    }

    // File, limits and progress are borrowed, so they must outlive the reader; Read holds them for
    // the whole run.
    QFile& m_file;
    QXmlStreamReader m_xml;
    const Limits& m_limits;
    const Progress& m_progress;
    const qint64 m_total;
    Result m_result;
    qint64 m_tokens = 0;
    bool m_stop = false;
    bool m_rootSeen = false;
    bool m_kindKnown = false;
    bool m_rowBegun = false;
};
}  // namespace

Result Read(const QString& path, const Limits& limits, const Progress& progress)
{
    Result result;
    // A pipe or a device would never end; only a plain file is read.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
    {
        result.outcome = Outcome::Unreadable;
        return result;
    }
    // Caught before parsing, since an empty input would otherwise be reported as NotXml.
    if (file.size() == 0)
    {
        result.outcome = Outcome::Empty;
        return result;
    }
    // The limit itself is allowed: by default a file of 33554432 bytes is read and one byte more
    // is refused.
    if (file.size() > limits.maxBytes)
    {
        result.outcome = Outcome::TooLarge;
        return result;
    }
    CReader reader(file, limits, progress);
    return reader.Run();
}

// Pass the limits that Read was given, because two of the messages quote them.
QString OutcomeText(const Result& result, const Limits& limits)
{
    switch (result.outcome)
    {
        case Outcome::Read:
        case Outcome::Stopped:
            return QString();
        case Outcome::Cut:
            return QCoreApplication::translate(
                "LoadLogFile", "The log file was cut: it ends in the middle. The rows before the cut are shown.");
        case Outcome::Damaged:
            return QCoreApplication::translate("LoadLogFile",
                                               "The log file is damaged at line %1. The rows before it are shown.")
                .arg(result.line);
        case Outcome::Empty:
            return QCoreApplication::translate("LoadLogFile", "The log file is empty.");
        case Outcome::NotXml:
            return QCoreApplication::translate("LoadLogFile", "The file is not a log file: it holds no XML document.");
        case Outcome::NotMatch:
            return QCoreApplication::translate("LoadLogFile", "Log File is not match!");
        case Outcome::Declarations:
            return QCoreApplication::translate("LoadLogFile",
                                               "The file declares entities, which log files never do; it is not read.");
        case Outcome::TooLarge:
            // Bytes to whole megabytes, rounded down: 33554432 >> 20 is 32.
            return QCoreApplication::translate("LoadLogFile", "The log file is larger than %1 MB and is not read.")
                .arg(limits.maxBytes >> 20);
        case Outcome::FieldTooLong:
            return QCoreApplication::translate(
                       "LoadLogFile", "A field of the log file is longer than %1 characters; the file is not read.")
                .arg(limits.maxFieldChars);
        case Outcome::Unreadable:
            return QCoreApplication::translate("LoadLogFile", "The log file cannot be read.");
    }
    return QString();
}
}  // namespace LogFileReader

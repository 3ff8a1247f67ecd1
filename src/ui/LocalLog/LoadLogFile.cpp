#include "LoadLogFile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QMimeData>
#include <QPointer>
#include <QXmlStreamReader>
#include <QtDebug>

#include "BusinessInterfaceMgr.h"
#include "LocalLogRules.h"
#include "LogActionOpener.h"
#include "TableView.h"
#include "TreeViewModel.h"
#include "UiHelper.h"
#include "WarningDlg.h"

namespace {
constexpr unsigned kNone = 0xFFFFFFFFu;
constexpr int kActionColumn = 6;
constexpr int kClipRole = Qt::UserRole + 114;
constexpr int kSnapshotRole = Qt::UserRole + 115;
const char* const kLocalFields[] = {"ID", "OperationTime", "Contents", "UserName", "ServerName", "ChannelName"};
const char* const kRemoteFields[] = {
    "ID",          "OperationTime", "MajorType", "MinorType", "RemoteOperator", "LocalOperator", "RemoteHostAddress",
    "ChannelName", "Description"};

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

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

unsigned ReadKey(const QXmlStreamAttributes& attributes, const QString& name)
{
    if (!attributes.hasAttribute(name))
    {
        return kNone;
    }
    bool ok = false;
    const unsigned key = attributes.value(name).toUInt(&ok);
    return ok ? key : 0u;
}

bool OpenForReading(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        qDebug() << "No file to read...";
        return false;
    }
    return true;
}

// A cell's text, also as its tool tip (columns are narrower than long texts).
void SetText(CTreeViewItem* row, int column, const QString& text)
{
    row->SetData(column, Qt::DisplayRole, text);
    row->SetData(column, Qt::ToolTipRole, text);
}

enum class FileKind
{
    None,
    Rejected,
    Local,
    Remote,
};
}  // namespace

LoadLogFile::LoadLogFile(QWidget* parent) : CBaseDialog(parent, false, false, false, false)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 600);
    SetTitle(tr("Log File"));
    SetShowCloseBtn(true);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    m_form.setupUi(GetSetUpUiWidget());
    m_form.pCBox->SetFileMode(QFileDialog::ExistingFile);
    m_form.pCBox->SetPathTitle(tr("Open Log File"));
    m_form.pCBox->SetFilter(tr("Log Files (*.xml)"));
    // A long path shows cut (its tool tip holds it) instead of squeezing the kind label.
    m_form.pCBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(m_form.pCBox, &QComboBox::currentTextChanged, this, &LoadLogFile::OnComboBoxChanged);
    InitLocalTable();
    InitRemoteTable();
    setAcceptDrops(true);
    for (CTableView* table : {m_form.pViewLog, m_form.m_pViewRemoteLog})
    {
        table->setAcceptDrops(true);
        table->viewport()->setAcceptDrops(true);
        table->viewport()->installEventFilter(this);
    }
}

LoadLogFile::~LoadLogFile() = default;

void LoadLogFile::InitLocalTable()
{
    CTableView* table = m_form.pViewLog;
    table->SetHeaderLabels({tr("ID"), tr("Operation Time"), tr("Contents"), tr("User Name"), tr("Server Name"),
                            tr("Channel Name"), tr("Action"), tr("Alarm Notation")});
    const int widths[] = {50, 120, 200, 90, 100, 100, 50};
    for (int column = 0; column < 7; ++column)
    {
        table->setColumnWidth(column, widths[column]);
    }
    table->header()->setVisible(false);
    table->setColumnHidden(7, true);
    table->SetOpenMouseState(true);
    connect(table, &CTableView::ClickedBtn, this, &LoadLogFile::OnClickAction);
}

void LoadLogFile::InitRemoteTable()
{
    CTableView* table = m_form.m_pViewRemoteLog;
    table->SetHeaderLabels({tr("ID"), tr("Operation time"), tr("Major Type"), tr("Minor Type"), tr("Remote Operator"),
                            tr("Local Operator"), tr("Remote Host Address"), tr("Channel Name"), tr("Description")});
    const int widths[] = {50, 120, 60, 80, 100, 85, 90, 90, 100};
    for (int column = 0; column < 9; ++column)
    {
        table->setColumnWidth(column, widths[column]);
    }
    table->setVisible(false);
}

void LoadLogFile::OnComboBoxChanged(const QString& path)
{
    m_form.pViewLog->Clear();
    m_form.m_pViewRemoteLog->Clear();
    if (path.isEmpty())
    {
        return;
    }
    QFile file(path);
    if (!OpenForReading(file))
    {
        return;
    }
    bool rootSeen = false;
    FileKind kind = FileKind::None;
    QXmlStreamReader xml(&file);
    while (kind == FileKind::None && !xml.atEnd() && !xml.hasError())
    {
        if (xml.readNext() != QXmlStreamReader::StartElement)
        {
            continue;
        }
        const QStringView name = xml.name();
        if (name == QLatin1String("LogTypes"))
        {
            rootSeen = true;
        }
        else if (!rootSeen)
        {
            kind = FileKind::Rejected;
        }
        else if (name == QLatin1String("RemoteLog"))
        {
            kind = FileKind::Remote;
        }
        else if (name == QLatin1String("AlarmLog") || name == QLatin1String("OperationLog") ||
                 name == QLatin1String("SystemLog"))
        {
            kind = FileKind::Local;
        }
    }
    file.close();
    if (kind == FileKind::Rejected)
    {
        CWarningDlg::ShowMessageInfo(QObject::tr("Error"), tr("Log File is not match!"), this);
        return;
    }
    if (!rootSeen)
    {
        return;
    }
    const bool remote = kind == FileKind::Remote;
    if (kind != FileKind::None)
    {
        m_form.m_plabelLogType->setText(remote ? tr("Remote Log") : tr("Local Log"));
    }
    m_form.m_pViewRemoteLog->setVisible(remote);
    m_form.pViewLog->setVisible(!remote);
    if (remote)
    {
        LoadRemoteLog(path);
    }
    else
    {
        LoadLocalLog(path);
    }
}

void LoadLogFile::ReadAction(const QXmlStreamAttributes& attributes, CTreeViewItem* row) const
{
    const QString pixmap = attributes.value(QStringLiteral("Pixmap")).toString();
    if (pixmap.isEmpty())
    {
        return;
    }
    const unsigned clip = ReadKey(attributes, QStringLiteral("ClipFileLsh"));
    const unsigned snapshot = ReadKey(attributes, QStringLiteral("CaptureLsh"));
    // Only the page's own icons are loaded; any other path (a file may name a device) is not read.
    QString icon = pixmap;
    if (!LocalLogRules::IsActionIconPath(pixmap))
    {
        icon = clip != kNone       ? QLatin1String(LocalLogRules::kClipIconPath)
               : snapshot != kNone ? QLatin1String(LocalLogRules::kSnapshotIconPath)
                                   : QString();
    }
    if (!icon.isEmpty())
    {
        row->SetData(kActionColumn, Qt::DecorationRole, QIcon(icon));
    }
    row->SetData(kActionColumn, CTableView::kButtonRole, true);
    row->SetData(kActionColumn, kClipRole, clip);
    row->SetData(kActionColumn, kSnapshotRole, snapshot);
}

void LoadLogFile::LoadLocalLog(const QString& path)
{
    QFile file(path);
    if (!OpenForReading(file))
    {
        return;
    }
    QList<CTreeViewItem*> rows;
    bool alarmLayout = false;
    bool rowBegun = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.hasError())
    {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("LogTypes"))
        {
            break;
        }
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("AlarmLog"))
        {
            alarmLayout = rowBegun;
            continue;
        }
        if (token != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Log"))
        {
            continue;
        }
        auto* row = new CTreeViewItem(nullptr);
        rowBegun = true;
        bool complete = false;
        while (!complete && !xml.atEnd() && !xml.hasError())
        {
            const QXmlStreamReader::TokenType inner = xml.readNext();
            const QStringView name = xml.name();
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
                SetText(row, column, xml.readElementText());
            }
            else if (name == QLatin1String("Notation"))
            {
                SetText(row, 7, xml.readElementText());
                complete = true;
            }
            else if (name == QLatin1String("Action"))
            {
                ReadAction(xml.attributes(), row);
            }
        }
        if (complete)
        {
            rows.append(row);
        }
        else
        {
            delete row;
        }
    }
    file.close();
    m_form.pViewLog->header()->setVisible(true);
    m_form.pViewLog->AddTopLevelItems(rows);
    ShowAlarmLayout(alarmLayout);
}

void LoadLogFile::ShowAlarmLayout(bool alarm)
{
    const LocalLogRules::ColumnLayout layout = LocalLogRules::LayoutFor(alarm ? 0 : 1);
    CTableView* table = m_form.pViewLog;
    table->SetHeaderLabel(5, layout.alarmDetail ? tr("Alarm Detail") : tr("Channel Name"));
    table->setColumnHidden(4, !layout.showServer);
    table->setColumnHidden(7, !layout.showNotation);
    table->setColumnWidth(kActionColumn, 50);
}

void LoadLogFile::LoadRemoteLog(const QString& path)
{
    QFile file(path);
    if (!OpenForReading(file))
    {
        return;
    }
    QList<CTreeViewItem*> rows;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.hasError())
    {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("LogTypes"))
        {
            break;
        }
        if (token != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Log"))
        {
            continue;
        }
        auto* row = new CTreeViewItem(nullptr);
        bool complete = false;
        while (!complete && !xml.atEnd() && !xml.hasError())
        {
            if (xml.readNext() != QXmlStreamReader::StartElement)
            {
                continue;
            }
            const int column = IndexOf(kRemoteFields, 9, xml.name());
            if (column < 0)
            {
                continue;
            }
            SetText(row, column, xml.readElementText());
            // The row ends with its description.
            complete = column == 8;
        }
        if (complete)
        {
            rows.append(row);
        }
        else
        {
            delete row;
        }
    }
    file.close();
    m_form.m_pViewRemoteLog->AddTopLevelItems(rows);
}

void LoadLogFile::OnClickAction(const QModelIndex& index)
{
    LogActionOpener::Keys keys;
    keys.clip = index.data(kClipRole).isValid() ? index.data(kClipRole).toUInt() : kNone;
    keys.snapshot = index.data(kSnapshotRole).isValid() ? index.data(kSnapshotRole).toUInt() : kNone;
    const QString notice = LogActionOpener::Open(this, keys, tr(" is not exist."));
    if (!notice.isEmpty() && Facade() != nullptr)
    {
        Facade()->ShowInformationAtScreenRightBottom(notice, this, false);
    }
}

bool LoadLogFile::event(QEvent* event)
{
    if (event->type() == QEvent::DragEnter)
    {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (!qKestrel::GetDragFiles(drag->mimeData()).isEmpty())
        {
            drag->acceptProposedAction();
            return true;
        }
    }
    else if (event->type() == QEvent::Drop)
    {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = qKestrel::GetDragFiles(drop->mimeData());
        if (!files.isEmpty())
        {
            for (const QString& file : files)
            {
                m_form.pCBox->clear();
                m_form.pCBox->insertItem(0, file);
                m_form.pCBox->setCurrentIndex(0);
            }
            drop->acceptProposedAction();
            return true;
        }
    }
    return CBaseDialog::event(event);
}

bool LoadLogFile::eventFilter(QObject* watched, QEvent* event)
{
    // Files dropped onto the tables are the dialog's.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)
    {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!qKestrel::GetDragFiles(drop->mimeData()).isEmpty())
        {
            if (event->type() == QEvent::DragMove)
            {
                drop->acceptProposedAction();
                return true;
            }
            return LoadLogFile::event(event);
        }
    }
    return CBaseDialog::eventFilter(watched, event);
}

LoadLogFile* OpenLogFileViewer(QWidget* title)
{
    static QPointer<LoadLogFile> s_viewer;
    if (s_viewer.isNull())
    {
        s_viewer = new LoadLogFile(title);
    }
    s_viewer->show();
    s_viewer->raise();
    return s_viewer;
}

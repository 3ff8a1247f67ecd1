#include "EMapAddRegion.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QStandardItemModel>

#include "EmapModel.h"
#include "ItemType.h"
#include "ToolTip.h"
#include "Validator.h"

namespace {
constexpr int kNameBytes = 64;
const QRegularExpression kForbidden(QStringLiteral("[\\\\/:*?\"<>|]"));
}  // namespace

const QList<tagEmapColour>& EmapColours()
{
    static const QList<tagEmapColour> colours = {
        {QT_TRANSLATE_NOOP("CEMapAddRegion", "Green"), QColor(146, 189, 86)},
        {QT_TRANSLATE_NOOP("CEMapAddRegion", "White"), QColor(240, 240, 240)},
        {QT_TRANSLATE_NOOP("CEMapAddRegion", "Red"), QColor(240, 60, 60)},
        {QT_TRANSLATE_NOOP("CEMapAddRegion", "Yellow"), QColor(250, 250, 70)},
        {QT_TRANSLATE_NOOP("CEMapAddRegion", "Gray"), QColor(140, 140, 140)},
        {QT_TRANSLATE_NOOP("CEMapAddRegion", "Blue"), QColor(55, 85, 240)},
        {QT_TRANSLATE_NOOP("CEMapAddRegion", "Black"), QColor(50, 50, 50)},
    };
    return colours;
}

QColor SelectColor(int position)
{
    const QList<tagEmapColour>& colours = EmapColours();
    return position >= 0 && position < colours.size() ? colours.at(position).colour : colours.at(0).colour;
}

int SelectColor(const QColor& colour)
{
    const QList<tagEmapColour>& colours = EmapColours();
    for (int i = 0; i < colours.size(); ++i)
    {
        if (colours.at(i).colour == colour)
        {
            return i;
        }
    }
    return 0;
}

CEMapAddRegion::CEMapAddRegion(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    m_form.setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    m_pMapModel = new QStandardItemModel(0, 2, this);
    m_pMapModel->setHorizontalHeaderLabels({tr("Associated Map"), tr("HotRegion Name")});
    m_form.m_pTableMaps->setModel(m_pMapModel);
    m_form.m_pTableMaps->setColumnWidth(0, 200);
    m_form.m_pTableMaps->horizontalHeader()->setStretchLastSection(true);
    m_form.m_pTableMaps->verticalHeader()->hide();
    m_form.m_pEditHotRegionName->setValidator(new CRegExpValidator(kNameBytes, this));
    m_form.label->hide();
    m_form.m_pEditHotRegionName->hide();
    for (const tagEmapColour& entry : EmapColours())
    {
        QPixmap swatch(16, 16);
        swatch.fill(entry.colour);
        m_form.m_pcomboBoxColor->addItem(QIcon(swatch), QStringLiteral("  ") + tr(entry.name));
    }
    m_form.m_pcomboBoxColor->setCurrentIndex(0);
    resize(460, 450);
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEMapAddRegion::OnClickedOKBtn);
}

CEMapAddRegion::~CEMapAddRegion() = default;

bool CEMapAddRegion::AddMapsToTable(EmapModel* model, const QModelIndex& group)
{
    if (model == nullptr || !group.isValid())
    {
        return false;
    }
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const QModelIndex other = model->index(row, 0);
        if (other == group)
        {
            continue;
        }
        const QModelIndex mapRow = model->index(0, 0, other);
        if (!mapRow.isValid() || mapRow.data(qKestrel::kItemTypeRole).toInt() != qKestrel::ITEM_EMAP)
        {
            continue;
        }
        unsigned int serial = 0;
        if (model->HasHotRegion(model->index(0, 0), mapRow, serial))
        {
            continue;  // a hot region leads there already
        }
        const QString name = mapRow.data(Qt::DisplayRole).toString();
        auto* tick = new QStandardItem(name);
        tick->setCheckable(true);
        tick->setCheckState(Qt::Unchecked);
        tick->setEditable(false);
        auto* text = new QStandardItem(name);
        m_pMapModel->appendRow({tick, text});
        m_listRows << QModelIndex(mapRow);
    }
    return !m_listRows.isEmpty();
}

void CEMapAddRegion::OnClickedOKBtn()
{
    QList<tagAddHotregion> chosen;
    for (int row = 0; row < m_pMapModel->rowCount(); ++row)
    {
        if (m_pMapModel->item(row, 0)->checkState() != Qt::Checked)
        {
            continue;
        }
        const QString name = m_pMapModel->item(row, 1)->text().trimmed();
        const QModelIndex cell = m_pMapModel->index(row, 1);
        if (name.isEmpty() || name.contains(kForbidden) || name.toUtf8().size() > kNameBytes)
        {
            const QRect at = m_form.m_pTableMaps->visualRect(cell);
            CToolTip::showText(m_form.m_pTableMaps->viewport()->mapToGlobal(at.topLeft()),
                               name.isEmpty() ? tr("Name cannot be empty.") : tr("The name is not valid."),
                               m_form.m_pTableMaps);
            return;
        }
        chosen << tagAddHotregion{m_listRows.at(row), name, SelectColor(m_form.m_pcomboBoxColor->currentIndex()), 0};
    }
    m_listChosen = chosen;
    accept();
}

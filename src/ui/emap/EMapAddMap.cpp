/*
 * Asks for a map's name and picture and lets the dialog close with OK just when both pass. The OK
 * signal and the Return keys lead to ClickedOKBtn, which tests name, path and file in that order
 * and stops at the first refusal. A refusal the user can mend in a field shows as a tip at that
 * field, one about the picture itself as a notice.
 */
#include "EMapAddMap.h"

#include <QKeyEvent>

#include "BusinessInterfaceMgr.h"
#include "ToolTip.h"
#include "Validator.h"

namespace {
constexpr int kNameBytes = 64;

void Tip(QWidget* field, const QString& text)
{
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}
}  // namespace

CEMapAddMap::CEMapAddMap(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    m_form.setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    // The dialog is the validator's parent and so deletes it.
    m_form.m_pEditName->setValidator(new CRegExpValidator(kNameBytes, this));
    resize(400, 300);
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEMapAddMap::ClickedOKBtn);
    SetTitle(tr("Map Information"));
    m_form.m_pComboPath->SetFileMode(QFileDialog::ExistingFile);
    m_form.m_pComboPath->SetPathTitle(tr("Open Image File"));
    m_form.m_pComboPath->SetFilter(QStringLiteral("Image Files (*.png *.jpg *.bmp)"));
    // A path longer than the field shows whole in its tool tip.
    connect(m_form.m_pComboPath, &QComboBox::currentTextChanged, m_form.m_pComboPath, &QWidget::setToolTip);
    m_form.m_pEditName->setFocus();
}

// Trimming here makes a name of blanks count as empty in ClickedOKBtn, and the caller gets the
// same trimmed text that was tested.
QString CEMapAddMap::GetMapName() const
{
    return m_form.m_pEditName->text().trimmed();
}

QString CEMapAddMap::GetMapFilePath() const
{
    return m_form.m_pComboPath->currentText();
}

void CEMapAddMap::SetMapName(const QString& name)
{
    m_form.m_pEditName->setText(name);
}

void CEMapAddMap::SetMapFilePath(const QString& path)
{
    // Cleared first, so the given path is the one entry and index 0 selects it; GetMapFilePath
    // then reads it back.
    m_form.m_pComboPath->clear();
    m_form.m_pComboPath->addItem(path);
    m_form.m_pComboPath->setCurrentIndex(0);
}

QString CEMapAddMap::RefusalText(KestrelEmap::MapFileCheck check)
{
    using KestrelEmap::MapFileCheck;
    switch (check)
    {
        case MapFileCheck::Ok:
            return QString();
        case MapFileCheck::Missing:
            return tr("This file is not exist.");
        case MapFileCheck::PathTooLong:
            return tr("The file path is longer than %1 bytes.").arg(KestrelEmap::kMaxMapPathBytes);
        case MapFileCheck::FileTooLarge:
            // Whole MiB by integer division: a limit of 20971520 bytes would read as 20.
            return tr("The map file is larger than %1 MiB.").arg(KestrelEmap::kMaxMapFileBytes / (1024 * 1024));
        case MapFileCheck::PictureTooLarge:
            // One arg() call fills both markers, as it replaces each occurrence of the
            // lowest-numbered one.
            return tr("The map picture is larger than %1 x %1 pixels.").arg(KestrelEmap::kMaxMapSide);
        case MapFileCheck::WrongFormat:
            return tr("The map file is not a PNG, JPEG or BMP picture.");
        case MapFileCheck::Cut:
            return tr("The map file is cut: its picture is incomplete.");
        // Shares the default branch, so a result without a case of its own still gets a text; an
        // empty one would mean that the file passed.
        case MapFileCheck::Undecodable:
        default:
            return tr("Load map file failed.");
    }
}

void CEMapAddMap::ClickedOKBtn()
{
    if (GetMapName().isEmpty())
    {
        Tip(m_form.m_pEditName, tr("Name cannot be empty."));
        return;
    }
    const QString path = GetMapFilePath();
    if (path.isEmpty())
    {
        Tip(m_form.m_pComboPath, tr("File path cannot be empty."));
        return;
    }
    const KestrelEmap::MapFileCheck check = KestrelEmap::CheckMapFile(path);
    if (check == KestrelEmap::MapFileCheck::Ok)
    {
        accept();
        return;
    }
    if (check == KestrelEmap::MapFileCheck::Missing || check == KestrelEmap::MapFileCheck::PathTooLong)
    {
        Tip(m_form.m_pComboPath, RefusalText(check));
        return;
    }
    // Without the facade no notice appears, but the dialog stays open all the same, since accept()
    // is not reached.
    if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
    {
        facade->ShowInformationAtScreenRightBottom(RefusalText(check), this);
    }
}

void CEMapAddMap::keyPressEvent(QKeyEvent* event)
{
    // These keys are not handed to the base class, so confirming by keyboard passes the same
    // checks as the OK button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Select)
    {
        ClickedOKBtn();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}

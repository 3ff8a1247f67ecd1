// The custom layout editor on real widgets over a custom layout file: opening, grid sizes, saving
// and renaming with the name checks, adding and removing, the offer to save on switching rows,
// adding and closing, and writes the file refuses (told, still changed, no change signal).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDomDocument>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

#include "ConfigurableLayoutWidget.h"
#include "CustomLayoutEdit.h"
#include "InformationDlg.h"
#include "LayoutFileGuard.h"
#include "LayoutNameEdit.h"
#include "MainViewTestSupport.h"
#include "ToolTip.h"
#include "WarningDlg.h"

namespace {
using namespace MainViewTest;
using SplitType = qKestrel::struSplitTypeData::SplitType;

const char* const kSaveQuestion = "Do you want to save the modified layout settings?";
const char* const kRemoveQuestion = "Are you sure to delete the selected custom layout?";
const char* const kNotWritten = "The custom layout file could not be written.";

// Answers the next name dialog once it is shown (the caller's exec runs the loop).
class CNameAnswer
{
public:
    explicit CNameAnswer(std::function<void(CLayoutNameEdit*)> answer) : m_answer(std::move(answer))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            auto* dialog = qobject_cast<CLayoutNameEdit*>(QApplication::activeModalWidget());
            if (dialog != nullptr && dialog->isVisible())
            {
                m_timer.stop();
                ++answered;
                m_answer(dialog);
            }
        });
        m_timer.start();
    }
    int answered = 0;

private:
    std::function<void(CLayoutNameEdit*)> m_answer;
    QTimer m_timer;
};

// Types the name and clicks the dialog's confirm button; the tool tip of each refusal is kept.
std::function<void(CLayoutNameEdit*)> NameThenCancel(QStringList names, QStringList* tips)
{
    return [names, tips](CLayoutNameEdit* dialog) {
        for (const QString& name : names)
        {
            dialog->GetForm().m_pNameEdit->setText(name);
            dialog->GetConfirmBtn()->click();
            if (dialog->result() == QDialog::Accepted)
            {
                return;
            }
            tips->append(CToolTip::text());
        }
        dialog->reject();
    };
}

class CustomLayoutEditTest : public LayoutFixture
{
protected:
    void SetUp() override
    {
        LayoutFixture::SetUp();
        WriteCustom(CustomEntry(201, "Lobby", 3, 3) + CustomEntry(300, "Primary", 2, 2) +
                    CustomEntry(203, "Yard", 4, 4));
        CWarningDlg::SetAnswerProvider([this](const QString& title, const QString& text, bool question) {
            m_told << title + QLatin1Char('|') + text;
            if (!question || m_answers.empty())
            {
                return 0;
            }
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
    }
    void TearDown() override
    {
        m_pEdit.reset();
        CInformationDlg::HideInformation();
        CToolTip::HideTipImmediately();
        LayoutFixture::TearDown();
    }
    void WriteCustom(const std::string& entries)
    {
        WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(entries)));
    }
    CCustomLayoutEdit& Open()
    {
        m_pEdit = std::make_unique<CCustomLayoutEdit>(nullptr);
        m_pSpy = std::make_unique<QSignalSpy>(m_pEdit.get(), &CCustomLayoutEdit::SignalConfigChanged);
        m_pEdit->show();
        return *m_pEdit;
    }
    const KestrelUiForMac::Ui_CCustomLayoutEdit& Form() const { return m_pEdit->GetForm(); }
    CConfigurableLayoutWidget* Grid() const { return Form().m_pConfiguarbleLayoutWidget; }
    QListWidget* List() const { return Form().m_pLayoutListWidget; }
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < List()->count(); ++i)
        {
            rows << List()->item(i)->text() + QLatin1Char('=') + List()->item(i)->data(Qt::UserRole).toString();
        }
        return rows;
    }
    // The change signals so far as "kind:type", then forgotten.
    QStringList Changes()
    {
        QStringList changes;
        for (const QList<QVariant>& args : *m_pSpy)
        {
            changes << QString::number(args[0].toInt()) + QLatin1Char(':') + QString::number(args[1].toInt());
        }
        m_pSpy->clear();
        return changes;
    }
    QStringList Told()
    {
        const QStringList told = m_told;
        m_told.clear();
        return told;
    }
    void SendToRow(QEvent::Type type, int row)
    {
        const QPoint at = List()->visualItemRect(List()->item(row)).center();
        QMouseEvent event(type, QPointF(at), QPointF(List()->viewport()->mapToGlobal(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(List()->viewport(), &event);
    }
    void ClickRow(int row)
    {
        SendToRow(QEvent::MouseButtonPress, row);
        SendToRow(QEvent::MouseButtonRelease, row);
    }
    // Merges the unit cells (0, 0) to (1, 1) of the grid shown.
    void MergeTopLeft()
    {
        const int w = (Grid()->width() - 2) / Grid()->GetColumns();
        const int h = (Grid()->height() - 2) / Grid()->GetRows();
        for (const auto& [type, at] : {std::pair{QEvent::MouseButtonPress, QPoint(w / 2, h / 2)},
                                       std::pair{QEvent::MouseMove, QPoint(w + w / 2, h + h / 2)},
                                       std::pair{QEvent::MouseButtonRelease, QPoint(w + w / 2, h + h / 2)}})
        {
            QMouseEvent event(type, QPointF(at), QPointF(Grid()->mapToGlobal(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Grid(), &event);
        }
        Form().m_pBtnMerge->click();
    }
    QString NoticeText() const
    {
        CInformationDlg* notice = CInformationDlg::Current();
        return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
    }
    // The Name texts of the file's entries in order.
    QStringList FileNames() const
    {
        QDomDocument document;
        EXPECT_TRUE(document.setContent(ReadBytes(CustomFile())));
        QStringList names;
        for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        {
            names << e.firstChildElement("Name").text() + QLatin1Char('=') + e.firstChildElement("Type").text();
        }
        return names;
    }

    std::unique_ptr<CCustomLayoutEdit> m_pEdit;
    std::unique_ptr<QSignalSpy> m_pSpy;
    QStringList m_told;
    std::deque<int> m_answers;
};

// Opening lists the user's layouts and shows the first; the grid-size box follows the layout shown
// and a size picked by the user resets the grid and counts as a change.
TEST_F(CustomLayoutEditTest, OpensAndFollowsGridSizes)
{
    CCustomLayoutEdit& edit = Open();
    EXPECT_EQ(edit.size(), QSize(900, 620));
    EXPECT_EQ(Grid()->size(), QSize(676, 450));
    EXPECT_EQ(Rows(), (QStringList{"Lobby=201", "Yard=203"}));
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(Form().m_pEdtLayoutName->text(), QStringLiteral("Lobby"));
    EXPECT_EQ(Form().m_pCboRowColType->currentText(), QStringLiteral("3 x 3"));
    EXPECT_EQ(edit.GetConfirmBtn()->text(), QStringLiteral("Save"));
    EXPECT_TRUE(Form().m_pBtnAdd->isEnabled());
    EXPECT_FALSE(edit.IsChanged());

    ClickRow(1);
    EXPECT_EQ(List()->currentRow(), 1);
    EXPECT_EQ(Form().m_pCboRowColType->currentText(), QStringLiteral("4 x 4"));
    EXPECT_EQ(Grid()->GetCells().size(), 16);
    EXPECT_FALSE(edit.IsChanged()) << "moving the box does not reset the loaded cells";

    Form().m_pCboRowColType->setCurrentIndex(2);
    EXPECT_EQ(Grid()->GetCells().size(), 25);
    EXPECT_FALSE(Grid()->IsChanged());
    EXPECT_TRUE(edit.IsChanged());
    Form().m_pCboRowColType->setCurrentIndex(1);
    EXPECT_EQ(Grid()->GetCells().size(), 16);
    EXPECT_TRUE(edit.IsChanged()) << "the layout's own size picked again still counts as changed";
    EXPECT_TRUE(Told().isEmpty());

    // A layout of 3 rows and 4 columns leaves the box without a current item.
    m_pEdit.reset();
    WriteCustom(CustomEntry(202, "Wide", 3, 4));
    Open();
    EXPECT_EQ(Form().m_pCboRowColType->currentIndex(), -1);
    EXPECT_EQ(Grid()->GetColumns(), 4);
}

// Save: the name checks as a table, then a rename written to the file and the list.
TEST_F(CustomLayoutEditTest, SavesUnderCheckedNames)
{
    CCustomLayoutEdit& edit = Open();
    const struct
    {
        const char* name;
        const char* typed;
        const char* tip;  // empty: saved
    } rows[] = {
        {"empty", "   ", "Name cannot be empty."},
        {"another_layouts_name", "Yard", "Layout name is exist."},
        {"another_name_in_other_case", "yard", ""},
        {"own_unchanged_name", " yard ", ""},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        CToolTip::HideTipImmediately();
        CInformationDlg::HideInformation();
        Form().m_pEdtLayoutName->setText(QString::fromUtf8(row.typed));
        edit.GetConfirmBtn()->click();
        if (*row.tip != '\0')
        {
            EXPECT_EQ(CToolTip::text(), QString::fromUtf8(row.tip));
            EXPECT_TRUE(Changes().isEmpty());
            EXPECT_TRUE(edit.isVisible()) << "Save never closes";
            continue;
        }
        EXPECT_EQ(Changes(), QStringList{"1:201"});
        EXPECT_EQ(NoticeText(), QStringLiteral("Saved."));
        EXPECT_EQ(Rows().first(), QStringLiteral("yard=201"));
        EXPECT_EQ(FileNames(), (QStringList{"yard=201", "Primary=300", "Yard=203"}));
        EXPECT_FALSE(edit.IsChanged());
    }

    // The merged layout is written and read back when the row is shown again.
    MergeTopLeft();
    EXPECT_TRUE(edit.IsChanged());
    edit.GetConfirmBtn()->click();
    EXPECT_EQ(Changes(), QStringList{"1:201"});
    ClickRow(1);
    ClickRow(0);
    EXPECT_EQ(Grid()->GetCells().size(), 6);
    EXPECT_TRUE(Grid()->GetCells().front().merged);
    EXPECT_TRUE(Told().isEmpty()) << "nothing was offered: nothing was changed";
}

// Add: the lowest free type as the last row, written with nine cells; names checked against the
// list as it stands, so a name saved moments ago is not given twice; five layouts at most.
TEST_F(CustomLayoutEditTest, AddsUpToFiveLayouts)
{
    CCustomLayoutEdit& edit = Open();
    Form().m_pEdtLayoutName->setText(QStringLiteral("Porch"));
    edit.GetConfirmBtn()->click();
    ASSERT_EQ(Changes(), QStringList{"1:201"});

    QStringList tips;
    {
        CNameAnswer answer(NameThenCancel({"", "Porch", "Yard", "Hall"}, &tips));
        Form().m_pBtnAdd->click();
        EXPECT_EQ(answer.answered, 1);
    }
    EXPECT_EQ(tips, (QStringList{"Name cannot be empty.", "Layout name is exist.", "Layout name is exist."}));
    EXPECT_EQ(Rows(), (QStringList{"Porch=201", "Yard=203", "Hall=202"}));
    EXPECT_EQ(List()->currentRow(), 2);
    EXPECT_EQ(Form().m_pEdtLayoutName->text(), QStringLiteral("Hall"));
    EXPECT_EQ(Changes(), QStringList{"0:202"});
    EXPECT_EQ(FileNames(), (QStringList{"Porch=201", "Primary=300", "Yard=203", "Hall=202"}));
    EXPECT_EQ(Grid()->GetCells().size(), 9);
    EXPECT_FALSE(edit.IsChanged());

    for (const char* name : {"Four", "Five"})
    {
        CNameAnswer answer(NameThenCancel({name}, &tips));
        Form().m_pBtnAdd->click();
    }
    EXPECT_EQ(Rows().mid(3), (QStringList{"Four=204", "Five=205"}));
    EXPECT_FALSE(Form().m_pBtnAdd->isEnabled());

    // Removing one frees its type for the next add.
    ClickRow(1);
    m_answers = {1};
    Form().m_pBtnRemove->click();
    EXPECT_TRUE(Form().m_pBtnAdd->isEnabled());
    Changes();
    {
        CNameAnswer answer(NameThenCancel({"Again"}, &tips));
        Form().m_pBtnAdd->click();
    }
    EXPECT_EQ(Rows().last(), QStringLiteral("Again=203"));
    EXPECT_EQ(Changes(), QStringList{"0:203"});

    // A cancelled name dialog adds nothing.
    ClickRow(0);
    m_answers = {1};
    Form().m_pBtnRemove->click();
    Changes();
    {
        CNameAnswer answer([](CLayoutNameEdit* dialog) { dialog->reject(); });
        Form().m_pBtnAdd->click();
        EXPECT_EQ(answer.answered, 1);
    }
    EXPECT_EQ(List()->count(), 4);
    EXPECT_TRUE(Changes().isEmpty());
}

// Remove: asked first; the row before (or the new first) is shown; the last one leaves only Add.
TEST_F(CustomLayoutEditTest, RemovesLayouts)
{
    CCustomLayoutEdit& edit = Open();
    m_answers = {0};
    Form().m_pBtnRemove->click();
    EXPECT_EQ(Told(), QStringList{QStringLiteral("Information|") + kRemoveQuestion});
    EXPECT_EQ(List()->count(), 2);
    EXPECT_TRUE(Changes().isEmpty());

    m_answers = {1};
    Form().m_pBtnRemove->click();
    EXPECT_EQ(Rows(), QStringList{"Yard=203"});
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(Form().m_pEdtLayoutName->text(), QStringLiteral("Yard"));
    EXPECT_EQ(Grid()->GetCells().size(), 16);
    EXPECT_EQ(Changes(), QStringList{"2:201"});
    EXPECT_EQ(FileNames(), (QStringList{"Primary=300", "Yard=203"}));

    m_answers = {1};
    Form().m_pBtnRemove->click();
    EXPECT_EQ(List()->count(), 0);
    EXPECT_EQ(Changes(), QStringList{"2:203"});
    EXPECT_TRUE(Form().m_pEdtLayoutName->text().isEmpty());
    for (QWidget* widget :
         std::initializer_list<QWidget*>{edit.GetConfirmBtn(), Form().m_pEdtLayoutName, Form().m_pCboRowColType,
                                         Form().m_pBtnMerge, Form().m_pBtnUndoMerge, Grid(), Form().m_pBtnRemove})
    {
        EXPECT_FALSE(widget->isEnabled()) << widget->objectName().toStdString();
    }
    EXPECT_TRUE(Form().m_pBtnAdd->isEnabled());
    EXPECT_EQ(FileNames(), QStringList{"Primary=300"});
}

// The offer to save on switching rows and on closing: declined, confirmed with a refused name,
// confirmed and saved; presses off the entries and double clicks change nothing.
TEST_F(CustomLayoutEditTest, OffersToSaveBeforeSwitchingAndClosing)
{
    CCustomLayoutEdit& edit = Open();
    const QString question = QStringLiteral("Information|") + kSaveQuestion;

    // Not changed: no question.
    ClickRow(1);
    ClickRow(0);
    EXPECT_TRUE(Told().isEmpty());

    // Declined: the row changes and the change is dropped.
    MergeTopLeft();
    m_answers = {0};
    ClickRow(1);
    EXPECT_EQ(Told(), QStringList{question});
    EXPECT_EQ(List()->currentRow(), 1);
    ClickRow(0);
    EXPECT_EQ(Grid()->GetCells().size(), 9);
    EXPECT_TRUE(Changes().isEmpty());

    // Confirmed with an empty name: the press is swallowed and the row stays.
    MergeTopLeft();
    Form().m_pEdtLayoutName->clear();
    m_answers = {1};
    ClickRow(1);
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(CToolTip::text(), QStringLiteral("Name cannot be empty."));

    // Confirmed with a name: saved, told, then switched.
    Form().m_pEdtLayoutName->setText(QStringLiteral("Hall"));
    m_answers = {1};
    ClickRow(1);
    EXPECT_EQ(List()->currentRow(), 1);
    EXPECT_EQ(Changes(), QStringList{"1:201"});
    EXPECT_EQ(NoticeText(), QStringLiteral("Saved."));
    EXPECT_EQ(Rows().first(), QStringLiteral("Hall=201"));
    EXPECT_EQ(FileNames().first(), QStringLiteral("Hall=201"));

    // Presses off the entries and double clicks change no row.
    const QPoint empty(List()->viewport()->width() / 2, List()->viewport()->height() - 5);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, empty);
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(List()->item(0)).center());
    EXPECT_EQ(List()->currentRow(), 1);

    // Closing: a refused name keeps the dialog open; declining closes it.
    Form().m_pCboRowColType->setCurrentIndex(3);
    Form().m_pEdtLayoutName->clear();
    m_answers = {1};
    EXPECT_FALSE(edit.close());
    EXPECT_TRUE(edit.isVisible());
    m_answers = {0};
    EXPECT_TRUE(edit.close());
    EXPECT_FALSE(edit.isVisible());
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_EQ(Told(), (QStringList{question, question, question, question}));

    // Confirmed on closing: saved without the notice.
    Open();
    Form().m_pCboRowColType->setCurrentIndex(1);
    m_answers = {1};
    CInformationDlg::HideInformation();
    EXPECT_TRUE(m_pEdit->close());
    EXPECT_EQ(Changes(), QStringList{"1:201"});
    EXPECT_TRUE(NoticeText().isEmpty());
    EXPECT_EQ(FileNames().first(), QStringLiteral("Hall=201"));
    Grid()->LoadLayoutElementConfig(SplitType(201));
    EXPECT_EQ(Grid()->GetRows(), 4);
}

// A file that refuses writes: Save, Add, Remove and the offered saves are told, write nothing,
// emit nothing and leave the list and the change state as they were.
TEST_F(CustomLayoutEditTest, RefusedWritesAreTold)
{
    CCustomLayoutEdit& edit = Open();
    const QByteArray bytes = ReadBytes(CustomFile());
    CReadOnlyFile readOnly(CustomFile());
    if (!readOnly.Refuses())
    {
        GTEST_SKIP() << "this file system cannot refuse writes to the file";
    }
    const QString told = QStringLiteral("Information|") + kNotWritten;

    MergeTopLeft();
    Form().m_pEdtLayoutName->setText(QStringLiteral("Porch"));
    edit.GetConfirmBtn()->click();
    EXPECT_EQ(Told(), QStringList{told});
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_EQ(Rows().first(), QStringLiteral("Lobby=201"));
    EXPECT_TRUE(edit.IsChanged());
    EXPECT_TRUE(NoticeText().isEmpty());

    // Offered on switching: not written, so the row stays.
    m_answers = {1};
    ClickRow(1);
    EXPECT_EQ(Told(), (QStringList{QStringLiteral("Information|") + kSaveQuestion, told}));
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_TRUE(edit.IsChanged());

    // Add (the change declined first): no row, no signal, the shown layout back.
    QStringList tips;
    m_answers = {0};
    {
        CNameAnswer answer(NameThenCancel({"Hall"}, &tips));
        Form().m_pBtnAdd->click();
        EXPECT_EQ(answer.answered, 1);
    }
    EXPECT_EQ(Told().last(), told);
    EXPECT_EQ(List()->count(), 2);
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_EQ(int(Grid()->GetNewCustomLayoutType()), 202) << "the unwritten layout is not kept";
    EXPECT_EQ(Grid()->GetCells().size(), 9);

    m_answers = {1};
    Form().m_pBtnRemove->click();
    EXPECT_EQ(Told().last(), told);
    EXPECT_EQ(List()->count(), 2);
    EXPECT_TRUE(Changes().isEmpty());

    // Closing with a save that is not written keeps the dialog open.
    MergeTopLeft();
    m_answers = {1};
    EXPECT_FALSE(edit.close());
    EXPECT_EQ(Told().last(), told);
    EXPECT_EQ(ReadBytes(CustomFile()), bytes);
    m_answers = {0};
    EXPECT_TRUE(edit.close());
}

// No custom layout file: an empty list over a 3 x 3 grid, and an add is told and adds nothing.
TEST_F(CustomLayoutEditTest, MissingFile)
{
    ASSERT_TRUE(QFile::remove(CustomFile()));
    CCustomLayoutEdit& edit = Open();
    EXPECT_EQ(List()->count(), 0);
    EXPECT_EQ(Grid()->GetCells().size(), 9);
    EXPECT_FALSE(edit.GetConfirmBtn()->isEnabled());
    QStringList tips;
    {
        CNameAnswer answer(NameThenCancel({"Hall"}, &tips));
        Form().m_pBtnAdd->click();
    }
    EXPECT_EQ(Told(), QStringList{QStringLiteral("Information|") + kNotWritten});
    EXPECT_EQ(List()->count(), 0);
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_FALSE(QFile::exists(CustomFile()));
}
}  // namespace

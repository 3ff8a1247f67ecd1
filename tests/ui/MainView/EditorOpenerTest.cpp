// The live view page opens the custom layout editor from its layout picker: modal over the page,
// and each written change reaches the page's split layout manager before the editor closes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "CustomLayoutEdit.h"
#include "MainViewMulit.h"
#include "MainViewSplitLayout.h"
#include "MainViewTestSupport.h"
#include "SelectCutNum.h"

namespace {
using namespace MainViewTest;
using SplitType = qKestrel::struSplitTypeData::SplitType;

class EditorOpenerTest : public LayoutFixture
{
};

TEST_F(EditorOpenerTest, PageRunsTheEditorAndFollowsItsChanges)
{
    // The page starts with type 201 named Lobby, so the later name Porch can come from nothing but
    // the editor.
    WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(CustomEntry(201, "Lobby", 3, 3))));
    auto page = std::make_unique<CMainViewMulit>(nullptr);
    page->Layout()->SplitManager()->ReLoadCustomLayout(CustomFile());
    ASSERT_EQ(page->Layout()->SplitManager()->GetLayoutNameByType(SplitType(201)), QStringLiteral("Lobby"));

    bool modal = false;
    QWidget* parent = nullptr;
    QString seenByPage;
    QTimer watcher;
    watcher.setInterval(5);
    // The signal emitted below returns only when the modal editor has closed, so the test acts on
    // the editor from a timer that fires inside the editor's event loop. The timer must be started
    // before the signal, and the callback must close the editor, or the test would hang.
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&] {
        auto* edit = qobject_cast<CCustomLayoutEdit*>(QApplication::activeModalWidget());
        // Ticks before the editor is up are passed over; the first one that finds it stops the
        // timer, so the steps below run once.
        if (edit == nullptr || !edit->isVisible())
        {
            return;
        }
        watcher.stop();
        modal = edit->isModal();
        parent = edit->parentWidget();
        edit->GetForm().m_pEdtLayoutName->setText(QStringLiteral("Porch"));
        edit->GetConfirmBtn()->click();
        // Read while the editor is still open, which shows that the page does not wait for it to
        // close.
        seenByPage = page->Layout()->SplitManager()->GetLayoutNameByType(SplitType(201));
        edit->close();
    });
    watcher.start();
    emit page->Layout()->LayoutPicker()->SignalClickedEditCustomBtn();

    EXPECT_TRUE(modal);
    EXPECT_EQ(parent, page.get());
    EXPECT_EQ(seenByPage, QStringLiteral("Porch"));
    EXPECT_EQ(page->findChildren<CCustomLayoutEdit*>().size(), 0) << "destroyed when it returns";
    page.reset();
}
}  // namespace

/*
 * Checks a search box that moves the current item of a tree view to a match for the typed text. A
 * change of the text selects the first match in tree order, while the button steps on from the
 * current item and wraps around. The two follow different rules on letter case and on a missing
 * current item, so they are tested apart. The fixture's tree also holds items of two kinds that
 * the search must not select.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "FancyLineEdit.h"
#include "PushButton.h"
#include "SearchLineEdit.h"
#include "TableTestSupport.h"
#include "TreeView.h"
#include "TreeViewModel.h"

namespace {
// Kinds given to the tree's items. The tests expect cameras to be found and the other two kinds to
// be left out of the results.
constexpr int kCamera = 1;
constexpr int kLocalClips = 2;
constexpr int kSnapShots = 3;

// Groups and cameras of the live view, in tree order:
//   Lobby group: Lobby Door, Lobby Hall
//   Yard: Yard Gate Left, Yard Gate Right
//   Local Clips (kind 2), SnapShots (kind 3)
class SearchTest : public TableTest::WidgetTest
{
protected:
    void SetUp() override
    {
        view = new CTreeView(nullptr);
        // The model comes with the view and is only borrowed here, so TearDown does not delete it.
        model = qobject_cast<CTreeViewModel*>(view->model());
        model->insertColumns(0, 1);
        CTreeViewItem* lobby = TableTest::MakeRow(QStringLiteral("Lobby group"));
        TableTest::AddChild(lobby, QStringLiteral("Lobby Door"), kCamera);
        TableTest::AddChild(lobby, QStringLiteral("Lobby Hall"), kCamera);
        CTreeViewItem* yard = TableTest::MakeRow(QStringLiteral("Yard"));
        TableTest::AddChild(yard, QStringLiteral("Yard Gate Left"), kCamera);
        TableTest::AddChild(yard, QStringLiteral("Yard Gate Right"), kCamera);
        model->insertRows(0, {lobby, yard, TableTest::MakeRow(QStringLiteral("Local Clips"), kLocalClips),
                              TableTest::MakeRow(QStringLiteral("SnapShots"), kSnapShots)});
        search = new CLocationViewWidget(nullptr);
        search->SetView(view);
    }
    void TearDown() override
    {
        // The search widget was given the view, so it goes first and never outlives it.
        delete search;
        delete view;
        TableTest::WidgetTest::TearDown();
    }

    // QLineEdit reports a change only when the new text differs, so typing the same text again
    // starts no search.
    void Type(const QString& text) { search->LineEdit()->setText(text); }
    // Gives an empty string when there is no current item, because an invalid index yields an
    // empty QVariant.
    QString Current() const { return view->currentIndex().data().toString(); }
    void Next() { search->SearchButton()->click(); }

    CTreeView* view = nullptr;
    CTreeViewModel* model = nullptr;
    CLocationViewWidget* search = nullptr;
};
}  // namespace

TEST_F(SearchTest, TypingSelectsTheFirstItemInTreeOrder)
{
    struct Case
    {
        const char* name;
        const char* typed;
        const char* current;  // empty: no current item
    };
    // The first keyword ignores letter case and the further ones do not: "gate Right" finds "Yard
    // Gate Right", "gate right" finds nothing. "yard  Left" splits into "yard", an empty keyword
    // and "Left", and the empty one matches any text. For "clip" the first match is the excluded
    // "Local Clips", so nothing is selected.
    const Case cases[] = {
        {"group_before_its_cameras", "lobby", "Lobby group"},
        {"any_letter_case_anywhere", "GATE", "Yard Gate Left"},
        {"blanks_around_are_dropped", "  hall ", "Lobby Hall"},
        {"nothing_matches", "garage", ""},
        {"first_match_is_an_excluded_node", "clip", ""},
        {"further_keywords_keep_their_case", "gate Right", "Yard Gate Right"},
        {"further_keyword_in_other_case", "gate right", ""},
        {"two_spaces_give_an_empty_keyword", "yard  Left", "Yard Gate Left"},
        {"empty_text_selects_the_first_item", "", "Lobby group"},
    };
    for (const Case& c : cases)
    {
        // Another text comes first so that each case, the empty one included, is a real change.
        // Making Yard current then keeps a result of the case before from passing for a new one.
        Type(QStringLiteral("seed"));
        view->setCurrentIndex(model->index(1, 0));
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(Current(), QString::fromLatin1(c.current)) << c.name;
    }
}

TEST_F(SearchTest, ClearingTheBoxWithAnExcludedFirstItemClearsTheCurrentItem)
{
    // Puts an excluded item at row 0, ahead of "Lobby group". Clearing the text looks at the first
    // item only, so it must report an invalid index and not move on to the next row.
    model->insertRow(TableTest::MakeRow(QStringLiteral("Local Clips"), kLocalClips), 0);
    Type(QStringLiteral("yard"));
    ASSERT_EQ(Current(), QStringLiteral("Yard"));
    // Created after the first search, so it counts only the one started by clearing.
    QSignalSpy finished(search, &CLocationViewWidget::SignalSearchFinished);
    Type(QString());
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toModelIndex().isValid());
    EXPECT_FALSE(view->currentIndex().isValid());
}

TEST_F(SearchTest, SearchButtonCyclesThroughTheMatches)
{
    Type(QStringLiteral("gate"));
    ASSERT_EQ(Current(), QStringLiteral("Yard Gate Left"));
    Next();
    EXPECT_EQ(Current(), QStringLiteral("Yard Gate Right"));
    Next();
    EXPECT_EQ(Current(), QStringLiteral("Yard Gate Left")) << "wraps after the last";

    // Case ignored by the button: the typed "gate right" found nothing, the button finds the item.
    Type(QStringLiteral("gate right"));
    EXPECT_FALSE(view->currentIndex().isValid());
    search->LineEdit()->setText(QStringLiteral("yard gate"));
    // With several matches and no current item the button starts at the first match. The next test
    // shows that a single match behaves differently.
    view->setCurrentIndex(QModelIndex());
    Next();
    EXPECT_EQ(Current(), QStringLiteral("Yard Gate Left"));
}

TEST_F(SearchTest, SingleMatchMovesOnlyFromAnotherItem)
{
    Type(QStringLiteral("door"));
    ASSERT_EQ(Current(), QStringLiteral("Lobby Door"));
    Next();
    EXPECT_EQ(Current(), QStringLiteral("Lobby Door"));
    // With one match and no current item the button selects nothing.
    view->setCurrentIndex(QModelIndex());
    Next();
    EXPECT_FALSE(view->currentIndex().isValid());
    view->setCurrentIndex(TableTest::FindByText(model, QStringLiteral("Yard Gate Right")));
    Next();
    EXPECT_EQ(Current(), QStringLiteral("Lobby Door")) << "the current item counts as a candidate";
    // The step to the only match works in both directions: "Yard Gate Right" lies after "Lobby
    // Door" in the tree and "Lobby group" before it.
    view->setCurrentIndex(TableTest::FindByText(model, QStringLiteral("Lobby group")));
    Next();
    EXPECT_EQ(Current(), QStringLiteral("Lobby Door"));
}

TEST_F(SearchTest, EmptyTextStepsThroughEveryItemButExcludedKinds)
{
    view->setCurrentIndex(QModelIndex());
    QStringList visited;
    // Six items can be selected, so the seventh step has to be back at the first, having passed
    // over "Local Clips" and "SnapShots".
    for (int i = 0; i < 7; ++i)
    {
        Next();
        visited << Current();
    }
    EXPECT_EQ(visited,
              QStringList({QStringLiteral("Lobby group"), QStringLiteral("Lobby Door"), QStringLiteral("Lobby Hall"),
                           QStringLiteral("Yard"), QStringLiteral("Yard Gate Left"), QStringLiteral("Yard Gate Right"),
                           QStringLiteral("Lobby group")}));
}

TEST_F(SearchTest, WithoutAViewNothingHappensAndAnotherViewTakesOver)
{
    CLocationViewWidget lonely;
    QSignalSpy finished(&lonely, &CLocationViewWidget::SignalSearchFinished);
    lonely.LineEdit()->setText(QStringLiteral("x"));
    lonely.SearchButton()->click();
    // Without a view neither typing nor the button reports a finished search.
    EXPECT_EQ(finished.count(), 0);

    CTreeView other;
    search->SetView(&other);
    Type(QStringLiteral("door"));
    EXPECT_FALSE(view->currentIndex().isValid() && Current() == QStringLiteral("Lobby Door"));
    // Goes back to the fixture's view before the local one is destroyed at the end of the test.
    search->SetView(view);
    Type(QStringLiteral("hall"));
    EXPECT_EQ(Current(), QStringLiteral("Lobby Hall"));
}

TEST_F(SearchTest, SearchBoxForwardsTextAndClicks)
{
    CSearchLineEdit box;
    EXPECT_EQ(box.LineEdit()->placeholderText(), QStringLiteral("Search..."));
    EXPECT_EQ(box.maximumHeight(), 23);
    EXPECT_EQ(search->toolTip(), QStringLiteral("Use space to separate the keywords."));
    QSignalSpy filter(&box, &CSearchLineEdit::SignalFilterChanged);
    QSignalSpy clicked(&box, &CSearchLineEdit::SignalSearch);
    // keyClicks sends one key at a time, so two letters give two signals, the last with the whole
    // text.
    QTest::keyClicks(box.LineEdit(), QStringLiteral("ab"));
    EXPECT_EQ(filter.count(), 2);
    EXPECT_EQ(filter.last().at(0).toString(), QStringLiteral("ab"));
    EXPECT_EQ(box.GetCurrentFilterText(), QStringLiteral("ab"));
    box.SearchButton()->click();
    EXPECT_EQ(clicked.count(), 1);

    box.LineEdit()->clear();
    // With the limit at 4, the last two of the six typed letters are refused.
    box.SetMaxLineEditLength(4, &box);
    QTest::keyClicks(box.LineEdit(), QStringLiteral("abcdef"));
    EXPECT_EQ(box.GetCurrentFilterText(), QStringLiteral("abcd"));
}

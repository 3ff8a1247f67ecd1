/*
 * Tests the notice windows that appear at the bottom right of a screen: a text notice, which may
 * link to a file's folder, and a snapshot notice with a picture. Each class keeps one current
 * window, which the tests reach through Current() after a static show call; a later text notice
 * reuses it, so only its content, parent and place change. Fixed screens make the positions
 * predictable, and a recorder stands in for the desktop to see which links are opened. The fixture
 * closes both notices before the shared TearDown looks for leftover windows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <QUrl>

#include "DialogTestSupport.h"
#include "InformationDlg.h"
#include "TestSupport.h"
#include "UiHelper.h"

// Receives the URLs handed to the desktop.
class CUrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> m_urls;

public slots:
    // Must stay a slot of this name: QDesktopServices calls it through the meta-object system by
    // the string "Open".
    void Open(const QUrl& url) { m_urls.append(url); }
};

namespace {
using DialogTest::CountWindows;

// Full and available rectangles of two screens side by side. The last usable pixel is (999, 759)
// on the first and (1799, 599) on the second, whose available area starts at y 20. The expected
// positions below are counted from these.
const QList<qKestrel::ScreenGeometry> kScreens{{QRect(0, 0, 1000, 800), QRect(0, 0, 1000, 760)},
                                               {QRect(1000, 0, 800, 600), QRect(1000, 20, 800, 580)}};

class Notice : public DialogTest::DialogFixture
{
protected:
    void SetUp() override
    {
        // Set before each test, because the shared TearDown removes the source again.
        qKestrel::SetScreenGeometrySource([] { return kScreens; });
    }
    // The notices have to be closed before the base TearDown runs, since that one delivers the
    // deferred deletes and then expects no windows.
    void TearDown() override
    {
        // Closing deletes a notice (it deletes itself on close).
        if (CInformationDlg::Current() != nullptr)
        {
            CInformationDlg::Current()->close();
        }
        if (CSnapshotInfoWnd::Current() != nullptr)
        {
            CSnapshotInfoWnd::Current()->close();
        }
        // The handler is process-wide, and the recorder it refers to is local to a test, so it is
        // taken off here.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        DialogTest::DialogFixture::TearDown();
    }
    // Creates the folder below the test program's own and returns its path. Calling it again for
    // the same name gives the same path, since mkpath() accepts a folder that exists.
    static QString Folder(const QString& name)
    {
        const QString path = QString::fromStdString(KestrelTest::ProgramDir()) + QLatin1Char('/') + name;
        QDir().mkpath(path);
        return path;
    }
    // The href of the first link of the notice's text.
    static QString Href(CInformationDlg* notice)
    {
        // The link is read from the browser's HTML. The notice must be showing one: without an
        // href the search would start from a wrong position.
        auto* browser = notice->findChild<QTextBrowser*>(QStringLiteral("m_pLabelPath"));
        const QString html = browser->toHtml();
        // Six is the length of href=" so start is the first character of the target, which runs up
        // to the next quote.
        const int start = html.indexOf(QStringLiteral("href=\"")) + 6;
        return html.mid(start, html.indexOf(QLatin1Char('"'), start) - start);
    }
};

TEST_F(Notice, HideWithNoNoticeDoesNothing)
{
    ASSERT_EQ(CInformationDlg::Current(), nullptr);
    // Hiding must not create the window it is meant to hide.
    CInformationDlg::HideInformation();
    EXPECT_EQ(CInformationDlg::Current(), nullptr);
}

TEST_F(Notice, NullWidgetShowsAtTheCornerOfScreenZero)
{
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Saved."), nullptr);
    CInformationDlg* notice = CInformationDlg::Current();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->parentWidget(), nullptr);
    EXPECT_EQ(notice->size(), QSize(200, 150));
    EXPECT_EQ(notice->windowFlags(), Qt::ToolTip | Qt::FramelessWindowHint);
    // A one-pixel gap at the right and at the bottom of the available area.
    EXPECT_EQ(notice->pos(), QPoint(999 - 200, 759 - 150));
    // The countdown that hides the notice starts with showing it.
    EXPECT_TRUE(notice->IsTimerActive());
    EXPECT_EQ(notice->ShownText(), QStringLiteral("Saved."));
}

TEST_F(Notice, SecondNoticeReusesTheWindowFollowsTheWidgetAndRestartsTheCountdown)
{
    QWidget first;
    QWidget second;
    // Puts the second window on the second screen, so the notice has to change screens along with
    // its parent.
    second.move(1100, 100);
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("first"), &first);
    CInformationDlg* notice = CInformationDlg::Current();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->parentWidget(), &first);

    // A child is passed, not a window: the notice must take the child's top-level window as its
    // parent.
    auto* child = new QWidget(&second);
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("second"), child);
    EXPECT_EQ(CInformationDlg::Current(), notice);
    // The first notice was reused, so no second window of the class may exist.
    EXPECT_EQ(CountWindows<CInformationDlg>(), 1);
    EXPECT_EQ(notice->parentWidget(), &second);
    // Giving a widget a new parent can reset its window flags and hide it, so both are checked
    // again after the change.
    EXPECT_EQ(notice->windowFlags(), Qt::ToolTip | Qt::FramelessWindowHint);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->ShownText(), QStringLiteral("second"));
    // 1799 - 200 = 1599 and 599 - 150 = 449. The notice then ends at x 1798 and y 598, one pixel
    // short of the available area's edge.
    EXPECT_EQ(notice->pos(), QPoint(1799 - 200, 599 - 150));
    EXPECT_TRUE(notice->IsTimerActive());
    // The notice goes with its window.
    notice->hide();
}

TEST_F(Notice, ExpiryWaitsWhileThePointerRestsOnTheNotice)
{
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Saved."), nullptr);
    CInformationDlg* notice = CInformationDlg::Current();
    ASSERT_NE(notice, nullptr);
    QCursor::setPos(notice->geometry().center());
    // Some platforms ignore setPos(), and the pointer rule cannot be tested there.
    if (QCursor::pos() != notice->geometry().center())
    {
        GTEST_SKIP() << "this platform cannot place the pointer";
    }
    // Called directly, so that the test does not wait for the countdown.
    notice->OnClose();
    EXPECT_TRUE(notice->isVisible());
    // The timer keeps running, so the notice gets another chance to hide once the pointer has
    // left.
    EXPECT_TRUE(notice->IsTimerActive());

    // Far outside the notice, whose corner is at (799, 609).
    QCursor::setPos(QPoint(5, 5));
    notice->OnClose();
    EXPECT_FALSE(notice->isVisible());
    // Hidden, not deleted: the next notice reuses it.
    EXPECT_EQ(CInformationDlg::Current(), notice);
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("again"), nullptr);
    EXPECT_EQ(CInformationDlg::Current(), notice);
    EXPECT_TRUE(notice->isVisible());
}

TEST_F(Notice, HostileTextIsShownLiterally)
{
    // Holds tags, a link and an entity: shown literally, the entity must stay "&amp;" and not turn
    // into "&".
    const QString hostile = QStringLiteral("<b>cam</b><a href=\"http://127.0.0.1/\">x</a>&amp;");
    CInformationDlg::ShowInformationAtScreenRightBottom(hostile, nullptr, false);
    CInformationDlg* notice = CInformationDlg::Current();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->ShownText(), hostile);
    // The tag must not reach the document as markup; escaped, its "<" is no longer a bare
    // character in the HTML.
    EXPECT_FALSE(notice->ShownHtml().contains(QStringLiteral("<a href")));

    // As a link, the label is escaped and the target is the file's folder.
    const QString path = QStringLiteral("/rec/<b>cam</b>/a&b.jpg");
    CInformationDlg::ShowInformationAtScreenRightBottom(path, nullptr, true);
    EXPECT_EQ(notice->ShownText(), path);
    // The folder is everything before the last slash, so the slash inside "</b>" stays part of its
    // name. toLocalFile() undoes the URL encoding before the comparison.
    EXPECT_EQ(QUrl(Href(notice)).toLocalFile(), QStringLiteral("/rec/<b>cam</b>"));
}

// A plain notice after a file's link is plain: no anchor, no underline left from the link.
TEST_F(Notice, PlainTextAfterALinkIsNotALink)
{
    // The link comes first on purpose: its character format is what could carry over into the
    // plain text set next in the same browser.
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("/rec/cam/clip.mp4"), nullptr, true);
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Synchronize time successful."), nullptr, false);
    CInformationDlg* notice = CInformationDlg::Current();
    ASSERT_NE(notice, nullptr);
    auto* browser = notice->findChild<QTextBrowser*>(QStringLiteral("m_pLabelPath"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(notice->ShownText(), QStringLiteral("Synchronize time successful."));
    // Formats belong to fragments, so each fragment of each block is checked. Anchor and underline
    // are separate properties, and either could remain without the other.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
    {
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            EXPECT_FALSE(it.fragment().charFormat().isAnchor()) << it.fragment().text().toStdString();
            EXPECT_FALSE(it.fragment().charFormat().fontUnderline()) << it.fragment().text().toStdString();
        }
    }
}

// A long path wraps after its separators, never inside a folder's name, and the whole path is the
// tool tip; as a link and as plain text.
TEST_F(Notice, LongPathWrapsAtSeparatorsAndShowsWholeInTheToolTip)
{
    // Each folder fits on a line of the box.
    const QString path = QStringLiteral("/home/operator/Kestrel/LocalRecords/DVR-Lobby-Cam01/20261228/clip-0930.mp4");
    // Both forms go through the same window, the link first.
    for (bool link : {true, false})
    {
        SCOPED_TRACE(link ? "link" : "plain");
        CInformationDlg::ShowInformationAtScreenRightBottom(path, nullptr, link);
        CInformationDlg* notice = CInformationDlg::Current();
        ASSERT_NE(notice, nullptr);
        auto* browser = notice->findChild<QTextBrowser*>(QStringLiteral("m_pLabelPath"));
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(notice->ShownText(), path);
        EXPECT_EQ(browser->toolTip(), path);
        QTextDocument* doc = browser->document();
        // Lays the document out at the visible width now, so the lines can be read without waiting
        // for a paint.
        doc->setTextWidth(browser->viewport()->width());
        const QTextBlock block = doc->begin();
        ASSERT_NE(block.layout(), nullptr);
        // Ensures that the path does wrap; with one line the loop would check nothing.
        ASSERT_GT(block.layout()->lineCount(), 1);
        const QString text = block.text();
        // The last line is skipped because it ends in the file's name and not in a separator.
        for (int i = 0; i + 1 < block.layout()->lineCount(); ++i)
        {
            const QTextLine line = block.layout()->lineAt(i);
            // Invisible break and joiner characters may stand after the slash, so they are removed
            // before the line's end is compared.
            const QString end =
                text.mid(line.textStart(), line.textLength()).remove(QChar(0x200B)).remove(QChar(0x2060));
            EXPECT_TRUE(end.endsWith(QLatin1Char('/'))) << "line " << i << ": " << end.toStdString();
        }
    }
}

TEST_F(Notice, LinkWithoutSlashPointsAtTheWholeText)
{
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("capture.jpg"), nullptr, true);
    CInformationDlg* notice = CInformationDlg::Current();
    ASSERT_NE(notice, nullptr);
    // Without a slash there is no folder part to cut out, so the target is the text itself.
    EXPECT_EQ(QUrl(Href(notice)).toLocalFile(), QStringLiteral("capture.jpg"));
}

TEST_F(Notice, ClickedLinkOpensOnlyAnExistingLocalFolder)
{
    CUrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("x"), nullptr, true);
    CInformationDlg* notice = CInformationDlg::Current();
    ASSERT_NE(notice, nullptr);
    const QString folder = Folder(QStringLiteral("captures"));

    // Three targets that must be refused: one that is not a local file, a folder that does not
    // exist, and a path to a program instead of a folder.
    notice->OnAnchorClicked(QUrl(QStringLiteral("http://127.0.0.1/")));
    notice->OnAnchorClicked(QUrl::fromLocalFile(folder + QStringLiteral("/missing")));
    notice->OnAnchorClicked(QUrl(QStringLiteral("file:///bin/sh")));
    EXPECT_TRUE(recorder.m_urls.isEmpty());

    // The picture itself is never created. Its folder exists, and the folder is what the link
    // opens.
    CInformationDlg::ShowInformationAtScreenRightBottom(folder + QStringLiteral("/a.jpg"), nullptr, true);
    notice->OnAnchorClicked(QUrl(Href(notice)));
    ASSERT_EQ(recorder.m_urls.size(), 1);
    EXPECT_EQ(recorder.m_urls[0], QUrl::fromLocalFile(folder));
}

TEST_F(Notice, SnapshotNoticeForAMissingFileShowsThePlaceholder)
{
    QWidget owner;
    QStringList opened;
    QWidget* openedParent = nullptr;
    // The opener stores its arguments in locals so they can be checked after the double click.
    // TearDown removes it once the test is over.
    CSnapshotInfoWnd::SetViewerOpener([&](QWidget* parent, const QString& file) {
        openedParent = parent;
        opened << file;
    });
    const QString missing = Folder(QStringLiteral("snap")) + QStringLiteral("/none.jpg");
    CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(missing, &owner);
    CSnapshotInfoWnd* notice = CSnapshotInfoWnd::Current();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetFilePath(), missing);
    auto* picture = notice->findChild<QLabel*>(QStringLiteral("m_pLabelPic"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->isHidden());
    // Compared as images, since QPixmap has no equality comparison.
    EXPECT_EQ(picture->pixmap().toImage(), QPixmap(QStringLiteral(":/images/Import/importStream.png")).toImage());
    // The link leads to the folder even though the file is missing.
    EXPECT_EQ(QUrl(Href(notice)).toLocalFile(), Folder(QStringLiteral("snap")));
    // The label is the path elided to the browser's width.
    EXPECT_TRUE(notice->ShownText().endsWith(QStringLiteral("…")) || notice->ShownText() == missing);

    // Plain and snapshot notices are separate windows.
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("plain"), &owner);
    EXPECT_NE(static_cast<CInformationDlg*>(notice), CInformationDlg::Current());

    // The event is built by hand and sent straight to the notice, so neither the pointer's place
    // nor the window system matters. sendEvent() returns after the handling, and the results can
    // be checked at once.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), notice->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(notice, &doubleClick);
    EXPECT_EQ(opened, QStringList{missing});
    // The viewer gets the widget the notice was shown for, not the notice, which is hidden by
    // then.
    EXPECT_EQ(openedParent, &owner);
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(Notice, SnapshotNoticeShowsTheCapturedPicture)
{
    const QString file = Folder(QStringLiteral("snap")) + QStringLiteral("/shot.png");
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(file));
    CSnapshotInfoWnd::ShowInformationAtScreenRightBottom(file, nullptr);
    CSnapshotInfoWnd* notice = CSnapshotInfoWnd::Current();
    ASSERT_NE(notice, nullptr);
    auto* picture = notice->findChild<QLabel*>(QStringLiteral("m_pLabelPic"));
    // The pixmap keeps the file's 16 x 12 pixels; fitting it to the label is left to the label's
    // scaling, checked next.
    EXPECT_EQ(picture->pixmap().size(), QSize(16, 12));
    EXPECT_TRUE(picture->hasScaledContents());
    // Without a viewer a double click only hides the notice.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), notice->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(notice, &doubleClick);
    EXPECT_FALSE(notice->isVisible());
}

// Thai has no spaces between words: its notices wrap where the text layout's dictionary finds a word
// boundary, and that dictionary splits "ค้นหา" (search) in two. The notices that say it keep it whole
// at every font size.
TEST_F(Notice, ThaiNoticesKeepTheirWordsWholeAtLineEnds)
{
    // Thai word boundaries come from a dictionary library the toolkit loads when the system has it.
    QTextBoundaryFinder dictionary(QTextBoundaryFinder::Line, QStringLiteral("ไฟล์บันทึก"));
    dictionary.setPosition(4);
    if (!dictionary.isAtBoundary())
    {
        GTEST_SKIP() << "the toolkit finds no Thai word boundaries here (no Thai dictionary library)";
    }
    QTranslator thai;
    // The catalogue is loaded but not installed in the application: the texts are fetched from it
    // directly, and the rest of the interface keeps its language.
    ASSERT_TRUE(thai.load(QStringLiteral("Kestrel_th.qm"), QStringLiteral(KESTREL_TRANSLATIONS_DIR)));
    // Context and source text together are the key into the catalogue. A changed source text gives
    // an empty translation, which the assertion in the loop reports.
    const struct
    {
        const char* context;
        const char* source;
    } notices[] = {
        {"CPlayBackWidget", "Please select a camera to search."},
        {"CPlaybackWnd", "Draw the search area first."},
        {"CPlaybackSearchThread", "Failed to find file camera(s) are:"},
        {"QObject", "Only support the Remote Recording Files query within one day period."},
        {"CDisplayPicture", "Only support the snapshot query within one month period."},
        {"CLocalLogWidget", "Only support the log query within one month period."},
    };
    const QString word = QStringLiteral("ค้นหา");
    // Drops the zero-width space, which allows a break, and the word joiner, which forbids one.
    // The parameter is a copy because remove() edits in place.
    const auto visible = [](QString text) { return text.remove(QChar(0x200B)).remove(QChar(0x2060)); };
    for (const auto& entry : notices)
    {
        SCOPED_TRACE(entry.source);
        const QString text = thai.translate(entry.context, entry.source);
        ASSERT_FALSE(text.isEmpty()) << "the Thai catalogue lacks the text";
        CInformationDlg::ShowInformationAtScreenRightBottom(text, nullptr);
        CInformationDlg* notice = CInformationDlg::Current();
        ASSERT_NE(notice, nullptr);
        auto* browser = notice->findChild<QTextBrowser*>(QStringLiteral("m_pLabelPath"));
        ASSERT_NE(browser, nullptr);
        // Each size moves the line ends to other places in the text, so a word that can be split
        // is likely to meet one of them.
        for (int pixels = 10; pixels <= 24; ++pixels)
        {
            QFont font = browser->font();
            font.setPixelSize(pixels);
            browser->setFont(font);
            QTextDocument* doc = browser->document();
            // The new font changes the line breaks, so the document is laid out again for each
            // size.
            doc->setTextWidth(browser->viewport()->width());
            const QTextBlock block = doc->begin();
            ASSERT_NE(block.layout(), nullptr);
            const QString shown = visible(block.text());
            for (int i = 0; i + 1 < block.layout()->lineCount(); ++i)
            {
                const QTextLine line = block.layout()->lineAt(i);
                // The line's end counted in visible characters, so that it can be compared with
                // positions found in shown.
                const int cut = int(visible(block.text().left(line.textStart() + line.textLength())).size());
                for (int at = int(shown.indexOf(word)); at >= 0; at = int(shown.indexOf(word, at + 1)))
                {
                    // The word is five units long. Found at 10, it is split by a cut at 11 to 14,
                    // while 10 and 15 fall just before and just after it.
                    EXPECT_FALSE(at < cut && cut < at + word.size())
                        << pixels << " px: line " << i << " ends in \"" << shown.left(cut).toStdString() << "\"";
                }
            }
        }
    }
}

TEST_F(Notice, NoticeGoesWithItsWindow)
{
    auto* owner = new QWidget;
    CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("x"), owner);
    ASSERT_NE(CInformationDlg::Current(), nullptr);
    delete owner;
    // The notice is a child of the window and is deleted with it; Current() must not keep the old
    // address.
    EXPECT_EQ(CInformationDlg::Current(), nullptr);
    // With the notice already gone, hiding has to find nothing to do.
    CInformationDlg::HideInformation();
}
}  // namespace

#include "NoticeTest.moc"

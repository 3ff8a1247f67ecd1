// Volume pop-up, photo strip, editable option selectors and the icon list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionViewItem>
#include <QtTest/QTest>

#include "LineEdit.h"
#include "ListWidget.h"
#include "PagesTestSupport.h"
#include "PhotoBrowser.h"
#include "RadioEditComb.h"
#include "SoundControler.h"
#include "UiHelper.h"
#include "VolumeButton.h"

namespace PagesTest {
namespace {
// Delivers a mouse event straight to the widget, without hit testing or the event queue, so the
// handler has run when the call returns, even on a hidden widget. The position is widget-local and
// the global one is derived from it. The fourth argument is the button that changed, the fifth
// those held afterwards: a left press passes LeftButton twice, its release LeftButton and
// NoButton.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Sends a press without a release and without text, which is enough for handlers that look at the
// key code. Keyboard focus is not needed, because the event does not pass through the window
// system.
void SendKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

class VolumeTest : public testing::Test
{
protected:
    // The geometry source is set through a free function and outlives the widgets, so it is reset
    // here. Without this, the 800x600 screen of one test would still apply in the next. TearDown
    // also runs when an ASSERT has ended the test early.
    void TearDown() override { qKestrel::SetScreenGeometrySource({}); }
};

TEST_F(VolumeTest, OwnerValuesDoNotEchoAndTheSliderDoes)
{
    CVolumeButton button;
    QSignalSpy volume(&button, &CVolumeButton::SignalVolumeValueChanged);
    QSignalSpy voice(&button, &CVolumeButton::SignalVoiceOpened);
    // A value set by the owner is stored without a signal, while moving the slider reports the new
    // value exactly once. An owner that answers the signal with SetVolumeValue therefore starts no
    // loop.
    button.SetVolumeValue(1000);
    EXPECT_EQ(button.GetVolumeValue(), 1000);
    EXPECT_EQ(volume.count(), 0);
    button.VolumeWidget()->VolumeSlider()->setValue(2000);
    ASSERT_EQ(volume.count(), 1);
    EXPECT_EQ(volume.at(0).at(0).toInt(), 2000);

    EXPECT_FALSE(button.VolumeWidget()->VolumeSlider()->isEnabled());
    // The click is a request: the signal carries the wanted state, true, but VoiceIsOpened stays
    // false until the owner confirms with SetVoiceOpened. That confirmation is also what enables
    // the slider. The next click then asks for false.
    button.VolumeWidget()->SoundButton()->click();
    ASSERT_EQ(voice.count(), 1);
    EXPECT_TRUE(voice.at(0).at(0).toBool());
    EXPECT_FALSE(button.VoiceIsOpened());
    button.SetVoiceOpened(true);
    EXPECT_TRUE(button.VolumeWidget()->VolumeSlider()->isEnabled());
    button.VolumeWidget()->SoundButton()->click();
    EXPECT_FALSE(voice.at(1).at(0).toBool());
    EXPECT_EQ(button.VolumeWidget()->VolumeSlider()->maximum(), 65535);
    // The placement arithmetic in the next test rests on this size of 27x128.
    EXPECT_EQ(button.VolumeWidget()->size(), QSize(27, 128));
}

TEST_F(VolumeTest, PopupOpensAboveWithTheSharedVolumeAndStaysOnScreen)
{
    // Replaces the real screen by one of 800x600, so the last usable pixels are x 799 and y 599
    // whatever machine runs the test.
    qKestrel::SetScreenGeometrySource([]() {
        return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)}};
    });
    QWidget window;
    window.setGeometry(0, 0, 800, 600);
    auto* button = new CVolumeButton(&window);
    button->setGeometry(300, 300, 30, 30);
    window.show();
    button->VolumeWidget()->winId();  // the pop-up's native window (and its frame) exists before it moves
    QSignalSpy volume(button, &CVolumeButton::SignalVolumeValueChanged);
    SendMouse(button, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    CVolumeWidget* popup = button->VolumeWidget();
    ASSERT_TRUE(popup->isVisible());
    // On opening, the pop-up takes over the volume held by the sound controller singleton. This
    // counts as an owner's change, so the spy stays at zero.
    EXPECT_EQ(popup->GetVolumeValue(), Kestrel::CSingleton<Kestrel::CSoundControler>::Instance()->GetVolume());
    EXPECT_EQ(volume.count(), 0);
    const QPoint origin = button->mapToGlobal(QPoint(0, 0));
    // The pop-up is centred over the button and its lower end touches the button's top. With
    // integer division (30 - 27) / 2 is 1, so it starts one pixel right of the button and 128
    // above it.
    EXPECT_EQ(popup->pos(), QPoint(origin.x() + (30 - 27) / 2, origin.y() - 128));
    popup->hide();

    // At the right edge the pop-up is pulled left, near the top it is pushed down and then up.
    button->setGeometry(790, 10, 10, 10);
    SendMouse(button, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    const QPoint placed = popup->pos();
    // Centred over the 10 pixel wide button at 790, a pop-up 27 wide would start near 782 and run
    // past 800, so it is moved left to 772.
    EXPECT_EQ(placed.x(), 799 - 27);
    // The vertical position is checked as a bound: the lower end may not pass the last screen row.
    EXPECT_LE(placed.y() + 128, 599);
    popup->hide();

    button->hide();
    // The press reaches the hidden button because it is sent directly, and the pop-up opens all
    // the same.
    SendMouse(button, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(popup->isVisible());
    // Qt sends a hide event when a visible widget becomes hidden. The button must be shown again
    // first, or the second hide() would change nothing and the pop-up would stay open.
    button->show();
    button->hide();
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(VolumeTest, ClickOnTheButtonClosesThePopupWithoutReplay)
{
    QWidget window;
    window.resize(400, 400);
    auto* button = new CVolumeButton(&window);
    button->setGeometry(200, 200, 30, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CVolumeWidget* popup = button->VolumeWidget();
    SendMouse(button, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible());
    // The pop-up lies above the button, so this point is outside its rectangle. Qt hands presses
    // outside an open pop-up to the pop-up itself, which is why the press is sent there in pop-up
    // coordinates.
    const QPoint onButton = popup->mapFromGlobal(button->mapToGlobal(QPoint(10, 10)));
    SendMouse(popup, QEvent::MouseButtonPress, onButton, Qt::LeftButton, Qt::LeftButton);
    // With this attribute Qt does not send the closing press again to the widget below. That
    // widget is the button, and a replayed press would open the pop-up at once.
    EXPECT_TRUE(popup->testAttribute(Qt::WA_NoMouseReplay));
    EXPECT_TRUE(Settle([popup]() { return !popup->isVisible(); }));
}

TEST(PhotoBrowserTest, ScrollLimitsFollowTheLayout)
{
    CPhotoBrowser strip;
    QPixmap photo(100, 80);
    photo.fill(Qt::green);
    for (int i = 0; i < 3; ++i)
    {
        strip.AddPhoto(photo);
    }
    // Three thumbnails at 59 pixels each, which is 56 for the picture and 3 for the gap.
    EXPECT_EQ(strip.StripWidth(), 177);
    strip.resize(200, 43);
    strip.show();
    // The strip leaves 27 pixels free at both ends, so at width 200 there is room for 146 and 177
    // - 146 = 31 pixels are hidden.
    ASSERT_TRUE(Settle([&strip]() { return strip.HiddenRight() == 31; }));
    strip.MoveRight();
    EXPECT_EQ(strip.HiddenLeft(), 31);
    EXPECT_EQ(strip.HiddenRight(), 0);
    // With nothing hidden on the right, a further step must leave the position alone.
    strip.MoveRight();
    EXPECT_EQ(strip.HiddenLeft(), 31);

    // Widening uncovers the right first (nothing hidden there now), then the left.
    strip.resize(220, 43);
    ASSERT_TRUE(Settle([&strip]() { return strip.width() == 220; }));
    // At width 220 there is room for 166, so 11 pixels stay hidden in total. The right side was
    // already at 0, so the left one drops from 31 to 11.
    EXPECT_EQ(strip.HiddenLeft(), 11);
    strip.MoveLeft();
    EXPECT_EQ(strip.HiddenLeft(), 0);
    EXPECT_EQ(strip.HiddenRight(), 11);
    strip.resize(225, 43);
    ASSERT_TRUE(Settle([&strip]() { return strip.width() == 225; }));
    // Now the hidden part lies on the right: room for 171 leaves 6 there, and the left stays at 0.
    EXPECT_EQ(strip.HiddenRight(), 6);
    EXPECT_EQ(strip.HiddenLeft(), 0);
}

TEST(PhotoBrowserTest, PressFramesTheThumbnailUnderThePointer)
{
    CPhotoBrowser strip;
    QPixmap photo(56, 40);
    photo.fill(Qt::blue);
    strip.AddPhoto(photo);
    strip.AddPhoto(photo);
    strip.resize(300, 43);
    strip.show();
    // The checks below read pixels from the buffer, which has to be drawn first.
    ASSERT_TRUE(Settle([&strip]() { return !strip.Buffer().isNull(); }));
    const QColor yellow(Qt::yellow);
    // The second thumbnail starts at 27 + 59.
    SendMouse(&strip, QEvent::MouseButtonPress, QPoint(27 + 59 + 10, 20), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(strip.Caption()->isVisible());
    QImage image = strip.Buffer().toImage();
    // Column 86 is the first one of the second thumbnail, so it belongs to the frame. Column 27 is
    // the same spot on the first thumbnail and must stay unframed.
    EXPECT_EQ(QColor(image.pixel(27 + 59, 20)), yellow);
    EXPECT_NE(QColor(image.pixel(27, 20)), yellow);
    const QPoint captionAt = strip.Caption()->pos();
    SendMouse(&strip, QEvent::MouseButtonRelease, QPoint(27 + 59 + 10, 20), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(strip.Caption()->isVisible());

    // In the gap between two thumbnails nothing is framed and the caption stays where it was.
    SendMouse(&strip, QEvent::MouseButtonPress, QPoint(27 + 57, 20), Qt::LeftButton, Qt::LeftButton);
    // toImage() gives a snapshot, so it has to be taken again after the press. The first thumbnail
    // covers columns 27 to 82 and the second starts at 86, which puts the press at 84 into the
    // gap.
    image = strip.Buffer().toImage();
    EXPECT_NE(QColor(image.pixel(27 + 59, 20)), yellow);
    EXPECT_NE(QColor(image.pixel(27, 20)), yellow);
    EXPECT_EQ(strip.Caption()->pos(), captionAt);
    SendMouse(&strip, QEvent::MouseButtonRelease, QPoint(27 + 57, 20), Qt::LeftButton, Qt::NoButton);
}

TEST(RadioEditCombTest, OptionsTextsAndSelection)
{
    CRadioEditComb option;
    option.SetShowOption(CRadioEditComb::SHOW_RADIO);
    // The style sheet serves as a marker: choosing the option that is already set must not
    // overwrite it.
    option.setStyleSheet("QFrame{}");
    option.SetShowOption(CRadioEditComb::SHOW_RADIO);
    EXPECT_EQ(option.styleSheet(), "QFrame{}");
    option.SetShowOption(CRadioEditComb::SHOW_EDIT);
    // The option itself is not shown in this test, so isVisible() would be false for both
    // children. isHidden() tells which one was hidden explicitly.
    EXPECT_TRUE(option.RadioButton()->isHidden());
    EXPECT_FALSE(option.LineEdit()->isHidden());

    const QString name = "A very long template name that does not fit";
    option.SetText(name);
    EXPECT_EQ(option.GetText(), name);
    EXPECT_EQ(option.LineEdit()->text(), name);
    EXPECT_EQ(option.Label()->text(), name);
    // The radio button shows a shortened text ending in an ellipsis and keeps the full one in its
    // tool tip. GetText must therefore not be answered from the radio button's caption.
    EXPECT_TRUE(option.RadioButton()->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(option.RadioButton()->toolTip(), name);

    option.SetId(4);
    QSignalSpy selected(&option, &CRadioEditComb::SignalSelected);
    option.RadioButton()->click();
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 4);
    option.SetSelected(true, true);
    EXPECT_EQ(option.styleSheet(), "QFrame{background-color: rgb(127, 127, 127);}");
    option.SetSelected(false, false);
    EXPECT_FALSE(option.RadioButton()->isChecked());
}

TEST(RadioEditCombTest, EscapeRestoresTheTextAndKeepsTheSignals)
{
    CRadioEditComb option("stored");
    option.SetText("stored");
    option.SetShowOption(CRadioEditComb::SHOW_EDIT);
    option.LineEdit()->setText("edited");
    EXPECT_EQ(option.GetText(), "edited");  // accepted text reaches the option at once
    option.SetText("stored");
    // Blocking the signals lets the line edit differ from the option's text, as if the input had
    // not been accepted yet. The option still holds "stored", which is what Escape brings back.
    option.LineEdit()->blockSignals(true);
    option.LineEdit()->setText("typed");
    option.LineEdit()->blockSignals(false);
    SendKey(option.LineEdit(), Qt::Key_Escape);
    EXPECT_EQ(option.LineEdit()->text(), "stored");
    // Restoring must not leave the line edit blocked, or later edits would no longer reach the
    // option, as the next two lines confirm.
    EXPECT_FALSE(option.LineEdit()->signalsBlocked());
    option.LineEdit()->setText("after escape");
    EXPECT_EQ(option.GetText(), "after escape");

    option.LineEdit()->blockSignals(true);
    option.LineEdit()->setText("by return");
    option.LineEdit()->blockSignals(false);
    // The blocked change was not reported, so the option can only learn "by return" from the
    // Return key itself.
    SendKey(option.LineEdit(), Qt::Key_Return);
    EXPECT_EQ(option.GetText(), "by return");
}

TEST(RadioButtonTest, DoubleClickEditsOnlyWhenEditable)
{
    CRadioButton radio("old");
    radio.resize(120, 24);
    radio.show();
    QSignalSpy changed(&radio, &CRadioButton::SignalTextChanged);
    SendMouse(&radio, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    // The editor is created by the first double click on an editable button. Afterwards it is
    // hidden rather than deleted, so the pointer stays usable after Escape.
    EXPECT_EQ(radio.Editor(), nullptr);
    radio.SetEditable(true);
    SendMouse(&radio, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    ASSERT_NE(radio.Editor(), nullptr);
    EXPECT_EQ(radio.Editor()->text(), "old");
    EXPECT_EQ(radio.Editor()->selectedText(), "old");
    SendKey(radio.Editor(), Qt::Key_Escape);
    EXPECT_TRUE(radio.Editor()->isHidden());
    EXPECT_EQ(radio.text(), "old");

    radio.OnSetText("new");
    // Setting the same caption again is no change, so the count stays at one.
    radio.OnSetText("new");
    EXPECT_EQ(radio.text(), "new");
    EXPECT_EQ(changed.count(), 1);
    radio.Init();
    EXPECT_FALSE(radio.IsEditable());
}

TEST(RadioButtonTest, ReturnCommitsTheEditedCaption)
{
    CRadioButton radio("old");
    radio.resize(120, 24);
    radio.SetEditable(true);
    radio.show();
    radio.activateWindow();
    // Focus goes to a widget in the active window, so without this wait the editor might not get
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&radio));
    QSignalSpy changed(&radio, &CRadioButton::SignalTextChanged);
    SendMouse(&radio, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    ASSERT_NE(radio.Editor(), nullptr);
    ASSERT_TRUE(Settle([&radio] { return radio.Editor()->hasFocus(); }));
    // The double click selects the whole old caption, so typing replaces it and the result is
    // "renamed" and not "oldrenamed".
    QTest::keyClicks(radio.Editor(), "renamed");
    SendKey(radio.Editor(), Qt::Key_Return);
    EXPECT_TRUE(radio.Editor()->isHidden());
    EXPECT_EQ(radio.text(), "renamed");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), "renamed");
}

TEST(ListWidgetTest, NoKeyboardLeftButtonOnlyAndLeaveSignal)
{
    CListWidget list;
    for (const char* text : {"one", "two", "three"})
    {
        list.addItem(text);
    }
    list.resize(200, 200);
    list.show();
    list.setCurrentRow(0);
    // In a plain QListWidget the Down key would move the current row to 1.
    SendKey(&list, Qt::Key_Down);
    SendKey(&list, Qt::Key_T);
    EXPECT_EQ(list.currentRow(), 0);

    QSignalSpy clicked(&list, &QListWidget::itemClicked);
    const QPoint second = list.visualItemRect(list.item(1)).center();
    // Item rectangles are in viewport coordinates and item views take their mouse events there,
    // hence the viewport as receiver. The right button still makes row 1 current but does not
    // count as a click.
    SendMouse(list.viewport(), QEvent::MouseButtonPress, second, Qt::RightButton, Qt::RightButton);
    SendMouse(list.viewport(), QEvent::MouseButtonRelease, second, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(clicked.count(), 0);
    SendMouse(list.viewport(), QEvent::MouseButtonPress, second, Qt::LeftButton, Qt::LeftButton);
    SendMouse(list.viewport(), QEvent::MouseButtonRelease, second, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicked.count(), 1);

    QSignalSpy left(&list, &CListWidget::LeaveWidget);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(list.viewport(), &leave);
    EXPECT_EQ(left.count(), 1);
}

TEST(ListWidgetTest, HoverFillsOnlyTheIconArea)
{
    CListWidgetStyle style;
    QImage image(100, 60, QImage::Format_ARGB32);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 100, 60);
    option.features = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay;
    option.decorationSize = QSize(32, 32);
    option.decorationPosition = QStyleOptionViewItem::Top;
    option.text = "Item";
    option.backgroundBrush = QBrush(Qt::red);
    // The style is asked for the icon's place, so the check does not depend on its layout numbers.
    const QRect icon = style.subElementRect(QStyle::SE_ItemViewItemDecoration, &option, nullptr);
    ASSERT_FALSE(icon.isEmpty());

    struct Row
    {
        const char* name;
        QStyle::State state;
        QBrush brush;
        bool filled;
    };
    // The icon area is filled when the item is hovered or selected and has a background brush.
    // Lacking either, it keeps the white of the image.
    const Row rows[] = {
        {"hovered", QStyle::State_MouseOver, QBrush(Qt::red), true},
        {"selected", QStyle::State_Selected, QBrush(Qt::red), true},
        {"plain", QStyle::State_None, QBrush(Qt::red), false},
        {"hovered_without_brush", QStyle::State_MouseOver, QBrush(), false},
    };
    for (const Row& row : rows)
    {
        image.fill(Qt::white);
        option.state = row.state;
        option.backgroundBrush = row.brush;
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, nullptr);
        painter.end();
        EXPECT_EQ(QColor(image.pixel(icon.center())) == QColor(Qt::red), row.filled) << row.name;
        // Probes a column just beside the icon, near the bottom at row 58. If the icon reaches the
        // image's right border, the column on its left is taken instead, so the pixel stays inside
        // the 100 pixels.
        EXPECT_EQ(QColor(image.pixel(icon.right() + 1 < 100 ? icon.right() + 1 : icon.left() - 1, 58)),
                  QColor(Qt::white))
            << row.name;
    }
}
}  // namespace
}  // namespace PagesTest

// Stage 14: the alarm panel.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

#include "AlarmEvent.h"
#include "AlarmMgr.h"
#include "AlarmModel.h"
#include "AlarmPreview.h"
#include "AllPagesWalk.h"
#include "BaseProcess.h"
#include "DeviceMgr.h"
#include "DeviceSetalarm.h"
#include "Singleton.h"
#include "TableView.h"
#include "VideoSurface.h"
#include "WindowTitle.h"

namespace KestrelE2E::AllPages {
namespace {
// Builds the steps that raise motion alarms in the emulator and follow them through the panel:
// listed, previewed, given a notation, then withheld while the DVR is disarmed. AddAlarmPanelStage
// adds the steps before the walk runs, so what their lambdas share lives in shared pointers (the
// row details, the armed-session counter) or in the context, which has to outlive the walk.
// Widgets and rows are looked up afresh in conditions and actions, and a condition proves that a
// lookup succeeds before the action uses it. Order matters: both arming rounds need the dialog
// that the action just before them opens.
const QString kMotionStart = QStringLiteral("Motion Detection Alarm Start");
const QString kNotation = QStringLiteral("checked by the walk");
// In milliseconds: a call to CArmedSessions::Now sooner than this after the last request gets the
// remembered count.
constexpr int kStatusPollMs = 200;

CAlarmEvent* Panel()
{
    // Null until the main window and its panel exist. Helpers that use Panel() without a check
    // rely on the stage's first step, which waits for it.
    return MainWindow() != nullptr ? MainWindow()->findChild<CAlarmEvent*>() : nullptr;
}

CTableView* AlarmView()
{
    return Panel()->Form().pAlarmView;
}

// Row 0 of the proxy is the top row as sorted, which need not be row 0 of the source model. With
// no panel or an empty list the index is invalid and its data is an empty QVariant, so comparisons
// with expected text simply fail.
QModelIndex TopCell(int column)
{
    return Panel() != nullptr ? Panel()->GetAlarmProxy()->index(0, column) : QModelIndex();
}

// The newest alarm's start row with that detail (the alarm's stop row may come above it): its
// cell in the sorted list, invalid when none is listed.
QModelIndex StartCell(const QString& detail, int column)
{
    const CAlarmModel* model = Panel()->GetAlarmModel();
    int newest = -1;
    unsigned number = 0;
    // Goes through the source model, so the result does not depend on the sorting. The test for
    // newest < 0 accepts the first match whatever its number; after that only a higher number
    // wins. With matching start rows numbered 4, 9 and 7, the row numbered 9 is kept.
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const QModelIndex keys = model->index(row, CAlarmModel::COL_PREVIEW);
        if (model->index(row, CAlarmModel::COL_DETAIL).data().toString() == detail &&
            keys.data(CAlarmModel::kStartRole).toBool() &&
            (newest < 0 || keys.data(CAlarmModel::kNumberRole).toUInt() > number))
        {
            newest = row;
            number = keys.data(CAlarmModel::kNumberRole).toUInt();
        }
    }
    // Callers get a proxy index, the kind the list view needs for scrolling and clicking; a source
    // index would belong to the wrong model.
    return newest < 0 ? QModelIndex() : Panel()->GetAlarmProxy()->mapFromSource(model->index(newest, column));
}

// The top row of the alarm list belongs to the newest motion alarm with that detail.
bool MotionOnTop(const QString& detail)
{
    const QModelIndex start = StartCell(detail, CAlarmModel::COL_PREVIEW);
    // The top row may be the alarm's start or stop row, so its text is only compared by prefix and
    // the alarm number ties it to the start row. If the start row is number 9 and a stop row
    // numbered 9 lies above it, this holds; a top row numbered 10 fails. The last comparison is
    // needed because StartCell picks by detail and not by the kind of alarm.
    return start.isValid() && TopCell(CAlarmModel::COL_DETAIL).data().toString() == detail &&
           TopCell(CAlarmModel::COL_CONTENT).data().toString().startsWith(QLatin1String("Motion Detection Alarm")) &&
           TopCell(CAlarmModel::COL_PREVIEW).data(CAlarmModel::kNumberRole) == start.data(CAlarmModel::kNumberRole) &&
           start.siblingAtColumn(CAlarmModel::COL_CONTENT).data().toString() == kMotionStart;
}

// The open editor of a cell of the alarm list; null when none is open.
QLineEdit* CellEditor()
{
    // Item views parent their cell editors to the viewport. A closed editor can remain a child
    // until its deferred deletion, hence the visibility test.
    for (QLineEdit* editor : AlarmView()->viewport()->findChildren<QLineEdit*>())
    {
        if (editor->isVisible())
        {
            return editor;
        }
    }
    return nullptr;
}

// Start rows of the alarm list with that detail.
int StartRows(const QString& detail)
{
    const CAlarmModel* model = Panel()->GetAlarmModel();
    int rows = 0;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        // Counts start rows only, so an alarm that has both a start and a stop row counts once.
        rows += model->index(row, CAlarmModel::COL_DETAIL).data().toString() == detail &&
                        model->index(row, CAlarmModel::COL_PREVIEW).data(CAlarmModel::kStartRole).toBool()
                    ? 1
                    : 0;
    }
    return rows;
}

void ClickCell(const QModelIndex& index)
{
    // Scrolling comes first because visualRect is in viewport coordinates and a row out of sight
    // has no point there to click. The click goes to the viewport, which is the widget that takes
    // an item view's mouse events.
    AlarmView()->scrollTo(index);
    QTest::mouseClick(AlarmView()->viewport(), Qt::LeftButton, Qt::NoModifier, AlarmView()->visualRect(index).center());
}

// A hidden preview counts as none, so the same call serves to wait for the preview to open and to
// close.
CAlarmPreview* Preview()
{
    auto* preview = Panel() != nullptr ? qobject_cast<CAlarmPreview*>(Panel()->GetPreview()) : nullptr;
    return preview != nullptr && preview->isVisible() ? preview : nullptr;
}

int StoredNotations(const QString& detail)
{
    // Stays -1 when the query yields no row, so a query without a result cannot be taken for a
    // count of zero.
    int count = -1;
    Kestrel::CBaseProcess::Query("SELECT COUNT(*) FROM TLog_Alarm WHERE Details = ? AND Comment = ?",
                                 {detail.toStdString(), kNotation.toStdString()},
                                 [&](const Kestrel::CSQLite3Recordset& rs) { count = rs.GetInt(0); });
    return count;
}

Kestrel::CHandle<Kestrel::CDevice> Device(const QString& name)
{
    return Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->FindDevice(name.toStdString());
}

bool OnGuard(const QString& name)
{
    const Kestrel::CHandle<Kestrel::CDevice> device = Device(name);
    // A device that is not found counts as off guard.
    return !device.IsEmpty() && Kestrel::CSingleton<Kestrel::CAlarmMgr>::Instance()->IsOnGuard(device);
}

// The arming dialog's row of the device; null when it lists none.
QStandardItem* ArmingRow(const QString& name)
{
    auto* dialog = ActiveModal<CDeviceSetalarm>();
    if (dialog == nullptr)
    {
        return nullptr;
    }
    const QStandardItemModel* model = dialog->GetDVRModel();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        // The name has to match the whole text of the first column.
        if (model->item(row, 0)->text() == name)
        {
            return model->item(row, 0);
        }
    }
    return nullptr;
}

// The user ticks or clears the device's box: its row clicked, then Space.
void ToggleArmingRow(const QString& name)
{
    // Call it only once ArmingRow has found the row: neither the dialog nor the row is checked
    // here. The item's own index is handed to the view, so the view has to show this model
    // directly, with no proxy between.
    CTableView* view = ActiveModal<CDeviceSetalarm>()->GetDVRView();
    const QModelIndex index = ArmingRow(name)->index();
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    // The click made the row current, and Space acts on the current cell. Keys go to the view
    // itself, unlike the mouse click.
    QTest::keyClick(view, Qt::Key_Space);
}

// A number the emulator's reply names ("delivered=1"); -1 when it names none.
int ReplyNumber(const QString& reply, const QString& key)
{
    // The word boundary keeps a key from matching the tail of a longer word: for "armed", the text
    // "disarmed=3 armed=1" gives 1. The key is escaped so that it is matched literally.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("\\b%1=(\\d+)").arg(QRegularExpression::escape(key))).match(reply);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The emulator's count of the device's armed sessions, asked at most every kStatusPollMs.
class CArmedSessions
{
public:
    CArmedSessions(Context& context) : m_context(context) {}
    int Now(const QString& device)
    {
        // The clock is invalid until the first request, so the first call always asks the
        // emulator. A remembered count can only delay a step: a 0 left from disarming does not
        // satisfy the wait for armed sessions.
        if (m_clock.isValid() && m_clock.elapsed() < kStatusPollMs)
        {
            return m_last;
        }
        m_clock.start();
        QString reply;
        QString error;
        if (!CtlReply(m_context.client.Emulator().ControlPort(), {QStringLiteral("status"), device}, &reply, &error))
        {
            m_context.walk.Fail(error);
            // With -1 neither "above zero" nor "equal to zero" holds, so a failed request never
            // passes for an armed or a disarmed device.
            return m_last = -1;
        }
        return m_last = ReplyNumber(reply, QStringLiteral("armed"));
    }

private:
    Context& m_context;
    QElapsedTimer m_clock;
    int m_last = -1;
};

// Raises the device's motion alarm on the channel; fails the walk unless the emulator delivered
// it to that many armed sessions (any number above zero when delivered is -1).
void RaiseMotion(Context& context, const QString& device, int channel, int delivered)
{
    QString reply;
    QString error;
    if (!CtlReply(context.client.Emulator().ControlPort(),
                  {QStringLiteral("alarm"), device, QStringLiteral("motion"), QString::number(channel)}, &reply,
                  &error))
    {
        context.walk.Fail(error);
        return;
    }
    const int sent = ReplyNumber(reply, QStringLiteral("delivered"));
    // With delivered -1, a count of 2 passes and 0 fails; with delivered 0, only 0 passes. A reply
    // without the count reads as -1 and fails in both cases.
    if (delivered < 0 ? sent <= 0 : sent != delivered)
    {
        context.walk.Fail(
            QStringLiteral("the emulator's alarm of %1 went to the wrong sessions: %2").arg(device, reply));
    }
}

// Tools, Device Setalarm: the device's box changed to armed or not and confirmed; the client and
// the emulator agree on it.
void AddArmingSteps(Context& context, bool arm, const std::shared_ptr<CArmedSessions>& sessions,
                    const std::function<void()>& then, const QString& shot)
{
    const QString dvr = context.dvr;
    const Qt::CheckState before = arm ? Qt::Unchecked : Qt::Checked;
    const Qt::CheckState after = arm ? Qt::Checked : Qt::Unchecked;
    const QString what = arm ? QStringLiteral("armed") : QStringLiteral("disarmed");
    // Waiting for the opposite state first matters because Space toggles the box: were it already
    // in the wanted state, the toggle would undo it.
    context.walk.Add({QStringLiteral("Device Setalarm with the DVR not yet %1").arg(what),
                      [dvr, before] { return ArmingRow(dvr) != nullptr && ArmingRow(dvr)->checkState() == before; },
                      [dvr] { ToggleArmingRow(dvr); },
                      QString(),
                      {"CDeviceSetalarm"},
                      {}});
    context.walk.Add({QStringLiteral("the DVR's box changed for %1").arg(what),
                      [dvr, after] { return ArmingRow(dvr) != nullptr && ArmingRow(dvr)->checkState() == after; },
                      [] { PostClick(ActiveModal<CDeviceSetalarm>()->GetConfirmBtn()); },
                      QString(),
                      {"CDeviceSetalarm"},
                      {}});
    context.walk.Add({QStringLiteral("the DVR %1 in the client and the emulator").arg(what),
                      [dvr, arm, sessions] {
                          // The dialog must be gone and the client must agree before the emulator
                          // is asked at all. The action passed in as "then" therefore runs only
                          // when both sides have the new state.
                          if (VisibleActiveModal() != nullptr || OnGuard(dvr) != arm)
                          {
                              return false;
                          }
                          const int armed = sessions->Now(dvr);
                          return arm ? armed > 0 : armed == 0;
                      },
                      then,
                      shot,
                      {"CDeviceSetalarm"},
                      {}});
}
}  // namespace

void AddAlarmPanelStage(Context& context)
{
    CWalk& walk = context.walk;
    Context* shared = &context;
    const QString dvr = context.dvr;
    // The alarm rows' details: the DVR and the camera's name.
    auto details = std::make_shared<QStringList>();
    walk.Add({"no modal window before the alarm",
              [] { return VisibleActiveModal() == nullptr && Panel() != nullptr; },
              [shared, details, dvr] {
                  // The details are filled in here, when the DVR is known to the client, and not
                  // while the steps are added. Index 0 is channel 1, the alarm that is previewed
                  // and noted; index 1 is channel 2, kept for the arming rounds.
                  const Kestrel::CHandle<Kestrel::CDevice> device = Device(dvr);
                  for (int channel : {1, 2})
                  {
                      *details << dvr + QLatin1Char(' ') +
                                      QString::fromStdString(device->GetChannelByChanNo(channel)->GetName());
                  }
                  RaiseMotion(*shared, dvr, 1, -1);
              },
              QString(),
              {},
              {}});
    walk.Add({"the alarm at the top of the alarm panel",
              [details] { return MotionOnTop(details->at(0)); },
              [] {
                  // The button toggles the list, so clicking it while the list is already raised
                  // would lower it.
                  if (!Panel()->IsRaise())
                  {
                      QTest::mouseClick(Panel()->Form().btnShowHideContent, Qt::LeftButton);
                  }
              },
              context.Shot(14, QStringLiteral("alarm-listed")),
              {},
              {}});
    // Its preview: the camera's live picture.
    walk.Add({"the alarm list raised",
              [] { return Panel()->IsRaise() && AlarmView()->isVisible() && AlarmView()->height() > 0; },
              [details] { ClickCell(StartCell(details->at(0), CAlarmModel::COL_PREVIEW)); },
              QString(),
              {},
              {}});
    walk.Add(
        {"the alarm's camera in the preview",
         [details] {
             // The number proves that the preview belongs to this alarm, and a current picture
             // proves that video has arrived, not just that the window opened.
             return Preview() != nullptr &&
                    Preview()->AlarmId() ==
                        StartCell(details->at(0), CAlarmModel::COL_PREVIEW).data(CAlarmModel::kNumberRole).toUInt() &&
                    Preview()->Form().m_pSurface->CurrentPicture() != nullptr;
         },
         [] { PostClick(Preview()->Form().m_pExitBtn); },
         context.Shot(14, QStringLiteral("alarm-preview")),
         {},
         {}});
    // A notation typed into its row.
    walk.Add({"the preview closed",
              [] { return Preview() == nullptr; },
              [details] { DoubleClickRow(AlarmView(), StartCell(details->at(0), CAlarmModel::COL_NOTATION)); },
              QString(),
              {},
              {}});
    walk.Add({"the notation's editor",
              [] { return CellEditor() != nullptr; },
              [] {
                  QLineEdit* editor = CellEditor();
                  editor->setFocus();
                  // Clears whatever text the editor opened with, since the next step expects the
                  // cell to equal the notation exactly.
                  editor->selectAll();
                  QTest::keyClick(editor, Qt::Key_Backspace);
                  QTest::keyClicks(editor, kNotation);
                  QTest::keyClick(editor, Qt::Key_Return);
              },
              QString(),
              {},
              {}});
    walk.Add({"the notation shown and stored",
              [details] {
                  // Checks both the list and the alarm log, so a notation that is shown but not
                  // saved does not pass. Exactly one log row may carry it.
                  return StartCell(details->at(0), CAlarmModel::COL_NOTATION).data().toString() == kNotation &&
                         StoredNotations(details->at(0)) == 1;
              },
              [] { PostTitleMenu(CWindowTitle::MENU_DEVICE_SETALARM); },
              context.Shot(14, QStringLiteral("notation")),
              {},
              {}});
    // Tools, Device Setalarm: the DVR disarmed; its next alarm goes to no session and is not listed.
    auto sessions = std::make_shared<CArmedSessions>(context);
    AddArmingSteps(
        context, false, sessions, [shared, dvr] { RaiseMotion(*shared, dvr, 2, 0); },
        context.Shot(14, QStringLiteral("disarmed")));
    walk.Add({"the disarmed DVR's alarm raised",
              [] { return VisibleActiveModal() == nullptr; },
              [shared, details] {
                  // Channel 2 was not raised before the disarming, so a single start row is
                  // already too many.
                  if (StartRows(details->at(1)) != 0)
                  {
                      shared->walk.Fail(QStringLiteral("the disarmed DVR's alarm was listed"));
                      return;
                  }
                  PostTitleMenu(CWindowTitle::MENU_DEVICE_SETALARM);
              },
              QString(),
              {},
              {}});
    // Armed again, the same alarm is listed once: the one raised while disarmed never came.
    AddArmingSteps(
        context, true, sessions, [shared, dvr] { RaiseMotion(*shared, dvr, 2, -1); }, QString());
    walk.Add({"the alarm after arming again on top",
              [details] { return MotionOnTop(details->at(1)); },
              [shared, details] {
                  // Catches a late arrival too: had the alarm raised while disarmed been listed
                  // after the earlier check, there would now be two start rows.
                  if (StartRows(details->at(1)) != 1)
                  {
                      shared->walk.Fail(QStringLiteral("the alarm raised while disarmed was listed"));
                      return;
                  }
                  QTest::mouseClick(Panel()->Form().btnShowHideContent, Qt::LeftButton);
              },
              context.Shot(14, QStringLiteral("armed-again")),
              {},
              {}});
    // Leaves the list lowered and no modal window open for the next stage.
    walk.Add({"the alarm list lowered",
              [] { return !Panel()->IsRaise() && VisibleActiveModal() == nullptr; },
              [] {},
              QString(),
              {},
              {}});
}

}  // namespace KestrelE2E::AllPages

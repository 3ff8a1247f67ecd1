/*
 * A tool button that opens a small pop-up with a volume slider above itself. A press reads the
 * current volume from the sound controller, puts it into the slider without announcing it, then
 * places and shows the pop-up. The user's slider moves leave as the button's own signal. The
 * pop-up's inner button only requests the opposite voice state; SetVoiceOpened is what stores the
 * state and enables the slider.
 */
#include "VolumeButton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>

#include "SoundControler.h"
#include "UiHelper.h"

namespace KestrelUiForMac {
void Ui_CVolumeWidgetUi::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
    {
        // The first rule of the style sheet below selects the form by this name, so a form that
        // already has another name goes without that background and border.
        form->setObjectName(QStringLiteral("KestrelUiForMac__CVolumeWidgetUi"));
    }
    form->resize(80, 151);
    form->setStyleSheet(
        QStringLiteral("QWidget#KestrelUiForMac__CVolumeWidgetUi{background: #31363b; border: 1px solid #1b1e20; "
                       "border-radius: 3px;}\n"
                       "QSlider::groove:vertical{background: #5a6167; width: 6px; border-radius: 3px;}\n"
                       "QSlider::sub-page:vertical{background: #5a6167; border-radius: 3px;}\n"
                       "QSlider::add-page:vertical{background: #3daee9; border-radius: 3px;}\n"
                       "QSlider::handle:vertical{background: #eff0f1; border: 1px solid #1b1e20; height: 14px; "
                       "margin: 0px -4px; border-radius: 7px;}\n"
                       "QSlider::handle:vertical:hover, QSlider::handle:vertical:pressed"
                       "{background: #3daee9; border-color: #2980b9;}"));
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(0);
    gridLayout->setVerticalSpacing(4);
    gridLayout->setContentsMargins(2, 7, 0, 2);
    m_pVolumeSlider = new QSlider(form);
    m_pVolumeSlider->setObjectName(QStringLiteral("m_pVolumeSlider"));
    m_pVolumeSlider->setOrientation(Qt::Vertical);
    // With the default minimum of 0 this makes the volume range 0 to 65535.
    m_pVolumeSlider->setMaximum(65535);
    // Stays disabled until SetVoiceOpened(true).
    m_pVolumeSlider->setEnabled(false);
    gridLayout->addWidget(m_pVolumeSlider, 0, 0);
    m_pVolumnBtn = new QToolButton(form);
    m_pVolumnBtn->setObjectName(QStringLiteral("m_pVolumnBtn"));
    m_pVolumnBtn->setMaximumSize(22, 22);
    m_pVolumnBtn->setIconSize(QSize(22, 22));
    m_pVolumnBtn->setStyleSheet(QStringLiteral("border: transparent;"));
    gridLayout->addWidget(m_pVolumnBtn, 1, 0);
    retranslateUi(form);
}

void Ui_CVolumeWidgetUi::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QStringLiteral("Form"));
    m_pVolumnBtn->setText(QCoreApplication::translate("KestrelUiForMac::CVolumeWidgetUi", "..."));
}
}  // namespace KestrelUiForMac

// ---- CVolumeWidget ----

CVolumeWidget::CVolumeWidget(QWidget* parent)
    : QFrame(parent, Qt::Popup), m_pForm(new KestrelUiForMac::Ui_CVolumeWidgetUi())
{
    m_pForm->setupUi(this);
    // Replaces the size from setupUi. Being fixed, it is already valid when ShowVolumeWidget
    // computes the position before the first show.
    setFixedSize(27, 128);
    setAttribute(Qt::WA_WindowPropagation);
    // With any other parent the pop-up still works as a window, but its slider and button are
    // connected to nothing.
    if (auto* button = qobject_cast<CVolumeButton*>(parent))
    {
        // Signal to signal: the button is the sender of the second one, so blocking the button's
        // signals silences it while the slider still updates.
        connect(m_pForm->m_pVolumeSlider, &QSlider::valueChanged, button, &CVolumeButton::SignalVolumeValueChanged);
        connect(m_pForm->m_pVolumnBtn, &QToolButton::clicked, button, &CVolumeButton::OnVolumnBtnClicked);
    }
}

CVolumeWidget::~CVolumeWidget()
{
    // The form is no QObject, so Qt's parent ownership does not cover it; the widgets it points to
    // are children of this frame and go with it.
    delete m_pForm;
}

void CVolumeWidget::SetIcon(const QIcon& icon)
{
    m_pForm->m_pVolumnBtn->setIcon(icon);
}

void CVolumeWidget::SetVolumeSliderEnable(bool enable)
{
    m_pForm->m_pVolumeSlider->setEnabled(enable);
}

void CVolumeWidget::SetVolumeValue(int value)
{
    m_pForm->m_pVolumeSlider->setValue(value);
}

int CVolumeWidget::GetVolumeValue() const
{
    return m_pForm->m_pVolumeSlider->value();
}

void CVolumeWidget::mousePressEvent(QMouseEvent* event)
{
    // The click on the button that closes the pop-up must not reach the button again (it would
    // open the pop-up at once).
    if (auto* button = qobject_cast<CVolumeButton*>(parentWidget()))
    {
        // A pop-up also receives clicks outside itself, so the button's area is compared in screen
        // coordinates.
        const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (global.contains(event->globalPosition().toPoint()))
        {
            setAttribute(Qt::WA_NoMouseReplay);
        }
    }
    QFrame::mousePressEvent(event);
}

void CVolumeWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
}

// ---- CVolumeButton ----

CVolumeButton::CVolumeButton(QWidget* parent) : QToolButton(parent)
{
    m_pVolumeWidget = new CVolumeWidget(this);
}

// Sets both icons, so a different pop-up icon has to be set after this call.
void CVolumeButton::setIcon(const QIcon& icon)
{
    QToolButton::setIcon(icon);
    m_pVolumeWidget->SetIcon(icon);
}

void CVolumeButton::SetPopupIcon(const QIcon& icon)
{
    m_pVolumeWidget->SetIcon(icon);
}

void CVolumeButton::SetVolumeValue(int value)
{
    // Keeps a volume set by code from going out as if the user had moved the slider. The slider
    // itself limits the value: 70000 becomes 65535.
    const QSignalBlocker blocker(this);
    m_pVolumeWidget->SetVolumeValue(value);
}

int CVolumeButton::GetVolumeValue() const
{
    return m_pVolumeWidget->GetVolumeValue();
}

void CVolumeButton::SetVoiceOpened(bool opened)
{
    m_bVoiceOpened = opened;
    m_pVolumeWidget->SetVolumeSliderEnable(opened);
}

// m_bVoiceOpened does not change here. Until the receiver answers with SetVoiceOpened, another
// click requests the same state again.
void CVolumeButton::OnVolumnBtnClicked()
{
    emit SignalVoiceOpened(!m_bVoiceOpened);
}

void CVolumeButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    ShowVolumeWidget();
}

void CVolumeButton::ShowVolumeWidget()
{
    SetVolumeValue(Kestrel::CSingleton<Kestrel::CSoundControler>::Instance()->GetVolume());
    const int popupWidth = m_pVolumeWidget->width();
    const int popupHeight = m_pVolumeWidget->height();
    // Centres the pop-up over the button with its lower edge at the button's top: for a button 41
    // wide, x is (41 - 27) / 2 = 7 and y is -128. A narrower button gives a negative x.
    QPoint point = mapToGlobal(QPoint((width() - popupWidth) / 2, -popupHeight));
    point = qKestrel::GetAvailablePoint(point);
    const QList<qKestrel::ScreenGeometry> screens = qKestrel::GetScreenGeometries();
    if (!screens.isEmpty())
    {
        // The button's centre decides the screen, so a pop-up reaching over onto a neighbouring
        // screen is pulled back to the button's own.
        const QPoint centre = mapToGlobal(rect().center());
        const QRect available = screens[qKestrel::GetScreenNumber(screens, centre)].available;
        // Needs the pop-up's size, which GetAvailablePoint is not given. With right() at 1919, x =
        // 1900 would end at 1927 and becomes 1892.
        if (point.x() + popupWidth > available.right())
        {
            point.setX(available.right() - popupWidth);
        }
        if (point.y() + popupHeight > available.bottom())
        {
            point.setY(available.bottom() - popupHeight);
        }
    }
    m_pVolumeWidget->move(point);
    m_pVolumeWidget->show();
}

void CVolumeButton::hideEvent(QHideEvent* event)
{
    // The pop-up is a window of its own, so it is hidden explicitly along with the button.
    m_pVolumeWidget->hide();
    QToolButton::hideEvent(event);
}

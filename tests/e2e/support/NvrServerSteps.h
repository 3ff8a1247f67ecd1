#pragma once
// The steps of the NVR Management and Stream Media Server pages as a new user goes through them
// against the emulator's NVR-Main and SMS-Relay: the NVR found online and added, its parameters and
// IP channels, a camera given to it, one of its record files played; the server added, a camera
// bound to it and played through the relay.
//
// The server dialog reads the relay's ports on the fixed management port 11119 and the relay
// listens on 8554: the emulator's device file must carry them (WithFixedServerPorts).

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>

#include "NVRChannelRules.h"
#include "Stream.h"
#include "PlayKitSink.h"
#include "WalkDriver.h"
#include "WalkShots.h"

class CNVRConfig;

namespace KestrelE2E::NvrServer {
inline const QString kNvr = QStringLiteral("NVR-Main");
inline const QString kNvrSerial = QStringLiteral("KX-NVR0808-0005");
inline const QString kServer = QStringLiteral("SMS-Relay");
constexpr uint16_t kRelayPort = 8554;
constexpr uint16_t kManagementPort = 11119;
// The notice of the server's saved camera binding.
inline const QString kSavedNotice = QStringLiteral("Save successful. It will take effect after reconnecting.");

// The device file with the stream-media server on the ports a new user reads about; empty with the
// reason when the file is no device file or one of the ports is taken.
std::string WithFixedServerPorts(const std::string& devices, std::string* error);

// Whether a surface shows moving pictures: one after the first it was seen with.
class CPictureWatch
{
public:
    bool Moves(const PlayKit::PicturePtr& picture);

private:
    PlayKit::PicturePtr m_first;
};

// The builders share what the steps found (the NVR's dialog, the camera given to it, the camera
// relayed): the object must outlive the walk's run. Each Add* call appends its steps; `notices`
// are allowed at each of them (one still showing from before).
class CNvrServerSteps
{
public:
    // dvr: the device whose first camera the NVR and the server get (its group has its name).
    CNvrServerSteps(CWalkClient& client, CWalk& walk, const QString& dvr) : m_client(client), m_walk(walk), m_dvr(dvr)
    {
    }

    // False with the reason when the emulator's listing names no LAN discovery port.
    bool Prepare(QString* error);

    // From a step that opened the NVR page: NVR-Main found online, added with the listing's login
    // and listed with its serial, its parameters opened.
    void AddNvrSteps(const ShotName& shot, const QStringList& notices);
    // The parameters' status page and IP channels; the DVR's camera added in a new IP channel, saved
    // and still there when the parameters open again; ends on the record page.
    void AddNvrConfigSteps(const ShotName& shot, const QStringList& notices);
    // A record file of the new channel (today's, yesterday's just after midnight) played; the
    // parameters closed, the NVR page shown.
    void AddRecordSteps(const ShotName& shot, const QStringList& notices);
    // From a step that opened the server page: SMS-Relay added, its ports shown and the DVR's first
    // camera checked on its camera page, saved.
    void AddServerSteps(const ShotName& shot, const QStringList& notices);
    // The camera bound to the server, the Main View opened on the DVR's group: the camera plays
    // through the relay; then `then`.
    void AddLiveSteps(const ShotName& shot, const QStringList& notices, std::function<void()> then);

private:
    // The DVR's group in the group model (and in the pickers' group boxes, which list the model's
    // groups in its order); -1 when there is none.
    int DvrGroupRow() const;
    // Searches the record page's channel on the day; the search runs on the dialog's worker.
    void SearchFiles(const QDate& day);

    CWalkClient& m_client;
    CWalk& m_walk;
    QString m_dvr;
    uint16_t m_discoveryPort = 0;
    KestrelNvr::tagPickCamera m_picked;
    int m_pickedSlot = -1;
    QDate m_searchDay;
    int m_searchesDone = 0;
    QPointer<CNVRConfig> m_config;
    Kestrel::CHandle<Kestrel::CStream> m_relayed;
    CPictureWatch m_recordPicture;
    CPictureWatch m_livePicture;
};

// The NVR page and the server page; null before they are made.
QWidget* NvrPageWidget();
QWidget* ServerPageWidget();
// The page shows and no modal window runs.
bool PageShown(QWidget* page);
}  // namespace KestrelE2E::NvrServer

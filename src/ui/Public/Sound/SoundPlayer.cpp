/*
 * Remembers the path, then restarts one reused QSoundEffect if an output exists.
 */
#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

CSoundPlayer::CSoundPlayer(QObject* parent) : QObject(parent) {}

bool CSoundPlayer::Play(const QString& path)
{
    m_strLastSound = path;
    if (QMediaDevices::audioOutputs().isEmpty())
    {
        return false;
    }
    if (m_pSound == nullptr)
    {
        m_pSound = new QSoundEffect(this);
    }
    m_pSound->stop();
    m_pSound->setSource(QUrl::fromLocalFile(path));
    m_pSound->play();
    // True means playback was requested, not that the file could be loaded.
    return true;
}

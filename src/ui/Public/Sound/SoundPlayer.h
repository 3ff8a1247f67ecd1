#pragma once
// Plays one WAV file at a time through the platform's audio output, without waiting; a new file
// stops the one before. Without an audio output nothing is heard, and the file asked for is still
// remembered.
//
// Threads: GUI thread only.

#include <QObject>
#include <QString>

class QSoundEffect;

class CSoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit CSoundPlayer(QObject* parent = nullptr);

    // Plays the file (an absolute path) once; false when no audio output is there to play it.
    bool Play(const QString& path);
    // The file last asked for; empty before any.
    QString LastSound() const { return m_strLastSound; }

private:
    QSoundEffect* m_pSound = nullptr;  // made on the first sound that can be heard
    QString m_strLastSound;
};

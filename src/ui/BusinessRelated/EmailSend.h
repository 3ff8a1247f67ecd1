#pragma once
// Mailing pictures, clips and alarm texts to the address of the local e-mail settings, through the
// SMTP client of the network utility library.
//
// Threads: SendEmail runs on the calling thread (the GUI thread in practice). There the exchange
// with the server runs on a worker thread of its own while the caller waits in a local event loop
// that takes no user input, so painting and timers go on; on any other thread it runs in place.
// SetEmailTransferSettings and GetEmailTransferSettings may be called from any thread (a mutex of
// the .cpp file guards the settings).

#include <QString>
#include <QStringList>

class QWidget;

// Deadlines and trust of the mail transfer; the shell hands them in at start-up.
struct tagEmailTransferSettings
{
    int connectTimeoutMs = 15000;  // up to the server's greeting (and the TLS handshake)
    int totalTimeoutMs = 300000;   // the whole send
    QString caFile;                // empty: the system's trusted certificates
};

void SetEmailTransferSettings(const tagEmailTransferSettings& settings);
tagEmailTransferSettings GetEmailTransferSettings();

// Mails subject, body and the files (absolute paths; a relative one counts from the program
// folder) to the e-mail settings' recipient, as UTF-8 MIME. Needs the e-mail right (200):
// otherwise "No email privilege." and false, nothing else. Tells the outcome through the facade
// ("Email send successful.", or the e-mail error 3 "Send email failed." whatever failed, a login
// without TLS included) and writes one operation-log row (1600 or 1601). True when the server took
// the mail.
bool SendEmail(const QString& subject, const QString& body, const QStringList& attachments, QWidget* parent);

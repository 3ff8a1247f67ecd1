#pragma once
// The rule of the pseudo-translation walk: under the pseudo catalogue every text of ours reads
// "[~...~]"; a text shown without those markers must be data.
//
// Data is what the program shows as it gets it: the names it is given (device, channel, group and
// user names, text the walk typed), and words without a letter (numbers, addresses, times, dates
// in figures), amounts with their unit symbol ("21.1G", "115.2K", "512Kbps"), resolutions
// ("HD720p(1280*720)"), versions ("v1.02"), paths, MAC addresses and the month and day names of the locale (long, short
// and narrow). A shown text may mix them: "[~Channel~] 3", "DVR-Lobby ([~Online~])", "DVR-Lobby_[~Camera~]01".
// Everything outside the names and the marked parts must be data.
//
// Threads: any (no widgets).

#include <QLatin1String>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace KestrelE2E {
inline const QLatin1String kPseudoOpen("[~");
inline const QLatin1String kPseudoClose("~]");

// The text as a user reads it: rich text as its plain text, the mnemonic marks of "&" gone,
// white space simplified.
QString ReadableText(const QString& text, bool mnemonic);

// The part of a readable text that is neither marked nor one of the names nor data; empty when
// the whole text is ours translated or data.
QString UnmarkedPart(const QString& readable, const QStringList& names, const QLocale& locale = QLocale());
}  // namespace KestrelE2E

#pragma once

#include <QList>
#include <QString>

// The speech voices installed on this system, for the Writing pane's voice
// picker: listed once per run, sorted by language, then name; each shown as
// "Name (language)". A voice's identifier is its engine, language and
// name, which read aloud matches against the installed voices.
namespace velto::ReadAloudVoices {

struct Voice {
    QString id;
    QString label;
    QString languageCode;
    QString name;
};

// Whether the program reads aloud yet: until it does, the Writing pane
// shows the speed and voice switched off, saying why, and asks the speech
// engines for nothing.
inline constexpr bool readingAvailable = false;

const QList<Voice> &options();
// The same sort and labels over given voices (tests).
QList<Voice> sorted(QList<Voice> voices);
QString identifier(const QString &engine, const QString &languageCode, const QString &name);

} // namespace velto::ReadAloudVoices

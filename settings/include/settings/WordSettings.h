#ifndef KROSSVORD_SETTINGS_WORDSETTINGS_H
#define KROSSVORD_SETTINGS_WORDSETTINGS_H

#include <QString>

namespace krossvord::settings {

// How the composer's keys choose words, from the [words] section of the settings file.
struct WordSettings {
    // yoApart=true: Е and Ё are two letters in patterns and crossings; by default they are one,
    // as crosswords usually print Ё as Е.
    bool yoApart = false;
};

// The settings of the file at `settingsPath`; a missing or unreadable file, or a value that is
// neither true nor false, gives the default.
WordSettings readWordSettings(const QString &settingsPath);

}  // namespace krossvord::settings

#endif

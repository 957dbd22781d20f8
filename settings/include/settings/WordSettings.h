// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SETTINGS_WORDSETTINGS_H
#define KROSSVORD_SETTINGS_WORDSETTINGS_H

#include <QString>

#include <optional>

namespace krossvord::settings {

// How the composer's keys choose words, from the [words] section of the settings file.
struct WordSettings {
    // yoApart=true: Е and Ё are two letters in patterns and crossings; by default they are one,
    // as crosswords usually print Ё as Е.
    bool yoApart = false;
    // fillTwoLetters=true: the fill (Ctrl+Shift+L) may add words of two letters, not only of three
    // and more.
    bool fillTwoLetters = false;
    // fillMinScore=N (0–100): the fill adds no word scored below N; none, the fill's own default.
    std::optional<int> fillMinScore;
};

// The settings of the file at `settingsPath`; a missing or unreadable file, a switch that is
// neither true nor false, or a score that is no whole number from 0 to 100, gives the default.
WordSettings readWordSettings(const QString &settingsPath);

}  // namespace krossvord::settings

#endif

// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_STOREMESSAGES_H
#define KROSSVORD_STOREMESSAGES_H

#include "puzzle/Result.h"

#include <QString>

#include <cstddef>
#include <optional>

// What Save and the import tell about storing a puzzle.
namespace krossvord::compose {

// Why the puzzle was not stored; the one stored before stays.
QString notSavedMessage(const QString &why);

// The words are stored and the clues wait in the staged clue file, for the reason given.
QString cluesWaitStagedMessage(const Error &why);

// The words past the markers were stored without a number; none when every word has one.
std::optional<QString> wordsPastTheMarkersMessage(std::size_t words);

}  // namespace krossvord::compose

#endif

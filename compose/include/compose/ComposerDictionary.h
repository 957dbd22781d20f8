// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_COMPOSERDICTIONARY_H
#define KROSSVORD_COMPOSERDICTIONARY_H

#include "state/Dialogs.h"

#include "words/Dictionary.h"
#include "words/WordLoading.h"

namespace krossvord::compose {

// The word lists that the composer's keys use (the fill, the suggestions), or null while they
// are still being read; what the reading found wrong is told at the first use after it, once.
const words::Dictionary *composerDictionary(words::BackgroundWords &words, Dialogs &dialogs);

}  // namespace krossvord::compose

#endif

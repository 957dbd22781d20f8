#ifndef KROSSVORD_COMPOSERDICTIONARY_H
#define KROSSVORD_COMPOSERDICTIONARY_H

#include "state/Dialogs.h"

#include "words/Dictionary.h"
#include "words/WordLoading.h"

namespace krossvord::compose {

// The word lists that the composer's keys use (the fill, the suggestions), read at the first
// use; what that reading found wrong is told then, once.
const words::Dictionary &composerDictionary(words::LazyWords &words, Dialogs &dialogs);

}  // namespace krossvord::compose

#endif

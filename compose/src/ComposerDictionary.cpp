// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/ComposerDictionary.h"

#include "compose/ComposeMessages.h"

#include <QStringList>

namespace krossvord::compose {

// Fetches the dictionary from the background reading and shows the messages that come with it
// before returning; callers take a null result as still loading.
const words::Dictionary *composerDictionary(words::BackgroundWords &words, Dialogs &dialogs)
{
    QStringList messages;
    const words::Dictionary *dictionary = words.dictionary(messages);
    for (const QString &text : messages)
        dialogs.showMessage(text, message::kProgramTitle);
    return dictionary;
}

}  // namespace krossvord::compose

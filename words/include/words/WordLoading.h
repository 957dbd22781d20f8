#ifndef KROSSVORD_WORDS_WORDLOADING_H
#define KROSSVORD_WORDS_WORDLOADING_H

#include "words/Dictionary.h"
#include "words/WordFiles.h"

#include <QStringList>

#include <optional>

namespace krossvord::words {

struct LoadedWords {
    Dictionary dictionary;
    QStringList messages;  // for the user: a list that is missing or unreadable, bad lines
};

// Reads both lists. A missing own list is no error; whatever else goes wrong leaves that list
// (or its bad lines) out and says so in one message each.
LoadedWords loadWords(const WordFiles &files);

// The lists are read when they are first needed, not before.
class LazyWords {
public:
    explicit LazyWords(WordFiles files) : files_(std::move(files)) {}

    bool loaded() const { return words_.has_value(); }

    // The dictionary, read at the first call; only that call gets the loading's messages.
    const Dictionary &dictionary(QStringList &messages);

private:
    WordFiles files_;
    std::optional<Dictionary> words_;
};

}  // namespace krossvord::words

#endif

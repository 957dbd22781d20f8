// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_WORDS_WORDLOADING_H
#define KROSSVORD_WORDS_WORDLOADING_H

#include "words/Dictionary.h"
#include "words/WordFiles.h"

#include <QFutureWatcher>
#include <QObject>
#include <QStringList>

#include <optional>

namespace krossvord::words {

struct LoadedWords {
    Dictionary dictionary;
    QStringList messages;  // for the user: a list that is missing or unreadable, bad lines
};

// Reads both lists. A missing own list is no error; whatever else goes wrong leaves that list
// (or its bad lines) out and says so in one message each.
// With `only`, the dictionary holds only the words that match it: a one-off query reads no more.
LoadedWords loadWords(const WordFiles &files, const Pattern *only = nullptr);

// The lists read once, on a thread of Qt's pool, so that a big list never holds up the thread
// that asks for them. The dictionary is built there and handed over whole when it is done.
class BackgroundWords : public QObject {
    Q_OBJECT

public:
    explicit BackgroundWords(WordFiles files, QObject *parent = nullptr);
    // Waits for a reading still going.
    ~BackgroundWords() override;

    // Begins the reading; once begun, it is not begun again.
    void start();
    bool isRead() const { return words_.has_value() || (started_ && reading_.future().isFinished()); }

    // The dictionary once it is read, else null (and the reading begun if it was not); only the
    // first call that gets it gets the loading's messages.
    const Dictionary *dictionary(QStringList &messages);

Q_SIGNALS:
    // The reading is done: dictionary() gives it from now on.
    void loaded();

private:
    WordFiles files_;
    bool started_ = false;
    QFutureWatcher<LoadedWords> reading_;
    std::optional<Dictionary> words_;
};

}  // namespace krossvord::words

#endif

// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordLoading.h"

#include "words/WordList.h"

#include <QtConcurrent/QtConcurrentRun>

namespace krossvord::words {

namespace {

ParsedWordList readList(const QString &path, bool optional, const Pattern *only, QStringList &messages)
{
    Result<ParsedWordList> list = readWordListFile(path, optional, only);
    if (!list.ok()) {
        messages.append(list.error().text);
        return {};
    }
    if (const QString bad = badLinesMessage(path, list.value().badLines); !bad.isEmpty())
        messages.append(bad);
    if (list.value().cutShort)
        messages.append(cutShortMessage(path));
    return std::move(list).value();
}

}  // namespace

LoadedWords loadWords(const WordFiles &files, const Pattern *only)
{
    LoadedWords loaded;
    ParsedWordList derived = readList(files.derivedListPath(), false, only, loaded.messages);
    ParsedWordList own = readList(files.ownListPath(), true, only, loaded.messages);
    // The composer's bans hold for both lists; the own list's words all score the most.
    loaded.dictionary = Dictionary(WordLists{std::move(derived.words), std::move(derived.scores), std::move(own.words),
                                             std::move(own.banned)});
    return loaded;
}

BackgroundWords::BackgroundWords(WordFiles files, QObject *parent) : QObject(parent), files_(std::move(files))
{
    connect(&reading_, &QFutureWatcherBase::finished, this, &BackgroundWords::loaded);
}

BackgroundWords::~BackgroundWords()
{
    // Once its result is taken, the future has nothing more to wait for.
    if (started_ && !words_)
        reading_.waitForFinished();
}

void BackgroundWords::start()
{
    if (started_)
        return;
    started_ = true;
    reading_.setFuture(QtConcurrent::run([files = files_] { return loadWords(files); }));
}

const Dictionary *BackgroundWords::dictionary(QStringList &messages)
{
    if (!words_) {
        start();
        // Asked before the watcher's own signal came: the future knows it is done already.
        if (!reading_.future().isFinished())
            return nullptr;
        LoadedWords loaded = reading_.future().takeResult();
        messages = std::move(loaded.messages);
        words_ = std::move(loaded.dictionary);
    }
    return &*words_;
}

}  // namespace krossvord::words

/*
 * Reads the two lists into a dictionary, gathering messages instead of failing: a list that cannot
 * be read counts as empty. LazyWords does this once and keeps the dictionary.
 */
#include "words/WordLoading.h"

#include "words/WordList.h"

namespace krossvord::words {

namespace {

std::vector<QString> readList(const QString &path, bool optional, QStringList &messages)
{
    storage::Result<ParsedWordList> list = readWordList(path, optional);
    if (!list.ok()) {
        messages.append(list.error().text);
        return {};
    }
    if (const QString bad = badLinesMessage(path, list.value().badLines); !bad.isEmpty())
        messages.append(bad);
    return std::move(list).value().words;
}

}  // namespace

LoadedWords loadWords(const WordFiles &files)
{
    LoadedWords loaded;
    const std::vector<QString> derived = readList(files.derivedListPath(), false, loaded.messages);
    const std::vector<QString> own = readList(files.ownListPath(), true, loaded.messages);
    loaded.dictionary = Dictionary(derived, own);
    return loaded;
}

const Dictionary &LazyWords::dictionary(QStringList &messages)
{
    // Set even when a list failed, so the files are not tried again.
    if (!words_) {
        LoadedWords loaded = loadWords(files_);
        // Replaces whatever the caller's list held; later calls leave it alone.
        messages = std::move(loaded.messages);
        words_ = std::move(loaded.dictionary);
    }
    return *words_;
}

}  // namespace krossvord::words

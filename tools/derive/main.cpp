// derive-nouns: the build's noun list, from the installed hunspell-ru dictionary and our own
// supplement, written beside the program with the dictionary's notice and a mark that the list
// is derived from it.

#include "storage/files/OutputFiles.h"
#include "tools/common/ToolSupport.h"
#include "words/WordList.h"
#include "words/WordRules.h"
#include "words/derive/HunspellFiles.h"
#include "words/derive/NounDerivation.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>

using namespace krossvord::words;
using krossvord::tools::tell;

namespace {

// Makes an alphabetical noun list from five positional arguments: four inputs and the output. The
// inputs are read and the supplement is checked before anything is derived; then the supplement's
// new words join the dictionary's nouns, the whole is sorted and written below a commented header.
// A wrong number of arguments ends with 2, a failed read, a bad supplement or a failed write with
// 1.
std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(QStringLiteral("derive-nouns: cannot read %1").arg(path));
        return std::nullopt;
    }
    return file.readAll();
}

// Turns the fixed lines and the notice into comment lines, with a bare "#" for an empty one so
// that no space trails. The last fixed line is empty and parts the notice from the text above it.
QByteArray header(const QString &notice)
{
    QStringList lines{
        QStringLiteral("Существительные для подсказок программы «Кроссворд», по одному в строке."),
        QStringLiteral("Изменённая версия словаря hunspell-ru (ru_RU.dic, ru_RU.aff): из него взяты только"),
        QStringLiteral("нарицательные существительные в именительном падеже, прописными буквами, и к ним"),
        QStringLiteral("добавлены слова программы (words/data/supplement.txt)."),
        QStringLiteral("Modified version: derived from the hunspell-ru dictionary (common nouns in the"),
        QStringLiteral("nominative only, in capitals, with words of our own added). Its notice:"),
        QString(),
    };
    // Without the trimming, a line break at the end of the notice would add a stray "#" line.
    lines += notice.trimmed().split(u'\n');
    QByteArray text;
    for (const QString &line : lines)
        text += (line.isEmpty() ? QStringLiteral("#") : QStringLiteral("# ") + line).toUtf8() + '\n';
    return text;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Six counts the program's own name at index 0, so the five file arguments stand at 1 to 5.
    if (arguments.size() != 6) {
        tell(QStringLiteral("usage: derive-nouns DIC AFF SUPPLEMENT NOTICE OUTPUT"));
        return 2;
    }
    // Each input is tried before the test below, so that all unreadable ones are told in one run.
    const std::optional<QByteArray> dic = readFile(arguments[1]);
    const std::optional<QByteArray> aff = readFile(arguments[2]);
    const std::optional<QByteArray> supplementBytes = readFile(arguments[3]);
    const std::optional<QByteArray> notice = readFile(arguments[4]);
    if (!dic || !aff || !supplementBytes || !notice)
        return 1;

    const ParsedWordList supplement = parseWordList(*supplementBytes);
    // One bad line stops the build of the list; the supplement is not used in part.
    if (!supplement.badLines.empty()) {
        tell(badLinesMessage(arguments[3], supplement.badLines));
        return 1;
    }
    std::vector<QString> nouns = deriveNouns(parseDictionary(QString::fromUtf8(*dic)),
                                             parseSuffixRules(QString::fromUtf8(*aff)));
    // Holds its own copies, taken before the loop appends to nouns, so growing the vector cannot
    // upset the lookups.
    const QSet<QString> derived(nouns.begin(), nouns.end());
    for (const QString &word : supplement.words) {
        if (!derived.contains(word))
            nouns.push_back(word);
    }
    // Sorting waits until the supplement's words are in, so they end up among the others and not
    // in a block at the end.
    std::sort(nouns.begin(), nouns.end(), alphabeticallyBefore);

    QByteArray list = header(QString::fromUtf8(*notice));
    for (const QString &noun : nouns)
        list += noun.toUtf8() + '\n';
    if (const krossvord::storage::MaybeError failed = krossvord::storage::writeOutputFiles({arguments[5]}, {list})) {
        tell(failed->text);
        return 1;
    }
    return 0;
}

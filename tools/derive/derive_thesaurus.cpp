// SPDX-License-Identifier: GPL-3.0-or-later
// derive-thesaurus THESAURUS.dat OUTPUT.dat [EXCLUDED.txt…]: the thesaurus the program offers
// clues from, derived at build time from Debian's mythes-ru. Antonyms are left out (the reader
// skips them), and so is every term holding an excluded word (the lists hold one word a line in
// capitals, # starting a comment). A synonym goes both ways: a one-word term also gets the
// headwords it stands under as terms, after its own ones. The output has the same format.

#include "clues/SameRoot.h"
#include "clues/Thesaurus.h"
#include "storage/files/OutputFiles.h"
#include "tools/common/ToolSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <optional>

using namespace krossvord;

namespace {

std::optional<QByteArray> readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tools::tell(QStringLiteral("Не удалось прочитать %1.").arg(path));
        return {};
    }
    return file.readAll();
}

void addExcluded(QSet<QString> &excluded, const QByteArray &list)
{
    for (const QString &line : QString::fromUtf8(list).split(u'\n')) {
        const QString word = line.trimmed();
        if (!word.isEmpty() && !word.startsWith(u'#'))
            excluded.insert(clues::headwordKey(word));
    }
}

bool holdsExcluded(const QString &term, const QSet<QString> &excluded)
{
    for (const QString &word : clues::clueWords(term)) {
        if (excluded.contains(word))
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        tools::tell(QStringLiteral("usage: derive-thesaurus THESAURUS.dat OUTPUT.dat [EXCLUDED.txt…]"));
        return 2;
    }
    const std::optional<QByteArray> source = readBytes(arguments[1]);
    if (!source)
        return 1;
    QSet<QString> excluded;
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        const std::optional<QByteArray> list = readBytes(arguments[i]);
        if (!list)
            return 1;
        addExcluded(excluded, *list);
    }
    const Result<clues::Thesaurus> read = clues::readThesaurus(*source, arguments[1]);
    if (!read.ok()) {
        tools::tell(read.error().text);
        return 1;
    }
    clues::Thesaurus derived;
    for (auto entry = read.value().entries().cbegin(); entry != read.value().entries().cend(); ++entry) {
        if (holdsExcluded(entry.key(), excluded))
            continue;
        for (const clues::ThesaurusTerm &term : entry.value()) {
            if (!holdsExcluded(term.text, excluded))
                derived.add(entry.key(), term);
        }
    }
    // The way back, after every headword's own terms, so that those come first.
    const clues::Thesaurus direct = derived;
    for (auto entry = direct.entries().cbegin(); entry != direct.entries().cend(); ++entry) {
        for (const clues::ThesaurusTerm &term : entry.value()) {
            if (clues::clueWords(term.text).size() == 1 && clues::headwordKey(term.text) != entry.key())
                derived.add(term.text, clues::ThesaurusTerm{entry.key(), term.relation});
        }
    }
    if (const MaybeError failed = storage::writeOutputFiles({arguments[2]}, {clues::thesaurusText(derived)})) {
        tools::tell(failed->text);
        return 1;
    }
    return 0;
}

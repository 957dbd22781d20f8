// SPDX-License-Identifier: GPL-3.0-or-later
// krossvord-clues: the clues for a word, best first, from the composer's clue library and the
// thesaurus; or, with --add, the clues of an ipuz crossword or of a word list brought into the
// library.

#include "CluesToolMessages.h"
#include "clues/ClueCandidates.h"
#include "clues/ClueLibrary.h"
#include "clues/CluesMessages.h"
#include "layout/WordListFile.h"
#include "puzzle/Numbering.h"
#include "sheet/IpuzReader.h"
#include "sheet/PuzzleImport.h"
#include "storage/base/FileErrors.h"
#include "tools/common/ToolSupport.h"
#include "words/WordLoading.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <optional>

using namespace krossvord;
using krossvord::tools::report;
using krossvord::tools::tell;

namespace {

// Exit code 1 stands for a proper command line that brought no clue. main first settles which of
// two ways to take: with --add, addFromFile has cluesInFile turn a file into clued words and
// stores them in the library; otherwise the word is put into grid form and printCandidates merges
// what library and thesaurus offer. Errors travel back as values, are told to the user and end in
// an exit code. The library's folder can be chosen, while the thesaurus is looked for beside the
// program.
constexpr int kNothing = 1;

// An ipuz file is JSON, or JSON wrapped in ipuz(…); anything else is read as a list.
bool looksLikeIpuz(const QByteArray &bytes)
{
    const QByteArray start = bytes.trimmed();
    return start.startsWith('{') || start.startsWith("ipuz(");
}

// A successful result holds at least one clued word, so the caller needs no check for an empty
// one.
Result<std::vector<clues::CluedWord>> cluesInFile(const QString &path)
{
    // The kind of file is known only after reading, so the larger of the two size limits applies
    // here.
    const Result<QByteArray> bytes = tools::readInput(path, std::max(sheet::kMaxIpuzBytes, layout::kWordListLimit));
    if (!bytes.ok())
        return bytes.error();
    std::vector<clues::CluedWord> found;
    if (looksLikeIpuz(bytes.value())) {
        const Result<sheet::IpuzCrossword> read = sheet::readIpuz(bytes.value());
        if (!read.ok())
            return read.error();
        const sheet::ImportPlan plan = sheet::planImport(read.value());
        found = clues::cluedWordsOf(plan.words, plan.clues);
    } else {
        const Result<std::vector<layout::ListEntry>> read = layout::readLayoutList(bytes.value());
        if (!read.ok())
            return read.error();
        for (const layout::ListEntry &entry : read.value()) {
            // An entry that cluedWord turns down is skipped without a message; the file fails as a
            // whole only if nothing is left.
            if (std::optional<clues::CluedWord> clued = clues::cluedWord(entry.word, entry.clue))
                found.push_back(std::move(*clued));
        }
    }
    if (found.empty())
        return storage::fileError(tools::message::kNoCluesInFile, path);
    return found;
}

int addFromFile(const storage::DataFolder &folder, const QString &path)
{
    // The file is read in full before the library is opened, so an unreadable one leaves the
    // library untouched.
    const Result<std::vector<clues::CluedWord>> found = cluesInFile(path);
    if (!found.ok()) {
        tell(found.error().text);
        return kNothing;
    }
    clues::ClueLibrary library(folder.clueLibraryPath());
    MaybeError error = library.open();
    if (!error)
        error = library.addClues(found.value(), QDateTime::currentMSecsSinceEpoch());
    if (error) {
        tell(error->text);
        return kNothing;
    }
    // The number fills %1 and the path %2, although the path comes first in the sentence. Filling
    // the path last keeps a percent sign in it from being taken for a place to fill.
    report(tools::message::kAdded.arg(found.value().size()).arg(QDir::toNativeSeparators(folder.clueLibraryPath())));
    return 0;
}

// The library is the data folder's; the thesaurus and the word list are built beside the tool.
int printCandidates(const storage::DataFolder &folder, const QString &word)
{
    const storage::DataFolder programFolder{QCoreApplication::applicationDirPath()};
    std::vector<clues::LibraryClue> own;
    clues::ClueLibrary library(folder.clueLibraryPath());
    MaybeError error = library.open();
    // A library that cannot be opened or read is told and then treated as empty, so the thesaurus
    // can still answer.
    if (!error) {
        Result<std::vector<clues::LibraryClue>> read = library.cluesOf(word);
        if (read.ok())
            own = std::move(read).value();
        else
            error = read.error();
    }
    if (error)
        tell(error->text);

    std::vector<clues::ClueCandidate> fromThesaurus;
    // The same holds the other way round: without a thesaurus the library's clues are still
    // printed.
    const Result<clues::Thesaurus> thesaurus = clues::loadThesaurus(programFolder);
    if (thesaurus.ok()) {
        // The list's messages are the words tool's business: here a missing list only leaves the
        // thesaurus' order.
        const words::LoadedWords loaded = words::loadWords({programFolder.path});
        clues::RussianStemmer stemmer;
        fromThesaurus = clues::thesaurusCandidates(thesaurus.value(), stemmer, word, clues::scoreIn(loaded.dictionary));
    } else {
        tell(thesaurus.error().text);
    }

    const std::vector<clues::ClueCandidate> candidates = clues::candidatesFrom(own, std::move(fromThesaurus));
    // Also reached when both sources failed; their errors have been told by then, and this message
    // follows them.
    if (candidates.empty()) {
        tell(tools::message::kNoClues.arg(word));
        return kNothing;
    }
    for (const clues::ClueCandidate &candidate : candidates) {
        const QString &source =
            candidate.source == clues::ClueSource::Library ? clues::message::kFromLibrary : clues::message::kFromThesaurus;
        report(candidate.clue + u'\t' + source);
    }
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Has to exist before applicationDirPath() is asked for the program's folder.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("krossvord-clues"));

    const QString addOption = QStringLiteral("add");
    const tools::ToolSyntax syntax{
        .description = tools::message::kCluesToolDescription,
        .options = {{addOption, tools::message::kAddHelp, QStringLiteral("ФАЙЛ")}, tools::folderOption(tools::message::kLibraryFolderHelp)},
        .argumentName = QStringLiteral("СЛОВО"),
        .argumentHelp = tools::message::kWordHelp,
        .exitCodes = {{0, tools::message::kCluesFoundMeaning}, {kNothing, tools::message::kNoCluesMeaning}},
    };
    tools::CommandLine line;
    // A value means that the run ends here, with that value as the exit code; otherwise the line
    // is ready to be asked.
    if (const std::optional<int> ended = line.read(syntax))
        return *ended;

    const storage::DataFolder folder = tools::dataFolder(line);
    if (line.isSet(addOption)) {
        // A word beside --add is refused and not silently ignored.
        if (!line.arguments().isEmpty()) {
            tell(tools::message::kOneWord);
            return tools::kBadCommandLine;
        }
        return addFromFile(folder, line.value(addOption));
    }
    const std::optional<QString> argument = line.singleArgument();
    if (!argument) {
        tell(tools::message::kOneWord);
        return tools::kBadCommandLine;
    }
    // From here on the grid form is used for lookup and messages; the text as typed is quoted just
    // when it is no valid word.
    const std::optional<QString> word = gridWord(*argument);
    if (!word) {
        tell(tools::message::kNotAWord.arg(*argument));
        return tools::kBadCommandLine;
    }
    return printCandidates(folder, *word);
}

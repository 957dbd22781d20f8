// krossvord-import: an ipuz crossword of up to 15 × 15 cells becomes the program's stored puzzle,
// through Save's own storing step, so that the next Open shows it.

#include "FolderLock.h"
#include "ImportFolder.h"
#include "IpuzReader.h"
#include "PuzzleImport.h"
#include "StoreMessages.h"
#include "StorePuzzle.h"
#include "ToolSupport.h"
#include "WordTable.h"
#include "WordTableSchema.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <optional>

using namespace krossvord;

namespace {

// The file's bytes, read no further than a crossword can be long.
std::optional<QByteArray> readInput(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(sheet::kMaxIpuzBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

int refuse(const QString &why)
{
    tools::tell(compose::notSavedMessage(why));
    return 1;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("krossvord-import"));

    QCommandLineParser parser;
    const QCommandLineOption replace(QStringLiteral("replace"), QStringLiteral("Заменить записанный кроссворд."));
    tools::processCommandLine(parser, app,
                              QStringLiteral("Записывает кроссворд из файла ipuz (до 15 × 15 клеток) как кроссворд "
                                             "программы: слова нумеруются, как при записи, вопросы попадают в поля с "
                                             "номерами слов."),
                              replace, QStringLiteral("FILE.ipuz"));

    const std::optional<QString> file = tools::singleFile(parser);
    if (!file) {
        tools::tell(QStringLiteral("Укажите один файл ipuz, например: krossvord-import кроссворд.ipuz"));
        return 2;
    }
    const std::optional<QByteArray> bytes = readInput(*file);
    if (!bytes)
        return refuse(QStringLiteral("Не удалось прочитать файл %1.").arg(QDir::toNativeSeparators(*file)));

    const auto read = sheet::readIpuz(*bytes);
    if (const auto *error = std::get_if<sheet::IpuzError>(&read))
        return refuse(error->text);
    const sheet::ImportPlan plan = sheet::planImport(std::get<sheet::IpuzCrossword>(read));
    if (plan.words.empty())
        return refuse(QStringLiteral("В решении кроссворда нет ни одного слова."));
    if (const std::optional<QString> message = sheet::unstorableClueMessage(plan))
        return refuse(*message);

    // The folder is asked before anything in it is touched, and again under the folder lock. A
    // new folder gets the empty word table first.
    const storage::DataFolder folder = tools::dataFolder(parser);
    if (tools::lacksWordTable(folder)) {
        if (const storage::MaybeError error = tools::makeFolder(folder))
            return refuse(error->text);
    } else if (const std::optional<QString> why = tools::folderRefusal(folder, parser.isSet(replace))) {
        return refuse(*why);
    }

    storage::FolderLock lock(folder);
    if (const storage::MaybeError error = lock.acquire())
        return refuse(error->text);
    if (tools::lacksWordTable(folder))
        if (const storage::MaybeError error = storage::createWordTable(folder.databasePath()))
            return refuse(error->text);
    if (const std::optional<QString> why = tools::folderRefusal(folder, parser.isSet(replace)))
        return refuse(*why);
    const compose::StoreOutcome outcome = compose::storePuzzle(lock, plan.words, plan.clues);
    if (outcome.notStored)
        return refuse(outcome.notStored->text);

    if (outcome.cluesLater)
        tools::tell(compose::cluesWaitStagedMessage(*outcome.cluesLater));
    if (!plan.notStored.isEmpty())
        tools::tell(sheet::notStoredWarning(plan.notStored));
    if (const std::optional<QString> unnumbered = compose::wordsPastTheMarkersMessage(plan.words.size()))
        tools::tell(*unnumbered);
    const auto clues = std::count_if(plan.clues.begin(), plan.clues.end(), [](const QString &clue) { return !clue.isEmpty(); });
    tools::report(QStringLiteral("Кроссворд записан: слов %1, вопросов %2.").arg(plan.words.size()).arg(clues));
    return 0;
}

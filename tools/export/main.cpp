// SPDX-License-Identifier: GPL-3.0-or-later
// krossvord-export: the stored puzzle as a printable sheet (PDF, PNG), a web page that solves it
// in a browser (HTML) or an ipuz file.
// It only reads the program's folder.

#include "ExportToolMessages.h"
#include "sheet/IpuzWriter.h"
#include "sheet/SheetExport.h"
#include "sheet/StoredDocument.h"
#include "sheet/WebPage.h"
#include "storage/files/OutputFiles.h"
#include "storage/files/ReadOnlyFile.h"
#include "tools/common/ToolMessages.h"
#include "tools/common/ToolSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <optional>
#include <vector>

using namespace krossvord;

namespace {

// Renders the stored puzzle in memory first and writes files last. The extension of the single
// argument picks a Format, the puzzle is read from the data folder, contentOf gives one byte array
// for each output file, and pagePath gives each array its name. The names are checked, then the
// whole set goes to writeOutputFiles in one call, paths and contents matched by index. An argument
// that gives no format ends with kBadCommandLine, a failure in reading or writing with 1.
enum class Format { Pdf, Png, Html, Ipuz };

std::optional<Format> formatOf(const QString &path)
{
    // The suffix is what follows the last dot, in lower case here, so "a.b.PDF" gives "pdf". A
    // name without a dot gives an empty suffix and so no format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("pdf"))
        return Format::Pdf;
    if (suffix == QStringLiteral("png"))
        return Format::Png;
    if (suffix == QStringLiteral("html"))
        return Format::Html;
    if (suffix == QStringLiteral("ipuz"))
        return Format::Ipuz;
    return std::nullopt;
}

// The files' contents: one file, or one picture a page.
std::vector<QByteArray> contentOf(const sheet::PuzzleDocument &document, Format format, sheet::SheetKind kind)
{
    switch (format) {
    case Format::Pdf: return {sheet::sheetPdf(document, kind)};
    case Format::Png: return sheet::sheetPngs(document, kind);
    case Format::Html: return {sheet::webPageOf(document, kind)};
    // ipuzOf takes no kind, so the answers switch changes nothing for this format.
    case Format::Ipuz: return {sheet::ipuzOf(document)};
    }
    return {};
}

// FILE.png for the first page, then FILE-2.png, FILE-3.png …
QString pagePath(const QString &path, int index)
{
    if (index == 0)
        return path;
    const QFileInfo file(path);
    // completeBaseName keeps everything before the last dot: "week.1.png" at index 1 becomes
    // "week.1-2.png" in the same folder.
    return file.dir().filePath(QStringLiteral("%1-%2.%3").arg(file.completeBaseName()).arg(index + 1).arg(file.suffix()));
}

}  // namespace

int main(int argc, char *argv[])
{
    // QGuiApplication loads its platform plugin while it is constructed, so a choice made after
    // the next line would come too late.
    tools::useOffscreenPlatformUnlessChosen();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("krossvord-export"));

    const QString answers = QStringLiteral("answers");
    const tools::ToolSyntax syntax{
        .description = tools::message::kExportToolDescription,
        .options = {{answers, tools::message::kAnswersHelp}, tools::folderOption()},
        .argumentName = QStringLiteral("ФАЙЛ"),
        .argumentHelp = tools::message::kExportFileHelp,
        .exitCodes = {{0, tools::message::kExportedMeaning}, {1, tools::message::kNotExportedMeaning}},
    };
    tools::CommandLine line;
    // A value here is the exit code of a run that is already over; an empty one means go on.
    if (const std::optional<int> ended = line.read(syntax))
        return *ended;

    const std::optional<QString> file = line.singleArgument();
    // A missing single argument and an unknown extension both leave format empty, so one test and
    // one message cover them. Past that test both file and format hold a value.
    const std::optional<Format> format = file ? formatOf(*file) : std::nullopt;
    if (!format) {
        tools::tell(tools::message::kOneOutputFile);
        return tools::kBadCommandLine;
    }

    const Result<sheet::StoredDocument> stored = sheet::readStoredDocument(tools::dataFolder(line));
    if (!stored.ok()) {
        tools::tell(stored.error().text + tools::message::kNoFileMade);
        return 1;
    }
    const sheet::StoredDocument &puzzle = stored.value();
    // Warnings do not stop the export: the exit code can still be 0 after them.
    for (const QString &warning : puzzle.warnings)
        tools::tell(warning);

    const sheet::SheetKind kind = line.isSet(answers) ? sheet::SheetKind::Answers : sheet::SheetKind::Blank;
    const std::vector<QByteArray> contents = contentOf(puzzle.document, *format, kind);
    // A pipe or a device under a name would be replaced by a file, or written into: nothing is
    // written then.
    QStringList paths;
    for (std::size_t index = 0; index < contents.size(); ++index)
        paths << pagePath(*file, static_cast<int>(index));
    // Every path is looked at before the first write, so an unfit name for page three also keeps
    // pages one and two from being written.
    for (const QString &path : paths) {
        if (const std::optional<QString> other = storage::otherThanAFile(path)) {
            tools::tell(tools::message::kNoFileThere.arg(QDir::toNativeSeparators(path), *other)
                        + tools::message::kNothingWritten);
            return 1;
        }
    }
    if (const MaybeError failed = storage::writeOutputFiles(paths, contents)) {
        tools::tell(failed->text + tools::message::kNothingChanged);
        return 1;
    }
    QStringList written;
    for (const QString &path : paths)
        written << QDir::toNativeSeparators(path);
    tools::report(written.size() == 1 ? tools::message::kExportedToFile.arg(written.front())
                                      : tools::message::kExportedToFiles.arg(written.join(QStringLiteral(", "))));
    return 0;
}

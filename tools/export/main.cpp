// krossvord-export: the stored puzzle as a printable sheet (PDF, PNG) or as an ipuz file.
// It only reads the program's folder.

#include "IpuzWriter.h"
#include "SheetExport.h"
#include "StoredDocument.h"
#include "ToolSupport.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <optional>

using namespace krossvord;

namespace {

enum class Format { Pdf, Png, Ipuz };

std::optional<Format> formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("pdf"))
        return Format::Pdf;
    if (suffix == QStringLiteral("png"))
        return Format::Png;
    if (suffix == QStringLiteral("ipuz"))
        return Format::Ipuz;
    return std::nullopt;
}

QByteArray pngOf(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QByteArray contentOf(const sheet::PuzzleDocument &document, Format format, sheet::SheetKind kind)
{
    switch (format) {
    case Format::Pdf: return sheet::sheetPdf(document, kind);
    case Format::Png: return pngOf(sheet::sheetPicture(document, kind));
    case Format::Ipuz: return sheet::ipuzOf(document);
    }
    return {};
}

// The file appears whole or not at all.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

int main(int argc, char *argv[])
{
    tools::useOffscreenPlatformUnlessChosen();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("krossvord-export"));

    QCommandLineParser parser;
    const QCommandLineOption answers(QStringLiteral("answers"), QStringLiteral("Лист с ответами (для PDF и PNG)."));
    tools::processCommandLine(
        parser, app,
        QStringLiteral("Выводит записанный кроссворд в файл: лист для печати (PDF, PNG 300 dpi) или ipuz. "
                       "Формат выбирается по расширению файла."),
        answers, QStringLiteral("FILE.pdf, FILE.png или FILE.ipuz"));

    const std::optional<QString> file = tools::singleFile(parser);
    const std::optional<Format> format = file ? formatOf(*file) : std::nullopt;
    if (!format) {
        tools::tell(QStringLiteral("Укажите один файл с расширением .pdf, .png или .ipuz, например: "
                                   "krossvord-export кроссворд.pdf"));
        return 2;
    }

    const auto stored = sheet::readStoredDocument(tools::dataFolder(parser));
    if (const auto *error = std::get_if<storage::StorageError>(&stored)) {
        tools::tell(error->text + QStringLiteral(" Файл не создан."));
        return 1;
    }
    const sheet::StoredDocument &puzzle = std::get<sheet::StoredDocument>(stored);
    for (const QString &warning : puzzle.warnings)
        tools::tell(warning);

    const sheet::SheetKind kind = parser.isSet(answers) ? sheet::SheetKind::Answers : sheet::SheetKind::Blank;
    if (!writeWhole(*file, contentOf(puzzle.document, *format, kind))) {
        tools::tell(QStringLiteral("Не удалось записать файл %1.").arg(QDir::toNativeSeparators(*file)));
        return 1;
    }
    tools::report(QStringLiteral("Кроссворд выведен в файл %1.").arg(QDir::toNativeSeparators(*file)));
    return 0;
}

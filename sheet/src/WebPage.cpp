// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/WebPage.h"

#include "SheetContent.h"
#include "SheetMessages.h"
#include "puzzle/Grid.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <vector>

namespace krossvord::sheet {

namespace {

// Builds the puzzle's web page by filling a template with a style, a grid table, clue lists and,
// on the blank page, a script with its data. The answers page carries the letters in its markup
// and has no script; the blank page carries salted hashes in their place. Markup and script data
// meet through shared values: cell indices, clue ids and the positions of words in
// `document.words`. The style and the script are hashed for the page's content policy, so their
// text must be final before the policy is written and must go in unchanged.
constexpr int kSaltBytes = 16;

// One of the page's own files, which the build puts into the program.
QString webFile(const QString &name)
{
    QFile file(QStringLiteral(":/sheet/web/") + name);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Double quotes are escaped too, so the result fits both an element's text and a double-quoted
// attribute.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString directionWords(Direction direction)
{
    return direction == Direction::Across ? message::kAcrossWords : message::kDownWords;
}

// These words go into ids, the script's data and the hashed texts. Changing them also changes
// progressKey, and letters kept under the old key are no longer found.
QString directionName(Direction direction)
{
    return direction == Direction::Across ? QStringLiteral("across") : QStringLiteral("down");
}

QString clueId(const NumberedWord &word)
{
    return QStringLiteral("clue-%1-%2").arg(word.number).arg(directionName(word.direction));
}

using CellWords = std::array<std::vector<const NumberedWord *>, kCellCount>;

// The numbered words whose letters go into each cell, by number.
CellWords cellWordsOf(const PuzzleDocument &document)
{
    // The pointers lead into `document.words`, so they hold only while that vector is unchanged.
    // An index outside the grid is skipped, as it would fall outside the array.
    CellWords words;
    for (const NumberedWord &word : document.words)
        for (const int cell : word.cells)
            if (isCellIndex(cell))
                words[cell].push_back(&word);
    return words;
}

// What a screen reader says of the cell: its place, its letter and the words through it.
QString cellLabel(const PuzzleDocument &document, SheetKind kind, int cell, const std::vector<const NumberedWord *> &words)
{
    QString label = message::kWebCellPlace.arg(cellRow(cell) + 1).arg(cellColumn(cell) + 1);
    // The blank page says that the cell is empty, since naming the letter would give the answer
    // away.
    label += kind == SheetKind::Answers ? message::kWebCellLetter.arg(document.letters[cell]) : message::kWebCellEmpty;
    for (const NumberedWord *word : words) {
        const QString number = QString::number(word->number);
        const QString clue = document.clueOf(word->number);
        // All values go in with one arg() call, so a "%1" inside a clue stays text and is not
        // replaced.
        label += clue.isEmpty() ? message::kWebCellWordWithoutClue.arg(number, directionWords(word->direction))
                                : message::kWebCellWord.arg(number, directionWords(word->direction), clue);
    }
    return label;
}

QString cellMarkup(const PuzzleDocument &document, SheetKind kind, int cell, const CellWords &words)
{
    // An unused cell still takes its place in the row, or the cells after it would move left; its
    // role keeps it from being announced as a grid cell.
    if (document.letters[cell].isEmpty())
        return isFramedHole(document, cell) ? QStringLiteral("<td class=\"hole\" role=\"none\"></td>")
                                            : QStringLiteral("<td role=\"none\"></td>");
    QString html = QStringLiteral("<td role=\"gridcell\" id=\"cell-%1\" data-cell=\"%1\" aria-colindex=\"%2\"")
                       .arg(cell)
                       .arg(cellColumn(cell) + 1);
    QStringList numbers;
    for (const int number : document.numbersAt(cell))
        numbers << QString::number(number);
    if (!numbers.isEmpty())
        html += QStringLiteral(" data-number=\"%1\"").arg(numbers.join(u' '));
    // The label contains clue text, so the whole of it is escaped before it goes between the
    // quotes.
    html += QStringLiteral(" aria-label=\"") + escaped(cellLabel(document, kind, cell, words[cell])) + u'"' + u'>';
    if (kind == SheetKind::Answers)
        html += escaped(document.letters[cell]);
    return html + QStringLiteral("</td>");
}

// The grid cut to the rows and columns in use, as the sheet draws it; rows and columns keep
// their places on the whole grid for a screen reader.
QString gridMarkup(const PuzzleDocument &document, SheetKind kind)
{
    const GridFrame frame = frameOf(document);
    const CellWords words = cellWordsOf(document);
    QString html = QStringLiteral("<table class=\"grid\" role=\"grid\" aria-label=\"%1\" aria-rowcount=\"%2\" "
                                  "aria-colcount=\"%2\">\n")
                       .arg(message::kWebGridName)
                       .arg(kGridSide);
    // A frame with first row 3 and 5 rows gives rows 3 to 7, announced as 4 to 8.
    for (int row = frame.firstRow; row < frame.firstRow + frame.rows; ++row) {
        html += QStringLiteral("<tr role=\"row\" aria-rowindex=\"%1\">").arg(row + 1);
        for (int column = frame.firstColumn; column < frame.firstColumn + frame.columns; ++column)
            html += cellMarkup(document, kind, cellIndex(row, column), words);
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>");
}

// A clue of the list: on the page that solves, a button that takes the cursor to its word.
QString clueMarkup(const PuzzleDocument &document, SheetKind kind, const NumberedWord &word)
{
    // The number goes in first and the clue last, so no later arg() call looks for placeholders
    // inside the clue.
    const QString content = QStringLiteral("<span class=\"number\">%1.</span> <span class=\"text\">%2</span>")
                                .arg(word.number)
                                .arg(escaped(shownClue(document, word)));
    // The word's position in `document.words`, which is also its position in scriptData's array.
    // `word` must therefore refer to the element itself; a copy would give a meaningless index.
    const qsizetype index = &word - document.words.data();
    const QString item = kind == SheetKind::Blank
                             ? QStringLiteral("<button type=\"button\" class=\"clue\" data-word=\"%1\">%2</button>")
                                   .arg(index)
                                   .arg(content)
                             : content;
    return QStringLiteral("<li id=\"%1\">%2</li>\n").arg(clueId(word), item);
}

QString cluesMarkup(const PuzzleDocument &document, SheetKind kind)
{
    QString html;
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        const std::vector<const NumberedWord *> words = wordsOf(document, direction);
        // A direction without words gets no section, so no heading stands over an empty list.
        if (words.empty())
            continue;
        const QString heading = QStringLiteral("heading-") + directionName(direction);
        html += QStringLiteral("<section class=\"list\" aria-labelledby=\"%1\">\n<h2 id=\"%1\">%2</h2>\n<ol>\n")
                    .arg(heading, directionHeading(direction));
        for (const NumberedWord *word : words)
            html += clueMarkup(document, kind, *word);
        html += QStringLiteral("</ol>\n</section>\n");
    }
    if (kind == SheetKind::Answers && !document.words.empty()) {
        html += QStringLiteral("<section class=\"answers\" aria-labelledby=\"heading-answers\">\n"
                               "<h2 id=\"heading-answers\">%1</h2>\n")
                    .arg(message::kAnswersHeading);
        for (const Direction direction : {Direction::Across, Direction::Down}) {
            const std::vector<const NumberedWord *> words = wordsOf(document, direction);
            if (!words.empty())
                html += QStringLiteral("<p><b>%1:</b> %2</p>\n").arg(directionHeading(direction), escaped(answersText(words)));
        }
        html += QStringLiteral("</section>\n");
    }
    return html;
}

QString hexSha256(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// What the script hashes the solver's letters into: the page's salt, what is checked, the letters.
QString answerHash(const QString &salt, const QString &what, const QString &letters)
{
    // Since `what` is hashed too, two words with the same letters get different hashes. The line
    // breaks keep the three parts apart; page.js has to join them in the same way.
    return hexSha256(salt + u'\n' + what + u'\n' + letters);
}

QString lettersOf(const PuzzleDocument &document, const std::vector<int> &cells)
{
    QString letters;
    for (const int cell : cells)
        letters += document.letters[cell];
    return letters;
}

// In ascending order of index. Both the grid's hash and the progress key depend on this order.
std::vector<int> cellsInUse(const PuzzleDocument &document)
{
    std::vector<int> cells;
    for (int cell = 0; cell < kCellCount; ++cell)
        if (!document.letters[cell].isEmpty())
            cells.push_back(cell);
    return cells;
}

// The key the browser keeps the solver's letters under: the same for every page of the same
// grid and clues, whatever their salt.
QString progressKey(const PuzzleDocument &document)
{
    QString shown;
    // Only the places of the cells go in, not their letters, so correcting an answer within the
    // same grid and clues keeps the key.
    for (const int cell : cellsInUse(document))
        shown += QStringLiteral("%1 ").arg(cell);
    for (const NumberedWord &word : document.words) {
        shown += QStringLiteral("\n%1 %2:").arg(word.number).arg(directionName(word.direction));
        for (const int cell : word.cells)
            shown += QStringLiteral(" %1").arg(cell);
        // A reworded clue gives another key, and the solver starts with no kept letters.
        shown += u'\n' + document.clueOf(word.number);
    }
    // Half of the 64 hex digits, which is 128 bits.
    return QStringLiteral("krossvord-") + hexSha256(shown).left(32);
}

QString randomSalt()
{
    QByteArray bytes(kSaltBytes, Qt::Uninitialized);
    // Fills all the bytes, which is why the array may start uninitialised.
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    // 16 bytes become 32 hex digits. This text, not the raw bytes, is what gets hashed.
    return QString::fromLatin1(bytes.toHex());
}

// What the script needs beside the markup: no letter of an answer, only the hashes.
QString scriptData(const PuzzleDocument &document)
{
    // One salt serves every hash of the page and is written into the data for the script. It is
    // new on each call, so two pages made from the same puzzle differ.
    const QString salt = randomSalt();
    QJsonArray words;
    // Keeps the order of `document.words`, by which the clue buttons' data-word finds its entry.
    for (const NumberedWord &word : document.words) {
        QJsonArray cells;
        for (const int cell : word.cells)
            cells.append(cell);
        const QString what = QStringLiteral("%1 %2").arg(word.number).arg(directionName(word.direction));
        words.append(QJsonObject{{QStringLiteral("number"), word.number},
                                 {QStringLiteral("direction"), directionName(word.direction)},
                                 {QStringLiteral("cells"), cells},
                                 {QStringLiteral("clue"), clueId(word)},
                                 {QStringLiteral("hash"), answerHash(salt, what, lettersOf(document, word.cells))}});
    }
    const QJsonObject data{
        {QStringLiteral("key"), progressKey(document)},
        {QStringLiteral("salt"), salt},
        {QStringLiteral("grid"), answerHash(salt, QStringLiteral("grid"), lettersOf(document, cellsInUse(document)))},
        {QStringLiteral("words"), words}};
    // The JSON goes into a script element without HTML escaping. It holds only numbers, fixed
    // words, ids and hex digits; clue text added here could end the element early with a closing
    // tag.
    return QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
}

// The sizes of the sheet, for the page's print style and its grid on screen.
QString sizesStyle(const PuzzleDocument &document, SheetKind kind)
{
    const GridFrame frame = frameOf(document);
    // Runs the sheet's whole layout to get the sizes, so the page takes the cell size, text size
    // and list columns that the painted sheet has.
    const SheetSizes sizes = SheetPainter(document, kind).sizes();
    // arg() writes numbers with a decimal point whatever the user's locale, as CSS needs.
    return QStringLiteral(":root{--columns:%1;--rows:%2;--sheet-cell:%3mm;--sheet-text:%4pt;--sheet-list-columns:%5}\n")
        .arg(frame.columns)
        .arg(frame.rows)
        .arg(sizes.cellMm)
        .arg(sizes.textPoints)
        .arg(sizes.columns);
}

// The browser hashes exactly what stands between the tags, so even one added space or line break
// there makes it refuse the block.
QString cspHash(const QString &inline_)
{
    return QStringLiteral("'sha256-%1'").arg(
        QString::fromLatin1(QCryptographicHash::hash(inline_.toUtf8(), QCryptographicHash::Sha256).toBase64()));
}

// Each @NAME@ of the template in one pass, so that nothing put in is read as a placeholder.
QString filledTemplate(const QString &page, const QHash<QString, QString> &values)
{
    // Matches capital Latin letters only, so text such as "@media" is left alone.
    static const QRegularExpression placeholder(QStringLiteral("@([A-Z]+)@"));
    QString filled;
    qsizetype at = 0;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(page)) {
        // In "a@GRID@b" the match runs from 1 to 7: "a" is copied, then the value, and the "b"
        // from 7 on is added after the loop.
        filled += QStringView(page).mid(at, match.capturedStart() - at);
        // A name without a value is replaced by nothing.
        filled += values.value(match.captured(1));
        at = match.capturedEnd();
    }
    filled += QStringView(page).mid(at);
    return filled;
}

}  // namespace

QByteArray webPageOf(const PuzzleDocument &document, SheetKind kind)
{
    // The three files are read on the first call and kept for the rest of the run.
    static const QString page = webFile(QStringLiteral("page.html"));
    static const QString style = webFile(QStringLiteral("page.css"));
    static const QString script = webFile(QStringLiteral("page.js"));

    // The sizes and the stylesheet share one style block, so the hash must be taken of the joined
    // text.
    const QString shownStyle = sizesStyle(document, kind) + style;
    QString csp = QStringLiteral("default-src 'none'; style-src %1; base-uri 'none'; form-action 'none'").arg(cspHash(shownStyle));
    QString scripts;
    // The answers page gets no script-src, so default-src 'none' forbids it any script.
    if (kind == SheetKind::Blank) {
        csp += QStringLiteral("; script-src %1").arg(cspHash(script));
        // Only the second block is hashed: the first is data, which the browser doesn't run. One
        // arg() call fills both, so a "%1" in the script's code stays as it is and the hash still
        // fits.
        scripts = QStringLiteral("<script type=\"application/json\" id=\"puzzle-data\">%1</script>\n<script>%2</script>")
                      .arg(scriptData(document), script);
    }
    // Only the title is escaped here. The grid and the clues are finished markup that was escaped
    // piece by piece, and the style and scripts have to stay as they were hashed.
    return filledTemplate(page, {{QStringLiteral("CSP"), csp},
                                 {QStringLiteral("TITLE"), escaped(message::kTitle)},
                                 {QStringLiteral("STYLE"), shownStyle},
                                 {QStringLiteral("GRID"), gridMarkup(document, kind)},
                                 {QStringLiteral("CLUES"), cluesMarkup(document, kind)},
                                 {QStringLiteral("SCRIPTS"), scripts}})
        .toUtf8();
}

}  // namespace krossvord::sheet

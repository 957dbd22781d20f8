// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFixtures.h"
#include "sheet/WebPage.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace krossvord;

namespace {

// Checks the HTML page that sheet::webPageOf() builds for a puzzle, in its blank and its answers
// kind. The tests render a page with page() and look for literal markup in it, or cut a piece out
// with between(). scriptData() reads the JSON block of a blank page, while hexSha256() and
// cspSource() compute hashes anew for comparison with those the page carries. The tests share no
// state, so their order does not matter.
QString page(const sheet::PuzzleDocument &document, sheet::SheetKind kind = sheet::SheetKind::Blank)
{
    return QString::fromUtf8(sheet::webPageOf(document, kind));
}

// The text between the first `open` and the `close` after it.
QString between(const QString &text, const QString &open, const QString &close)
{
    const qsizetype start = text.indexOf(open);
    if (start < 0)
        return {};
    // The search for `close` starts behind `open`. An `open` that itself holds a closing tag, as
    // in the policy test, therefore does not end the piece at once.
    const qsizetype from = start + open.size();
    return text.mid(from, text.indexOf(close, from) - from);
}

QJsonObject scriptData(const QString &html)
{
    // A missing block or broken JSON ends as an empty object. Its values then read as empty
    // strings, so the failure shows in the caller's comparisons, not here.
    return QJsonDocument::fromJson(
               between(html, QStringLiteral("<script type=\"application/json\" id=\"puzzle-data\">"), QStringLiteral("</script>"))
                   .toUtf8())
        .object();
}

QString hexSha256(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString cspSource(const QString &inline_)
{
    // A policy names an inline element by the Base64 form of the SHA-256 of its exact text, in
    // single quotes. One changed space in the element gives another value.
    return QStringLiteral("'sha256-%1'").arg(
        QString::fromLatin1(QCryptographicHash::hash(inline_.toUtf8(), QCryptographicHash::Sha256).toBase64()));
}

sheet::PuzzleDocument smallPuzzleWithClue(const QString &clue)
{
    std::vector<QString> clues = test::smallPuzzleClues();
    // Clue 0 belongs to word 1; the records and the other clues stay as they are.
    clues[0] = clue;
    return sheet::documentOf(test::smallPuzzleRecords(), clues);
}

}  // namespace

class WebPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cluesAreEscapedWhereverThePageShowsThem_data();
    void cluesAreEscapedWhereverThePageShowsThem();
    void theBlankPageHoldsNoAnswerOnlyItsSaltedHashes();
    void eachPageHasItsOwnSaltAndOneProgressKey();
    void thePolicyAllowsExactlyTheInlineStyleAndScript();
    void theGridIsCutAndNumberedAsTheSheets();
    void theAnswersPageShowsTheLettersAndRunsNoScript();
};

void WebPageTest::cluesAreEscapedWhereverThePageShowsThem_data()
{
    QTest::addColumn<QString>("clue");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("a script") << QStringLiteral("<script>alert(1)</script>")
                              << QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;");
    QTest::newRow("an attribute's end") << QStringLiteral("\" onmouseover=\"alert(1)")
                                        << QStringLiteral("&quot; onmouseover=&quot;alert(1)");
    QTest::newRow("the style's end") << QStringLiteral("</style><img src=x>") << QStringLiteral("&lt;/style&gt;&lt;img src=x&gt;");
    // A clue that already looks escaped is still plain text, so its ampersand is escaped once more
    // and the reader sees "&amp;" as it was typed.
    QTest::newRow("an entity") << QStringLiteral("Том &amp; Джерри") << QStringLiteral("Том &amp;amp; Джерри");
    // Nothing here needs escaping. The row shows that text shaped like a template mark or a
    // QString::arg() place comes through unreplaced.
    QTest::newRow("a placeholder") << QStringLiteral("@GRID@ и %1 %2") << QStringLiteral("@GRID@ и %1 %2");
}

void WebPageTest::cluesAreEscapedWhereverThePageShowsThem()
{
    QFETCH(QString, clue);
    QFETCH(QString, escaped);
    for (const sheet::SheetKind kind : {sheet::SheetKind::Blank, sheet::SheetKind::Answers}) {
        const QString html = page(smallPuzzleWithClue(clue), kind);
        // In the list, and in the names of the three cells of word 1.
        QCOMPARE(html.count(escaped), 4);
        // In the placeholder row both texts are equal, so the raw clue must be present; in the
        // other rows it must not appear anywhere on the page.
        if (!escaped.contains(clue))
            QVERIFY(!html.contains(clue));
        // A blank page has two script elements, the JSON data and the code. A third would mean
        // that a clue had opened one.
        QCOMPARE(html.count(QStringLiteral("<script")), kind == sheet::SheetKind::Blank ? 2 : 0);
        QCOMPARE(html.count(QStringLiteral("<table")), 1);
    }
}

void WebPageTest::theBlankPageHoldsNoAnswerOnlyItsSaltedHashes()
{
    const sheet::PuzzleDocument document = test::realisticPuzzle();
    const QString html = page(document);
    for (const NumberedWord &word : document.words)
        QVERIFY2(!html.contains(word.text), qPrintable(word.text));
    // No letter of the grid stands in a cell.
    QVERIFY(!QRegularExpression(QStringLiteral("aria-label=\"[^\"]*буква")).match(html).hasMatch());
    // Ё lies outside the range А-Я in Unicode and has to be listed on its own.
    QVERIFY(!QRegularExpression(QStringLiteral("\">[А-ЯЁ]</td>")).match(html).hasMatch());

    const QJsonObject data = scriptData(html);
    const QString salt = data.value(QStringLiteral("salt")).toString();
    QCOMPARE(salt.size(), 32);
    QString gridLetters;
    for (const QString &letter : document.letters)
        gridLetters += letter;
    // The hashed text is the salt, a line "grid", then the letters in cell order. Changing a
    // separator or the order on one side alone breaks the match.
    QCOMPARE(data.value(QStringLiteral("grid")).toString(), hexSha256(salt + QStringLiteral("\ngrid\n") + gridLetters));

    const QJsonArray words = data.value(QStringLiteral("words")).toArray();
    QCOMPARE(words.size(), qsizetype(document.words.size()));
    // The page lists the words in the document's order, so the last entries belong together. The
    // fixture has to end with a down word for the literals below to hold.
    const NumberedWord &last = document.words.back();
    const QJsonObject word = words.last().toObject();
    QCOMPARE(word.value(QStringLiteral("number")).toInt(), last.number);
    QCOMPARE(word.value(QStringLiteral("direction")).toString(), QStringLiteral("down"));
    // For a word numbered 7 the text is the salt, the line "7 down" and the answer. arg() works on
    // the middle literal before the joining, so it never touches salt or answer.
    QCOMPARE(word.value(QStringLiteral("hash")).toString(),
             hexSha256(salt + QStringLiteral("\n%1 down\n").arg(last.number) + last.text));
}

void WebPageTest::eachPageHasItsOwnSaltAndOneProgressKey()
{
    const QJsonObject first = scriptData(page(test::smallPuzzle()));
    const QJsonObject second = scriptData(page(test::smallPuzzle()));
    QVERIFY(first.value(QStringLiteral("salt")) != second.value(QStringLiteral("salt")));
    // The letters are the same on both pages; the hashes differ through the salt alone.
    QVERIFY(first.value(QStringLiteral("grid")) != second.value(QStringLiteral("grid")));
    // The key must not depend on the salt, or a newly made page of the same puzzle would get
    // another one. A changed clue does change it.
    QCOMPARE(first.value(QStringLiteral("key")), second.value(QStringLiteral("key")));
    const QJsonObject otherClue = scriptData(page(smallPuzzleWithClue(QStringLiteral("Мурлыка"))));
    QVERIFY(first.value(QStringLiteral("key")) != otherClue.value(QStringLiteral("key")));
}

void WebPageTest::thePolicyAllowsExactlyTheInlineStyleAndScript()
{
    const QString html = page(test::smallPuzzle());
    const QString policy = between(html, QStringLiteral("http-equiv=\"Content-Security-Policy\" content=\""), QStringLiteral("\""));
    const QString style = between(html, QStringLiteral("<style>"), QStringLiteral("</style>"));
    // The opening text spans the end of the JSON block, which picks the second script element, the
    // one that runs. The JSON block is data and needs no hash in the policy.
    const QString script = between(html, QStringLiteral("</script>\n<script>"), QStringLiteral("</script>"));
    QVERIFY(!style.isEmpty() && !script.isEmpty());
    QCOMPARE(policy, QStringLiteral("default-src 'none'; style-src %1; base-uri 'none'; form-action 'none'; script-src %2")
                         .arg(cspSource(style), cspSource(script)));
    // Nothing to fetch, and no style the policy would refuse.
    for (const char *fetching : {"src=", "href=", "url(", "@import", " style=\""})
        QVERIFY2(!html.contains(QLatin1String(fetching)), fetching);
}

void WebPageTest::theGridIsCutAndNumberedAsTheSheets()
{
    const QString html = page(test::smallPuzzle());
    QCOMPARE(html.count(QStringLiteral("<tr ")), 3);
    QCOMPARE(html.count(QStringLiteral("<td ")), 9);
    // Three rows of three cells: eight hold letters and the ninth is a hole, which gets no
    // gridcell role.
    QCOMPARE(html.count(QStringLiteral("<td role=\"gridcell\"")), 8);
    QCOMPARE(html.count(QStringLiteral("<td class=\"hole\"")), 1);
    // Words 1 and 3 both start on this cell, so it carries both numbers and its label names both
    // clues, the across word first.
    QVERIFY(html.contains(QStringLiteral(
        "<td role=\"gridcell\" id=\"cell-0\" data-cell=\"0\" aria-colindex=\"1\" data-number=\"1 3\" aria-label=\"Клетка: "
        "строка 1, столбец 1, пусто; слово 1 по горизонтали: Домашнее животное; слово 3 по вертикали: Морской "
        "великан\"></td>")));
    // Word 2 has no clue: the cell's label says so in words, and the list below shows a dash.
    QVERIFY(html.contains(QStringLiteral("aria-label=\"Клетка: строка 3, столбец 2, пусто; слово 2 по горизонтали, без вопроса\"")));
    QVERIFY(html.contains(QStringLiteral("<span class=\"number\">2.</span> <span class=\"text\">—</span>")));
    QVERIFY(html.contains(QStringLiteral("--columns:3;--rows:3;--sheet-cell:12mm;--sheet-text:11pt;--sheet-list-columns:2")));

    // A grid whose words stand apart from the top left corner is cut to them.
    std::vector<storage::StoredRecord> records{storage::WordRecord{QStringLiteral("ДОМ"), 4, 6, storage::kAcross}};
    const QString cut = page(sheet::documentOf(records, {QStringLiteral("Жилище")}));
    QCOMPARE(cut.count(QStringLiteral("<tr ")), 1);
    // Cutting keeps the positions of the full grid: row 4, column 6 is cell 4 * 15 + 6 = 66, and
    // the row index counts from one, hence 5.
    QVERIFY(cut.contains(QStringLiteral("<tr role=\"row\" aria-rowindex=\"5\"><td role=\"gridcell\" id=\"cell-66\"")));
    QVERIFY(cut.contains(QStringLiteral("--columns:3;--rows:1;")));
}

void WebPageTest::theAnswersPageShowsTheLettersAndRunsNoScript()
{
    const QString html = page(test::smallPuzzle(), sheet::SheetKind::Answers);
    QVERIFY(!html.contains(QStringLiteral("<script")));
    QVERIFY(!html.contains(QStringLiteral("script-src")));
    // The blank page test forbids this very "буква" in a label; here it must stand beside the
    // visible letter.
    QVERIFY(html.contains(QStringLiteral("aria-label=\"Клетка: строка 1, столбец 2, буква О; слово 1 по горизонтали: "
                                         "Домашнее животное\">О</td>")));
    QVERIFY(html.contains(QStringLiteral("<h2 id=\"heading-answers\">Ответы</h2>")));
    // A no-break space ties each number to its word.
    QVERIFY(html.contains(QStringLiteral("<p><b>По вертикали:</b> 3.\u00a0КИТ, 4.\u00a0ТОР.</p>")));
    QVERIFY(!html.contains(QStringLiteral("<button")));
}

QTEST_MAIN(WebPageTest)
#include "tst_webpage.moc"

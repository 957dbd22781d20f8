// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationSetUp.h"
#include "KeyboardInput.h"
#include "StartedWindow.h"
#include "layout/WordListFile.h"
#include "sheet/IpuzReader.h"
#include "words/WordList.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace krossvord;

namespace {

// Й and Ё written as a base letter and a combining mark, the way some editors and web pages
// hand them over.
const QString kDecomposedYot = QStringLiteral("И\u0306");
const QString kDecomposedYo = QStringLiteral("Е\u0308");

// Every reader of outside text: what the program keeps of `text` read through it.
enum class Reader {
    LayoutListWord,
    LayoutListClue,
    IpuzLetter,
    IpuzClue,
    ComposerWordList,
    ClueBoxPaste,
    ClueBoxTyping,
};

// Builds a crossword two cells wide and one high: К stands in the first cell and `letter` in the
// second, so the reader hands it back as letters[1]. Both arguments go into the JSON unescaped and
// must hold no quote or backslash. The two-argument arg() fills both places in one pass, so a
// percent sign in `letter` is not taken for a place.
QString ipuzWith(const QString &letter, const QString &clue)
{
    return QStringLiteral("{\"version\": \"http://ipuz.org/v2\", \"kind\": [\"http://ipuz.org/crossword#1\"], "
                          "\"dimensions\": {\"width\": 2, \"height\": 1}, \"puzzle\": [[1, 0]], "
                          "\"solution\": [[\"К\", \"%1\"]], \"clues\": {\"Across\": [{\"number\": 1, \"clue\": \"%2\"}]}}")
        .arg(letter, clue);
}

}  // namespace

// Lets a Reader travel through a test data column and QFETCH. The macro has to stand outside every
// namespace.
Q_DECLARE_METATYPE(Reader)

class ComposedTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void everyReaderKeepsTheComposedLetter_data();
    void everyReaderKeepsTheComposedLetter();

private:
    // What the program holds after reading the word `word` (with its clue `clue`) through `reader`.
    QString readThrough(Reader reader, const QString &word, const QString &clue);
    // Returns the part the box kept of `text`, or a sentence saying what went wrong. Such a
    // sentence never equals the expected letters, so the comparison fails and prints the reason.
    QString pasteOrType(Reader reader, const QString &text);

    // One folder serves all rows, while each row that needs a window starts a new one on it.
    QTemporaryDir dataFolder_;
};

void ComposedTextTest::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so no window is started on a folder
    // that does not exist.
    QVERIFY(dataFolder_.isValid());
    test::setUpApplicationAsMainDoes();
}

void ComposedTextTest::cleanup()
{
    // Runs after each data row, so a dialog nobody scripted fails the row that raised it.
    QCOMPARE(test::ModalDialogAnswerer::takeUnexpected(), QStringList());
}

QString ComposedTextTest::pasteOrType(Reader reader, const QString &text)
{
    test::StartedWindow started(dataFolder_.path());
    auto *box = started.control<QLineEdit>("txt", 0);
    started.clickAt(box->geometry().center(), Qt::LeftButton);
    test::typeText(box, QStringLiteral("Вопрос "));
    if (reader == Reader::ClueBoxPaste) {
        // The clipboard has to be filled before the key press. The text then enters through the
        // box's own Ctrl+V handling and not through setText.
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        test::typeText(box, text);
    }
    // Typing goes on after the pasted letters.
    test::typeText(box, QStringLiteral("!"));
    const QString shown = box->text();
    // The box and the window's state each hold the clue, and composing the letter in just one of
    // them would leave them different.
    if (started.window().state().txt[0] != shown)
        return QStringLiteral("the box shows «%1», the window holds «%2»").arg(shown, started.window().state().txt[0]);
    // If composing the text put the cursor elsewhere, the exclamation mark would land inside the
    // text or before it.
    if (!shown.startsWith(QStringLiteral("Вопрос ")) || !shown.endsWith(u'!'))
        return QStringLiteral("the cursor moved: «%1»").arg(shown);
    // «Вопрос » is seven characters long: «Вопрос Й!» gives «Й!» after mid(7) and «Й» after
    // chopped(1).
    return shown.mid(7).chopped(1);
}

QString ComposedTextTest::readThrough(Reader reader, const QString &word, const QString &clue)
{
    // Each reader gets the smallest input it accepts, and a reading error comes back as its text,
    // so that the failed comparison shows it.
    switch (reader) {
    case Reader::LayoutListWord:
    case Reader::LayoutListClue: {
        const Result<std::vector<layout::ListEntry>> read =
            layout::readLayoutList((word + QStringLiteral(" — ") + clue + u'\n').toUtf8());
        if (!read.ok())
            return read.error().text;
        // Anything but exactly one entry gives an empty string, which no row of the test expects.
        if (read.value().size() != 1)
            return {};
        return reader == Reader::LayoutListWord ? read.value().front().word : read.value().front().clue;
    }
    case Reader::IpuzLetter:
    case Reader::IpuzClue: {
        const Result<sheet::IpuzCrossword> read = sheet::readIpuz(ipuzWith(word, clue).toUtf8());
        if (!read.ok())
            return read.error().text;
        // The second cell is the one ipuzWith() fills with the letter under test.
        if (reader == Reader::IpuzLetter)
            return read.value().letters[1];
        return read.value().clues.empty() ? QString() : read.value().clues.front().text;
    }
    case Reader::ComposerWordList: {
        const words::ParsedWordList list = words::parseWordList((word + u'\n').toUtf8());
        return list.words.size() == 1 ? list.words.front() : QStringLiteral("no word read");
    }
    case Reader::ClueBoxPaste:
    case Reader::ClueBoxTyping:
        // The clue box rows use the clue alone; their word is empty.
        return pasteOrType(reader, clue);
    }
    // Each enumerator returns inside the switch, so this is reached only by a value outside the
    // enum.
    return {};
}

void ComposedTextTest::everyReaderKeepsTheComposedLetter_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("clue");
    QTest::addColumn<QString>("kept");

    // A combining mark has no case, so toLower() changes only its base letter and leaves и
    // followed by the breve. The clue thus has one mark inside a word and one at the very end of
    // the text.
    const QString clue = QStringLiteral("Чай и ") + kDecomposedYo + QStringLiteral("лка ") + kDecomposedYot.toLower();
    const QString composedClue = QStringLiteral("Чай и Ёлка й");
    QTest::newRow("layout list, word") << Reader::LayoutListWord << QStringLiteral("ЗАИ\u0306КА") << clue
                                       << QStringLiteral("ЗАЙКА");
    QTest::newRow("layout list, clue") << Reader::LayoutListClue << QStringLiteral("ЗАЙКА") << clue << composedClue;
    QTest::newRow("ipuz, letter") << Reader::IpuzLetter << kDecomposedYot << clue << QStringLiteral("Й");
    QTest::newRow("ipuz, clue") << Reader::IpuzClue << QStringLiteral("Й") << clue << composedClue;
    QTest::newRow("composer's word list") << Reader::ComposerWordList << QStringLiteral("ЁЖИ\u0306") << QString()
                                          << QStringLiteral("ЁЖЙ");
    QTest::newRow("clue box, Ctrl+V") << Reader::ClueBoxPaste << QString() << clue << composedClue;
    // The mark has to join a letter that is already in the box, unlike the paste, where both
    // arrive together.
    QTest::newRow("clue box, typing the mark after its letter")
        << Reader::ClueBoxTyping << QString() << kDecomposedYot << QStringLiteral("Й");
}

void ComposedTextTest::everyReaderKeepsTheComposedLetter()
{
    QFETCH(Reader, reader);
    QFETCH(QString, word);
    QFETCH(QString, clue);
    QFETCH(QString, kept);
    QCOMPARE(readThrough(reader, word, clue), kept);
}

// The class is declared in this source file, so the moc output has to be included below it.
QTEST_MAIN(ComposedTextTest)
#include "tst_composedtext.moc"

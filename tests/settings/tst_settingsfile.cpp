// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsFile.h"
#include "settings/WordSettings.h"

#include "support/FileState.h"
#include "support/NonRegularFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace krossvord;
using namespace krossvord::settings;
using krossvord::test::fileState;
using krossvord::test::nativePath;
using krossvord::test::nonRegularKinds;
using krossvord::test::plantNonRegular;
using krossvord::test::shownKind;
using krossvord::test::writeFile;

// The settings file as the program reads and writes it: one parser for both ways, nothing but a
// file ever read, every line that is no setting of the program's kept.
class SettingsFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row, so a file or pipe planted for one row is gone for the next.
    void init();

    void textOfASettingIsReadAsIniFilesWriteIt_data();
    void textOfASettingIsReadAsIniFilesWriteIt();
    void writtenSettingReadsBackAndTheOtherLinesStay();
    void whatIsNoFileIsNamedWithoutWaitingAndLeftAsItWas_data();
    void whatIsNoFileIsNamedWithoutWaitingAndLeftAsItWas();
    void missingFileReadsAsEmpty();
    void theWordSettingsComeFromTheirSection_data();
    void theWordSettingsComeFromTheirSection();
    void theFillSettingsComeFromTheWordsSection_data();
    void theFillSettingsComeFromTheWordsSection();

private:
    QString settingsPath() const { return dir_->filePath(QStringLiteral("krossvord.ini")); }

    // Owns the folder of the current row; assigning a new one in init() deletes the old folder
    // with its contents.
    std::unique_ptr<QTemporaryDir> dir_;
};

void SettingsFileTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void SettingsFileTest::textOfASettingIsReadAsIniFilesWriteIt_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");  // null: no text
    QTest::newRow("quoted, with commas") << QByteArray("[composer]\nhash=\"a,b=c\"\n") << QStringLiteral("a,b=c");
    // The blanks before the key, around the equals sign and after the value all fall away, so the
    // key is "hash" and the text "12345".
    QTest::newRow("bare, blanks around") << QByteArray("[composer]\n hash = 12345 \n") << QStringLiteral("12345");
    QTest::newRow("CR LF line ends") << QByteArray("[composer]\r\nhash=\"x\"\r\n") << QStringLiteral("x");
    QTest::newRow("bare with a comma is a list") << QByteArray("[composer]\nhash=a,b\n") << QString();
    // The key has to stand in the section asked for. Here [composer] does exist, but the only hash
    // line belongs to [window].
    QTest::newRow("in another section") << QByteArray("[window]\nhash=1\n[composer]\nother=2\n") << QString();
    QTest::newRow("before any section") << QByteArray("hash=1\n[composer]\n") << QString();
    // A section may appear twice. The search does not let the later line override the earlier one.
    QTest::newRow("the first of two lines")
        << QByteArray("[composer]\nhash=first\n[composer]\nhash=second\n") << QStringLiteral("first");
    // Starts with a NUL byte, hence the explicit length. Such a file still reads without an error
    // and merely holds no such setting.
    QTest::newRow("junk") << QByteArray("\x00\xff\x01[=\n\x80", 6) << QString();
}

void SettingsFileTest::textOfASettingIsReadAsIniFilesWriteIt()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QVERIFY(writeFile(settingsPath(), content));
    const krossvord::Result<SettingsFile> settings = SettingsFile::read(settingsPath());
    QVERIFY(settings.ok());
    const std::optional<QString> read = settings.value().text("composer", "hash");
    // isNull() and not isEmpty(), so that a row could also expect a text that is there but empty.
    QCOMPARE(read.has_value(), !text.isNull());
    if (read)
        QCOMPARE(*read, text);
}

void SettingsFileTest::writtenSettingReadsBackAndTheOtherLinesStay()
{
    // Puts something on each side of the line to be changed: a comment and another section before
    // it, another key of the same section after it.
    QVERIFY(writeFile(settingsPath(), "; a note\n[window]\nkept=yes\n[composer]\nhash=old\nother=1\n"));
    krossvord::Result<SettingsFile> settings = SettingsFile::read(settingsPath());
    QVERIFY(settings.ok());
    // Moves the settings out of the result so that they can be changed; the result is not used
    // again after this.
    SettingsFile changed = std::move(settings).value();
    // The comma is the point of this value: written without quotes it would read back as a list
    // and not as text.
    changed.setText("composer", "hash", "$new,value$");
    QCOMPARE(changed.write(), std::nullopt);

    // The new line takes the old one's place and gains its quotes, while the lines around it keep
    // their bytes and their order.
    QCOMPARE(fileState(settingsPath()),
             QByteArray("; a note\n[window]\nkept=yes\n[composer]\nhash=\"$new,value$\"\nother=1\n"));
    const krossvord::Result<SettingsFile> again = SettingsFile::read(settingsPath());
    QVERIFY(again.ok());
    QCOMPARE(again.value().text("composer", "hash"), std::optional(QStringLiteral("$new,value$")));
    // The listing also shows that writing leaves no helper file behind in the folder.
    QVERIFY(QDir(dir_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries) == QStringList{"krossvord.ini"});
}

void SettingsFileTest::whatIsNoFileIsNamedWithoutWaitingAndLeftAsItWas_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : nonRegularKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// A pipe with no writer would hold the reader for ever: the window froze when guess mode was left.
void SettingsFileTest::whatIsNoFileIsNamedWithoutWaitingAndLeftAsItWas()
{
    QFETCH(QString, kind);
    QVERIFY(plantNonRegular(kind, settingsPath()));
    // QDir::System makes the listing include pipes, sockets and devices. Without it the planted
    // thing would be missing both before and after, and the comparison at the end could not notice
    // that it had gone.
    const QStringList before = QDir(dir_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);

    // Has to return by itself: if it opened a pipe for reading, the test would hang here instead
    // of failing.
    const krossvord::Result<SettingsFile> settings = SettingsFile::read(settingsPath());
    QVERIFY(!settings.ok());
    QCOMPARE(settings.error().text, QStringLiteral("Вместо файла настроек %1 находится %2.")
                                        .arg(nativePath(settingsPath()), shownKind(kind)));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System), before);
}

void SettingsFileTest::missingFileReadsAsEmpty()
{
    // A missing file is no error, unlike something else in its place: a program that has never
    // saved a setting starts with an empty set.
    const krossvord::Result<SettingsFile> settings = SettingsFile::read(settingsPath());
    QVERIFY(settings.ok());
    QCOMPARE(settings.value().text("composer", "hash"), std::nullopt);
}

void SettingsFileTest::theWordSettingsComeFromTheirSection_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("yoApart");
    QTest::newRow("no setting: Е and Ё one letter") << QByteArray("[composer]\nhash=x\n") << false;
    QTest::newRow("kept apart") << QByteArray("[words]\nyoApart=true\n") << true;
    QTest::newRow("quoted") << QByteArray("[words]\nyoApart=\"true\"\n") << true;
    QTest::newRow("said false") << QByteArray("[words]\nyoApart=false\n") << false;
    // A value that can't be understood gives the default, the same as no line at all, and does not
    // count as "true" just because it is not empty.
    QTest::newRow("neither true nor false") << QByteArray("[words]\nyoApart=да\n") << false;
    QTest::newRow("in another section") << QByteArray("[composer]\nyoApart=true\n") << false;
}

void SettingsFileTest::theWordSettingsComeFromTheirSection()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, yoApart);
    QVERIFY(writeFile(settingsPath(), content));
    QCOMPARE(readWordSettings(settingsPath()).yoApart, yoApart);
}

void SettingsFileTest::theFillSettingsComeFromTheWordsSection_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("twoLetters");
    // The table writes -1 for "none", which can't clash with a real value because scores below 0
    // are refused.
    QTest::addColumn<int>("minScore");  // -1: none given, the fill's own
    QTest::newRow("no setting") << QByteArray("[words]\nyoApart=true\n") << false << -1;
    QTest::newRow("both given") << QByteArray("[words]\nfillTwoLetters=true\nfillMinScore=55\n") << true << 55;
    // Zero is a valid score and has to stay distinct from "none given", which is why the setting
    // is optional and not a plain number.
    QTest::newRow("the extremes") << QByteArray("[words]\nfillMinScore=0\n") << false << 0;
    QTest::newRow("quoted") << QByteArray("[words]\nfillMinScore=\"100\"\n") << false << 100;
    // A value out of range is dropped and not pulled back to the limit: 101 gives no score, not
    // 100.
    QTest::newRow("past 100") << QByteArray("[words]\nfillMinScore=101\n") << false << -1;
    QTest::newRow("below 0") << QByteArray("[words]\nfillMinScore=-5\n") << false << -1;
    // Neither value can be read, and each key falls back to its own default.
    QTest::newRow("no number") << QByteArray("[words]\nfillMinScore=много\nfillTwoLetters=да\n") << false << -1;
    QTest::newRow("in another section") << QByteArray("[composer]\nfillTwoLetters=true\nfillMinScore=50\n") << false << -1;
}

void SettingsFileTest::theFillSettingsComeFromTheWordsSection()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, twoLetters);
    QFETCH(int, minScore);
    QVERIFY(writeFile(settingsPath(), content));
    const WordSettings settings = readWordSettings(settingsPath());
    QCOMPARE(settings.fillTwoLetters, twoLetters);
    // Turns the table's -1 into an empty optional; 55 becomes an optional holding 55, and 0 one
    // holding 0.
    QCOMPARE(settings.fillMinScore, minScore < 0 ? std::nullopt : std::optional(minScore));
}

// No windows are involved, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settingsfile.moc"

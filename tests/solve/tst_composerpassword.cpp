/*
 * Tests the stored composer password at two levels: the ComposerPassword class called directly,
 * and the command-line tool run as a child process. Both work on one settings file in a temporary
 * folder that init() renews, so no case sees a password left by another. Tool results are read
 * back through ComposerPassword, which shows that the two agree on the stored format. change()
 * returns an error or nothing, so QVERIFY(!password.change(...)) means that the change succeeded.
 */
#include "ComposerPassword.h"
#include "FileState.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace krossvord::solve;
using krossvord::test::fileState;
using krossvord::test::writeFile;

namespace {

// Mixed case, a blank inside and a letter that Unicode can also write decomposed.
const QString kPassword = QStringLiteral("Ключ й 42");

// A settings file whose hash has the given argon2id parameters and a salt and digest of the
// lengths the tool writes.
QByteArray hashSetting(const char *parameters)
{
    // The quotes matter: QSettings splits an unquoted INI value at its commas into a list, and the
    // argon2 parameters are separated by commas.
    return QByteArray("[composer]\npasswordHash=\"$argon2id$v=19$") + parameters
        + "$kBsW1aclgrQiedKTR1cmqg$C5VLnQVFcUcPNGpKdkGYZ8XfJARPjBrUmAjVW17Q2Zw\"\n";
}

}  // namespace

// The composer password setting: only a hash is stored, and only the exact text opens it.
class ComposerPasswordTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this before each test function and again before each data row. Assigning the new
    // folder deletes the previous one with its files.
    void init();

    // QtTest pairs functions by name: the one ending in _data fills a table, and its partner then
    // runs once for each row.
    void onlyTheExactTextMatches_data();
    void onlyTheExactTextMatches();
    void settingThatIsMissingOrDamagedIsNotSetUp_data();
    void settingThatIsMissingOrDamagedIsNotSetUp();
    void changeStoresOnlyAHashAndReplacesTheOldPassword();
    void changeKeepsOtherSettings();
    void changeRefusesTextsThatABareOkOrCancelWouldGive_data();
    void changeRefusesTextsThatABareOkOrCancelWouldGive();
    void changeReportsASettingsFileThatCannotBeWritten_data();
    void changeReportsASettingsFileThatCannotBeWritten();

    void toolSetsThePasswordFromStandardInput_data();
    void toolSetsThePasswordFromStandardInput();
    void toolRefusesInputThatIsNoPassword_data();
    void toolRefusesInputThatIsNoPassword();
    void toolWithoutTerminalAsksForStandardInput();

private:
    QString settingsPath() const { return dir_->filePath(QStringLiteral("krossvord.ini")); }
    // Returns the tool's exit code, or -1 if it did not start, crashed or ran out of time.
    int runTool(const QStringList &arguments, const QByteArray &input);

    std::unique_ptr<QTemporaryDir> dir_;
};

void ComposerPasswordTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void ComposerPasswordTest::onlyTheExactTextMatches_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");
    QTest::newRow("the password") << kPassword << true;
    QTest::newRow("other case") << kPassword.toLower() << false;
    QTest::newRow("leading blank") << QStringLiteral(" ") + kPassword << false;
    QTest::newRow("trailing blank") << kPassword + QStringLiteral(" ") << false;
    QTest::newRow("trailing line feed") << kPassword + QStringLiteral("\n") << false;
    QTest::newRow("a prefix") << kPassword.left(kPassword.size() - 1) << false;
    // Form D splits й into и and a combining breve, so the text looks the same but has 10 UTF-16
    // units instead of 9. It must not match, as the comparison does no normalizing.
    QTest::newRow("decomposed letter") << kPassword.normalized(QString::NormalizationForm_D) << false;
    QTest::newRow("empty, as Cancel gives") << QString() << false;
    QTest::newRow("the prompt's pre-filled text") << QStringLiteral("Пароль") << false;
}

void ComposerPasswordTest::onlyTheExactTextMatches()
{
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    ComposerPassword password(settingsPath());
    // The password is set anew for each row, so a refusal comes from the typed text and not from a
    // missing setting.
    QVERIFY(!password.change(kPassword));
    QVERIFY(password.isSetUp());
    QCOMPARE(password.matches(typed), matches);
}

void ComposerPasswordTest::settingThatIsMissingOrDamagedIsNotSetUp_data()
{
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::newRow("no settings file") << QByteArray();
    QTest::newRow("no password key") << QByteArray("[composer]\nother=1\n");
    QTest::newRow("text that is no hash") << QByteArray("[composer]\npasswordHash=12345\n");
    QTest::newRow("cut-off hash") << QByteArray("[composer]\npasswordHash=\"$argon2id$v=19$m=65536,t=2\"\n");
    QTest::newRow("hash of another algorithm")
        << QByteArray("[composer]\npasswordHash=\"$argon2i$v=19$m=32768,t=4,p=1$c2FsdHNhbHRzYWx0c2FsdA"
                      "$Hh3J8mh6lL1pZcJHmJ4MJpWUB2/PUR7Y3/GUiQMx2x4\"\n");
    // Well-formed argon2id hashes whose parameters are not the ones the tool writes.
    QTest::newRow("time cost of hours") << hashSetting("m=65536,t=4294967295,p=1");
    // Argon2 counts m in KiB: 8388608 KiB are 8 GiB. Such a hash has to be turned down by its
    // parameters, before any attempt to compute it.
    QTest::newRow("memory cost of 8 GiB") << hashSetting("m=8388608,t=2,p=1");
    QTest::newRow("weak memory and time cost") << hashSetting("m=8,t=1,p=1");
    QTest::newRow("twice the time cost") << hashSetting("m=65536,t=4,p=1");
    // Without quotes the commas turn the value into a list of three strings.
    QTest::newRow("list instead of text") << QByteArray("[composer]\npasswordHash=$argon2id$v=19$m=65536,t=2,p=1\n");
    // The length is given because the first byte is NUL, which would otherwise end the text at
    // once and make this row mean "no file".
    QTest::newRow("binary junk") << QByteArray("\x00\xff\x01[=\n\x80", 6);
}

void ComposerPasswordTest::settingThatIsMissingOrDamagedIsNotSetUp()
{
    QFETCH(QByteArray, content);
    if (!content.isEmpty())
        QVERIFY(writeFile(settingsPath(), content));
    const ComposerPassword password(settingsPath());
    QVERIFY(!password.isSetUp());
    // 12345 is the raw value in the "text that is no hash" row, so this also proves that a plain
    // stored text is not accepted as the password.
    QVERIFY(!password.matches(QStringLiteral("12345")));
    QVERIFY(!password.matches(QString()));
}

void ComposerPasswordTest::changeStoresOnlyAHashAndReplacesTheOldPassword()
{
    ComposerPassword password(settingsPath());
    QVERIFY(!password.change(kPassword));
    const QByteArray stored = fileState(settingsPath());
    QVERIFY(stored.contains("$argon2id$"));
    QVERIFY(!stored.contains(kPassword.toUtf8()));
    QVERIFY(!stored.contains("42"));

    // No old password is asked for; the second change simply overrides the first.
    QVERIFY(!password.change(QStringLiteral("другой")));
    QVERIFY(!password.matches(kPassword));
    QVERIFY(password.matches(QStringLiteral("другой")));
}

void ComposerPasswordTest::changeKeepsOtherSettings()
{
    // The file exists before the first change, so change() has to merge its key into it rather
    // than write a fresh file.
    QVERIFY(writeFile(settingsPath(), "[window]\nkept=yes\n"));
    QVERIFY(!ComposerPassword(settingsPath()).change(kPassword));
    QVERIFY(fileState(settingsPath()).contains("kept=yes"));
}

void ComposerPasswordTest::changeRefusesTextsThatABareOkOrCancelWouldGive_data()
{
    QTest::addColumn<QString>("newPassword");
    QTest::newRow("empty") << QString();
    QTest::newRow("the prompt's pre-filled text") << QStringLiteral("Пароль");
}

void ComposerPasswordTest::changeRefusesTextsThatABareOkOrCancelWouldGive()
{
    QFETCH(QString, newPassword);
    ComposerPassword password(settingsPath());
    QVERIFY(!password.change(kPassword));
    // Here an error is the expected result, and the password set before must survive the refused
    // change.
    QVERIFY(password.change(newPassword));
    QVERIFY(password.matches(kPassword));
}

void ComposerPasswordTest::changeReportsASettingsFileThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("a folder in place of the file") << QStringLiteral("krossvord.ini");
    QTest::newRow("a folder that does not exist") << QStringLiteral("missing/krossvord.ini");
}

void ComposerPasswordTest::changeReportsASettingsFileThatCannotBeWritten()
{
    QFETCH(QString, relativePath);
    // Both rows get this folder. In the first it occupies the settings path itself; in the second
    // the path lies below "missing", which is not created.
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("krossvord.ini")));
    const QString path = dir_->filePath(relativePath);
    const krossvord::storage::MaybeError error = ComposerPassword(path).change(kPassword);
    QVERIFY(error);
    // The message must name the file, which has the same name in both rows.
    QVERIFY2(error->text.contains(QStringLiteral("krossvord.ini")), qPrintable(error->text));
    // A failed change must not create the parent folder on the way.
    QVERIFY(!QDir(dir_->filePath(QStringLiteral("missing"))).exists());
}

int ComposerPasswordTest::runTool(const QStringList &arguments, const QByteArray &input)
{
    QProcess tool;
    tool.start(QStringLiteral(KROSSVORD_PASSWORD_TOOL), arguments);
    if (!tool.waitForStarted())
        return -1;
    tool.write(input);
    // Closing the channel gives the tool its end of input; without it, a tool that reads on would
    // wait until the timeout.
    tool.closeWriteChannel();
    if (!tool.waitForFinished(60000))
        return -1;
    // Since -1 stands for every failure to run, callers that expect a refusal test for > 0 and do
    // not mistake a crash for one.
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

void ComposerPasswordTest::toolSetsThePasswordFromStandardInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("line feed") << kPassword.toUtf8() + "\n";
    QTest::newRow("carriage return and line feed") << kPassword.toUtf8() + "\r\n";
    QTest::newRow("no line end") << kPassword.toUtf8();
    QTest::newRow("only the first line counts") << kPassword.toUtf8() + "\nignored\n";
}

void ComposerPasswordTest::toolSetsThePasswordFromStandardInput()
{
    QFETCH(QByteArray, input);
    QCOMPARE(runTool({QStringLiteral("--stdin"), QStringLiteral("--settings"), settingsPath()}, input), 0);
    QVERIFY(!fileState(settingsPath()).contains(kPassword.toUtf8()));
    // This also proves that the line end was stripped: hashed along with the text, it would make
    // the plain password fail, as the "trailing line feed" row above shows.
    QVERIFY(ComposerPassword(settingsPath()).matches(kPassword));
}

void ComposerPasswordTest::toolRefusesInputThatIsNoPassword_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("no input") << QByteArray();
    QTest::newRow("empty line") << QByteArray("\n");
    QTest::newRow("the prompt's pre-filled text") << QByteArray("Пароль\n");
    // 0xcf opens a two-byte UTF-8 sequence, but 0xe0 is no continuation byte, so the input cannot
    // be decoded.
    QTest::newRow("no UTF-8") << QByteArray("\xcf\xe0\xf0\xee\xeb\xfc\n");
}

void ComposerPasswordTest::toolRefusesInputThatIsNoPassword()
{
    QFETCH(QByteArray, input);
    QVERIFY(!ComposerPassword(settingsPath()).change(kPassword));
    QVERIFY(runTool({QStringLiteral("--stdin"), QStringLiteral("--settings"), settingsPath()}, input) > 0);
    QVERIFY(ComposerPassword(settingsPath()).matches(kPassword));
}

void ComposerPasswordTest::toolWithoutTerminalAsksForStandardInput()
{
    // Without --stdin the tool must refuse the piped password, although the text itself is valid.
    // Only the exit code and the absence of a settings file are checked, not the wording.
    QVERIFY(runTool({QStringLiteral("--settings"), settingsPath()}, kPassword.toUtf8() + "\n") > 0);
    QVERIFY(!QFile::exists(settingsPath()));
}

QTEST_GUILESS_MAIN(ComposerPasswordTest)
#include "tst_composerpassword.moc"

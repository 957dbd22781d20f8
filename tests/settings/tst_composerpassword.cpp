// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ComposerPassword.h"
#include "support/FileState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

#include <sys/stat.h>

using namespace krossvord;
using namespace krossvord::settings;
using krossvord::test::fileState;
using krossvord::test::writeFile;

namespace {

// argon2id's least work: for the tests that only wait for a hash, not for the tool's.
constexpr HashCost kQuickCost{1, 8192};

// Mixed case, a blank inside and a letter that Unicode can also write decomposed.
const QString kPassword = QStringLiteral("Ключ й 42");

// A settings file whose hash has the given argon2id parameters and a salt and digest of the
// lengths the tool writes.
QByteArray hashSetting(const char *parameters)
{
    // The value is quoted because the parameters hold commas: "m=8,t=1,p=1" without quotes would
    // be read as a list, and the row would then fail for the wrong reason.
    return QByteArray("[composer]\npasswordHash=\"$argon2id$v=19$") + parameters
        + "$kBsW1aclgrQiedKTR1cmqg$C5VLnQVFcUcPNGpKdkGYZ8XfJARPjBrUmAjVW17Q2Zw\"\n";
}

}  // namespace

// The composer password setting: only a hash is stored, and only the exact text opens it.
class ComposerPasswordTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // a settings file that another one left.
    void init();

    void onlyTheExactTextMatches_data();
    void onlyTheExactTextMatches();
    void settingThatIsMissingOrDamagedIsNotSetUp_data();
    void settingThatIsMissingOrDamagedIsNotSetUp();
    void changeStoresOnlyAHashAndReplacesTheOldPassword();
    void changeKeepsOtherSettings();
    void changeRefusesTextsThatABareOkOrCancelWouldGive_data();
    void changeRefusesTextsThatABareOkOrCancelWouldGive();
    void changeTakesOnlyWhatThePasswordBoxTakes_data();
    void changeTakesOnlyWhatThePasswordBoxTakes();
    void settingsThatAreNoFileAreNamedAndNotSetUp();
    void changeReportsASettingsFileThatCannotBeWritten_data();
    void changeReportsASettingsFileThatCannotBeWritten();

    void changeKeepsThePermissionBitsOfTheSettingsFile_data();
    void changeKeepsThePermissionBitsOfTheSettingsFile();
    void changeNeverWritesThroughALink_data();
    void changeNeverWritesThroughALink();
    void changeLeavesTheOldFileWhenTheNewOneCannotBeStaged();

    void toolReportsSuccessWhateverTheSettingsFileHeldBefore_data();
    void toolReportsSuccessWhateverTheSettingsFileHeldBefore();
    void toolSetsThePasswordFromStandardInput_data();
    void toolSetsThePasswordFromStandardInput();
    void toolRefusesInputThatIsNoPassword_data();
    void toolRefusesInputThatIsNoPassword();
    void toolWithoutTerminalAsksForStandardInput();

private:
    // Names the path without creating anything; until a test or change() writes there, the file is
    // missing.
    QString settingsPath() const { return dir_->filePath(QStringLiteral("krossvord.ini")); }
    // The default value doubles as the result of a failed run. Tests that expect a refusal
    // therefore ask for an exit code above 0, since "not 0" would also accept a tool that crashed
    // or never started.
    struct ToolRun {
        int exitCode = -1;  // -1 when it did not start or end by itself
        QString output;     // standard output, then standard error
    };
    ToolRun runTool(const QStringList &arguments, const QByteArray &input);
    ToolRun setWithTool(const QByteArray &input);

    // Replaced in init(); the QTemporaryDir that gives way removes its folder and what is in it.
    std::unique_ptr<QTemporaryDir> dir_;
};

void ComposerPasswordTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    // A failed check here makes Qt Test skip the test function, so nothing runs against a folder
    // that was not created.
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
    // Leaves "Ключ й 4", which would still match if only a leading part of the text were compared.
    QTest::newRow("a prefix") << kPassword.left(kPassword.size() - 1) << false;
    // The letter й becomes и followed by a combining breve, so the text grows from 9 to 10 UTF-16
    // units while it looks the same on screen. The row shows that typed text is not normalized
    // before it is compared.
    QTest::newRow("decomposed letter") << kPassword.normalized(QString::NormalizationForm_D) << false;
    QTest::newRow("empty, as Cancel gives") << QString() << false;
    QTest::newRow("the prompt's pre-filled text") << QStringLiteral("Пароль") << false;
}

void ComposerPasswordTest::onlyTheExactTextMatches()
{
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    ComposerPassword password(settingsPath(), kQuickCost);
    // change() returns an optional error, so "!" reads as "no error". The tests below use the same
    // form.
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
    // The layout is that of a complete hash and only the algorithm's name differs, so looking for
    // "$argon2" alone would not be enough to refuse it.
    QTest::newRow("hash of another algorithm")
        << QByteArray("[composer]\npasswordHash=\"$argon2i$v=19$m=32768,t=4,p=1$c2FsdHNhbHRzYWx0c2FsdA"
                      "$Hh3J8mh6lL1pZcJHmJ4MJpWUB2/PUR7Y3/GUiQMx2x4\"\n");
    // Well-formed argon2id hashes whose parameters are not the ones the tool writes.
    QTest::newRow("time cost of hours") << hashSetting("m=65536,t=4294967295,p=1");
    // Argon2 counts memory in KiB: 8388608 KiB are 8 GiB, while the 65536 in the neighbouring rows
    // are 64 MiB.
    QTest::newRow("memory cost of 8 GiB") << hashSetting("m=8388608,t=2,p=1");
    // A hash that is cheap to compute is refused like the costly ones: the parameters have to be
    // the expected ones, not merely stay below a limit.
    QTest::newRow("weak memory and time cost") << hashSetting("m=8,t=1,p=1");
    QTest::newRow("twice the time cost") << hashSetting("m=65536,t=4,p=1");
    // The same kind of value without quotes: its commas split it into a list, so there is no
    // single text to take as a hash.
    QTest::newRow("list instead of text") << QByteArray("[composer]\npasswordHash=$argon2id$v=19$m=65536,t=2,p=1\n");
    // The explicit length is needed because the data starts with a NUL byte. Without it the array
    // would be empty, and the test would take that to mean "no file".
    QTest::newRow("binary junk") << QByteArray("\x00\xff\x01[=\n\x80", 6);
}

void ComposerPasswordTest::settingThatIsMissingOrDamagedIsNotSetUp()
{
    QFETCH(QByteArray, content);
    if (!content.isEmpty())
        QVERIFY(writeFile(settingsPath(), content));
    // Built with the default cost, since the table's parameters are judged against the ones the
    // tool writes. The huge costs must be turned down before any hashing starts, or this test
    // would run for hours or use up the memory.
    const ComposerPassword password(settingsPath());
    QVERIFY(!password.isSetUp());
    // One row stores the bare text 12345, so comparing the stored value with the typed one
    // directly would let this through.
    QVERIFY(!password.matches(QStringLiteral("12345")));
    QVERIFY(!password.matches(QString()));
}

void ComposerPasswordTest::changeStoresOnlyAHashAndReplacesTheOldPassword()
{
    ComposerPassword password(settingsPath(), kQuickCost);
    QVERIFY(!password.change(kPassword));
    const QByteArray stored = fileState(settingsPath());
    QVERIFY(stored.contains("$argon2id$"));
    // Looks for the UTF-8 bytes, the form in which the Cyrillic text would stand in the file if it
    // had been written there.
    QVERIFY(!stored.contains(kPassword.toUtf8()));
    // The salt and the digest at the end are random base64, which holds "42" now and then.
    const qsizetype digest = stored.lastIndexOf('$');
    // The stored value ends in "$salt$digest". The last '$' stands before the digest and the one
    // found from digest - 1 stands before the salt, so left() keeps the text up to the parameters.
    // In that part "42", the end of the password, can't turn up by chance.
    QVERIFY(!stored.left(stored.lastIndexOf('$', digest - 1)).contains("42"));

    // Uses the same object again, so the checks below also show that it does not go on answering
    // from the hash it stored first.
    QVERIFY(!password.change(QStringLiteral("другой")));
    QVERIFY(!password.matches(kPassword));
    QVERIFY(password.matches(QStringLiteral("другой")));
}

void ComposerPasswordTest::changeKeepsOtherSettings()
{
    QVERIFY(writeFile(settingsPath(), "[window]\nkept=yes\n"));
    // The file has no [composer] section yet, so the change has to add one beside the [window]
    // section.
    QVERIFY(!ComposerPassword(settingsPath(), kQuickCost).change(kPassword));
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
    ComposerPassword password(settingsPath(), kQuickCost);
    // A password is set first, so that the last check can tell a refusal that leaves it alone from
    // one that clears it.
    QVERIFY(!password.change(kPassword));
    // No "!" here: this call has to return an error.
    QVERIFY(password.change(newPassword));
    QVERIFY(password.matches(kPassword));
}

void ComposerPasswordTest::changeTakesOnlyWhatThePasswordBoxTakes_data()
{
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<bool>("taken");
    // The limit counts UTF-16 units, not bytes: 32767 times ж is 65534 bytes in UTF-8 and is still
    // taken. The last row has just 16384 letters, but 2 * 16384 = 32768 units, one too many.
    QTest::newRow("as long as the box takes") << QString(32767, u'ж') << true;
    QTest::newRow("one character more") << QString(32768, u'ж') << false;
    // Two UTF-16 characters each, as the box counts them.
    QTest::newRow("16,384 letters outside the BMP") << QString::fromUcs4(std::u32string(16384, U'\U0001D400').data(), 16384)
                                                    << false;
}

void ComposerPasswordTest::changeTakesOnlyWhatThePasswordBoxTakes()
{
    QFETCH(QString, newPassword);
    QFETCH(bool, taken);
    ComposerPassword password(settingsPath());
    QVERIFY(!password.change(kPassword));
    const krossvord::MaybeError error = password.change(newPassword);
    QCOMPARE(!error, taken);
    // Whatever the outcome, one password has to work afterwards: the new one if it was taken, the
    // old one if not.
    QVERIFY(password.matches(taken ? newPassword : kPassword));
    // error may be dereferenced here because the comparison above has shown that it is set when
    // taken is false.
    if (!taken)
        QCOMPARE(error->text, QStringLiteral("Пароль длиннее 32767 знаков, а в окно пароля можно ввести не больше 32767 "
                                             "знаков; пароль не изменён."));
}

void ComposerPasswordTest::settingsThatAreNoFileAreNamedAndNotSetUp()
{
    // Opening a pipe for reading blocks until somebody opens it for writing, and nobody does here.
    // The calls below return only if the kind of the file is looked at before it is opened.
    QCOMPARE(::mkfifo(QFile::encodeName(settingsPath()).constData(), 0600), 0);
    ComposerPassword password(settingsPath());
    QVERIFY(!password.isSetUp());
    QVERIFY(!password.matches(kPassword));
    const krossvord::MaybeError unreadable = password.unreadable();
    QVERIFY(unreadable);
    QCOMPARE(unreadable->text, QStringLiteral("Вместо файла настроек %1 находится именованный канал.")
                                   .arg(QDir::toNativeSeparators(settingsPath())));
    const krossvord::MaybeError error = password.change(kPassword);
    QVERIFY(error);
    // change() gives the same sentence as unreadable() and adds what that means for the password,
    // so the two texts have to stay in step.
    QCOMPARE(error->text, unreadable->text + QStringLiteral(" Пароль не изменён."));
    // The pipe has to be there still. Putting a finished new file in its place would make isFile()
    // true.
    QVERIFY(QFileInfo(settingsPath()).isFile() == false && QFileInfo::exists(settingsPath()));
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
    // Made for both rows. In the second one it is merely a neighbour, and the path under test
    // leads into the folder "missing".
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("krossvord.ini")));
    const QString path = dir_->filePath(relativePath);
    const krossvord::MaybeError error = ComposerPassword(path, kQuickCost).change(kPassword);
    QVERIFY(error);
    QVERIFY2(error->text.contains(QStringLiteral("krossvord.ini")), qPrintable(error->text));
    // A missing parent folder has to stay missing: change() reports it and does not create it.
    QVERIFY(!QDir(dir_->filePath(QStringLiteral("missing"))).exists());
}

void ComposerPasswordTest::changeKeepsThePermissionBitsOfTheSettingsFile_data()
{
    // The flags travel through the table as a plain int and are turned back into
    // QFile::Permissions where they are set.
    QTest::addColumn<int>("permissions");
    QTest::newRow("owner only") << int(QFile::ReadOwner | QFile::WriteOwner);
    QTest::newRow("readable by all") << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void ComposerPasswordTest::changeKeepsThePermissionBitsOfTheSettingsFile()
{
    QFETCH(int, permissions);
    QVERIFY(writeFile(settingsPath(), "[window]\nkept=yes\n"));
    // Has to come after writeFile(), as there are no bits to set before the file exists, and
    // before change(), whose effect on them is tested.
    QVERIFY(QFile::setPermissions(settingsPath(), QFile::Permissions(permissions)));
    QVERIFY(!ComposerPassword(settingsPath(), kQuickCost).change(kPassword));
    // The owner's, the group's and the others' bits; the "user" ones only repeat the owner's.
    constexpr int kModeBits = 0x7077;
    // For "owner only" the expected value is 0x4000 | 0x2000 = 0x6000. Qt also reports the current
    // user's rights, 0x0400 | 0x0200, which makes 0x6600 when the owner runs the test; the mask
    // takes those away again.
    QCOMPARE(int(QFile::permissions(settingsPath())) & kModeBits, permissions);
    // Opened with the cost it was written with, because a hash with other parameters than the
    // object's own does not count as set up.
    QVERIFY(ComposerPassword(settingsPath(), kQuickCost).matches(kPassword));
}

void ComposerPasswordTest::changeNeverWritesThroughALink_data()
{
    QTest::addColumn<QString>("linkName");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("changed");
    // A link the user made in place of the settings file is refused; one at the name the new file
    // is written under first is only in the way, and goes.
    QTest::newRow("the settings file is a link") << QStringLiteral("krossvord.ini") << true << false;
    QTest::newRow("the settings file is a dangling link") << QStringLiteral("krossvord.ini") << false << false;
    QTest::newRow("a link at the staging name") << QStringLiteral("krossvord.ini.new") << true << true;
    QTest::newRow("a dangling link at the staging name") << QStringLiteral("krossvord.ini.new") << false << true;
}

void ComposerPasswordTest::changeNeverWritesThroughALink()
{
    QFETCH(QString, linkName);
    QFETCH(bool, targetExists);
    QFETCH(bool, changed);
    // The target lies in a folder of its own, so whatever is written through the link shows up
    // there and can't be mistaken for change()'s own files.
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("elsewhere.ini"));
    const QByteArray outsideBytes = "[composer]\npasswordHash=not touched\n";
    if (targetExists)
        QVERIFY(writeFile(target, outsideBytes));
    // The first argument is what the link points to, the second the link's own name. The target
    // need not exist, which is how the dangling rows come about.
    QVERIFY(QFile::link(target, dir_->filePath(linkName)));

    const krossvord::MaybeError error = ComposerPassword(settingsPath(), kQuickCost).change(kPassword);
    QCOMPARE(!error, changed);
    // For a dangling link the expected value is the state of a name that was never created, so the
    // test need not know how fileState() shows a missing file.
    QCOMPARE(fileState(target), targetExists ? outsideBytes : fileState(outside.filePath(QStringLiteral("none"))));
    // Also catches a file created under another name in the target's folder, which the comparison
    // above would not see.
    QCOMPARE(QDir(outside.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), targetExists ? 1 : 0);
    if (changed) {
        QVERIFY(!QFileInfo(settingsPath()).isSymLink());
        // exists() follows links and is false for a dangling one, so isSymLink() is needed as well
        // to show that the link itself has gone.
        QVERIFY(!QFileInfo::exists(dir_->filePath(linkName)) && !QFileInfo(dir_->filePath(linkName)).isSymLink());
        QVERIFY(ComposerPassword(settingsPath(), kQuickCost).matches(kPassword));
    } else {
        QVERIFY2(error->text.contains(QDir::toNativeSeparators(settingsPath())), qPrintable(error->text));
        // A refusal leaves the user's link in place and does not swap it for a file.
        QVERIFY(QFileInfo(settingsPath()).isSymLink());
    }
}

void ComposerPasswordTest::changeLeavesTheOldFileWhenTheNewOneCannotBeStaged()
{
    ComposerPassword password(settingsPath(), kQuickCost);
    QVERIFY(!password.change(kPassword));
    const QByteArray before = fileState(settingsPath());
    // Unlike a link at this name, a folder is not cleared out of the way, so writing the new file
    // fails before the old one is touched.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("krossvord.ini.new")));

    const krossvord::MaybeError error = password.change(QStringLiteral("другой"));
    QVERIFY(error);
    QVERIFY2(error->text.contains(QDir::toNativeSeparators(settingsPath() + QStringLiteral(".new"))),
             qPrintable(error->text));
    // The bytes include the random salt, so even storing the old password afresh would be noticed
    // here.
    QCOMPARE(fileState(settingsPath()), before);
    QVERIFY(password.matches(kPassword));
}

void ComposerPasswordTest::toolReportsSuccessWhateverTheSettingsFileHeldBefore_data()
{
    QTest::addColumn<QByteArray>("before");
    // For the empty file there is no old line to look for, so that row names the section header
    // which the tool has to add.
    QTest::addColumn<QByteArray>("kept");  // a line of it that is still there afterwards
    QTest::newRow("a line that is no setting") << QByteArray("ORIGINAL\n") << QByteArray("ORIGINAL");
    QTest::newRow("an empty file") << QByteArray() << QByteArray("[composer]");
    QTest::newRow("an old hash among other settings, CR LF")
        << QByteArray("[window]\r\nkept=yes\r\n[composer]\r\npasswordHash=12345\r\nother=1\r\n")
        << QByteArray("other=1");
    // The expected piece starts after the NUL byte, because a QByteArray made from a literal
    // without a length ends at the first NUL.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\x01[=\n\x80", 6) << QByteArray("\xff\x01[=");
}

void ComposerPasswordTest::toolReportsSuccessWhateverTheSettingsFileHeldBefore()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, kept);
    // Creates the file even when the content is empty; a file of no bytes is a case of its own
    // beside a missing one.
    QVERIFY(writeFile(settingsPath(), before));
    const ToolRun run = setWithTool(kPassword.toUtf8() + "\n");
    QCOMPARE(run.exitCode, 0);
    // The output holds both channels, so a stray warning on standard error makes this comparison
    // fail too.
    QCOMPARE(run.output.trimmed(), QStringLiteral("Пароль составителя изменён."));
    // Reads with the default cost, so the check also fails if the tool hashes with parameters that
    // the program would not accept.
    QVERIFY(ComposerPassword(settingsPath()).isSetUp());
    QVERIFY(ComposerPassword(settingsPath()).matches(kPassword));
    QVERIFY(fileState(settingsPath()).contains(kept));
    QVERIFY(!QFileInfo::exists(settingsPath() + QStringLiteral(".new")));
}

ComposerPasswordTest::ToolRun ComposerPasswordTest::runTool(const QStringList &arguments, const QByteArray &input)
{
    QProcess tool;
    // The arguments go to the tool as a list without a shell, so a blank in the settings path
    // needs no quoting.
    tool.start(QStringLiteral(KROSSVORD_PASSWORD_TOOL), arguments);
    if (!tool.waitForStarted())
        return {};
    // write() only queues the bytes; they go out while the process is waited for, so the 2 MB row
    // needs no special handling.
    tool.write(input);
    // Gives the tool its end of input once the queued bytes are out. Without it, the rows that
    // send no line end or nothing at all would leave the tool waiting until the time runs out.
    tool.closeWriteChannel();
    // After 60 seconds the run counts as failed. Leaving the function destroys the QProcess, which
    // kills a tool that is still running.
    if (!tool.waitForFinished(60000))
        return {};
    const QString output = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
    // exitCode() means something only after a normal exit, so a crash is turned into -1.
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1, output};
}

ComposerPasswordTest::ToolRun ComposerPasswordTest::setWithTool(const QByteArray &input)
{
    return runTool({QStringLiteral("--stdin"), QStringLiteral("--settings"), settingsPath()}, input);
}

void ComposerPasswordTest::toolSetsThePasswordFromStandardInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("line feed") << kPassword.toUtf8() + "\n";
    QTest::newRow("carriage return and line feed") << kPassword.toUtf8() + "\r\n";
    QTest::newRow("no line end") << kPassword.toUtf8();
    // The exact text has to match later, so a tool that took the whole input as the password would
    // fail this row.
    QTest::newRow("only the first line counts") << kPassword.toUtf8() + "\nignored\n";
}

void ComposerPasswordTest::toolSetsThePasswordFromStandardInput()
{
    QFETCH(QByteArray, input);
    QCOMPARE(setWithTool(input).exitCode, 0);
    // There is no settings file before this test, so the tool has had to create it.
    QVERIFY(!fileState(settingsPath()).contains(kPassword.toUtf8()));
    QVERIFY(ComposerPassword(settingsPath()).matches(kPassword));
}

void ComposerPasswordTest::toolRefusesInputThatIsNoPassword_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("no input") << QByteArray();
    QTest::newRow("empty line") << QByteArray("\n");
    QTest::newRow("the prompt's pre-filled text") << QByteArray("Пароль\n");
    // The first byte opens a two-byte UTF-8 sequence, but the next one can't continue it, so
    // decoding fails. Putting in replacement characters would instead store a password that nobody
    // typed.
    QTest::newRow("no UTF-8") << QByteArray("\xcf\xe0\xf0\xee\xeb\xfc\n");
    // Characters that no key press puts into the password dialog's field.
    QTest::newRow("a NUL inside") << QByteArray("Клю\0ч\n", 9);
    QTest::newRow("a tab inside") << QByteArray("Клю\tч\n");
    QTest::newRow("an escape character") << QByteArray("\x1b[0m\n");
    // C2 85 is valid UTF-8 for U+0085, so the decoding lets it pass and the check of the
    // characters has to refuse it.
    QTest::newRow("a control character of Latin-1") << QByteArray("ab\xc2\x85\n");
    // More than the window's password box takes, whatever the bytes.
    QTest::newRow("32,768 characters") << QByteArray(32768, 'a') + "\n";
    QTest::newRow("2 MB") << QByteArray(2'000'000, '7') + "\n";
}

void ComposerPasswordTest::toolRefusesInputThatIsNoPassword()
{
    QFETCH(QByteArray, input);
    QVERIFY(!ComposerPassword(settingsPath(), kQuickCost).change(kPassword));
    const ToolRun run = setWithTool(input);
    QVERIFY2(run.exitCode > 0, qPrintable(run.output));
    // Case is ignored because the phrase stands after a semicolon in some messages and opens a
    // sentence of its own in others.
    QVERIFY2(run.output.contains(QStringLiteral("пароль не изменён"), Qt::CaseInsensitive), qPrintable(run.output));
    QVERIFY(ComposerPassword(settingsPath(), kQuickCost).matches(kPassword));
}

void ComposerPasswordTest::toolWithoutTerminalAsksForStandardInput()
{
    // The password is there on standard input, but without --stdin the tool must not take it from
    // a pipe.
    QVERIFY(runTool({QStringLiteral("--settings"), settingsPath()}, kPassword.toUtf8() + "\n").exitCode > 0);
    QVERIFY(!QFile::exists(settingsPath()));
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(ComposerPasswordTest)
#include "tst_composerpassword.moc"

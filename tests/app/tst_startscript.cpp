// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The start command in a tree of its own, with a set-up that does nothing and a program that
// only notes that it was started.
struct StartTree {
    // Deletes the whole tree when the struct goes, so no start marker can carry over from one data
    // row to the next.
    QTemporaryDir root;

    StartTree()
    {
        QDir dir(root.path());
        // The order matters: the directories must exist before anything is copied or written into
        // them, and the first step that fails ends the chain and aborts the test.
        if (!dir.mkpath(QStringLiteral("scripts")) || !dir.mkpath(QStringLiteral("build/bin")) ||
            !QFile::copy(QStringLiteral(KROSSVORD_SOURCE_DIR "/scripts/start.sh"), dir.filePath(QStringLiteral("scripts/start.sh"))) ||
            !write(QStringLiteral("scripts/setup.sh"), "exit 0\n") ||
            !write(QStringLiteral("build/bin/krossvord"), "#!/bin/sh\necho started > \"$0.started\"\n"))
            qFatal("cannot lay out the start tree");
    }

    bool write(const QString &name, const QByteArray &text) const
    {
        QFile file(QDir(root.path()).filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() &&
               file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    QString program() const { return QDir(root.path()).filePath(QStringLiteral("build/bin/krossvord")); }
    bool programStarted() const { return QFile::exists(program() + QStringLiteral(".started")); }
};

}  // namespace

class StartScriptTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void withoutADisplayItSaysSoInRussianAndEndsWithoutStarting_data();
    void withoutADisplayItSaysSoInRussianAndEndsWithoutStarting();
};

void StartScriptTest::withoutADisplayItSaysSoInRussianAndEndsWithoutStarting_data()
{
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM, empty: not set
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<bool>("starts");

    QTest::newRow("no display at all") << "" << "" << "" << false;
    // A display of the other kind does not help: the platform is named, and its own variable is
    // empty.
    QTest::newRow("X11 named without DISPLAY") << "xcb" << "" << "wayland-0" << false;
    QTest::newRow("Wayland named without WAYLAND_DISPLAY") << "wayland" << ":0" << "" << false;
    QTest::newRow("an X11 session") << "" << ":0" << "" << true;
    QTest::newRow("a Wayland session") << "" << "" << "wayland-0" << true;
    // With a list of platforms, one that has its display is enough.
    QTest::newRow("Wayland or X11 named, X11 there") << "wayland;xcb" << ":0" << "" << true;
    QTest::newRow("offscreen named") << "offscreen" << "" << "" << true;
}

void StartScriptTest::withoutADisplayItSaysSoInRussianAndEndsWithoutStarting()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, starts);
    const StartTree tree;

    // Starts from the real environment, so that bash and its tools are still found, then overrides
    // the three variables to keep the tester's own session out of the result.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QList<std::pair<QString, QString>> variables = {
        {QStringLiteral("QT_QPA_PLATFORM"), platform},
        {QStringLiteral("DISPLAY"), display},
        {QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay},
    };
    for (const auto &[name, value] : variables) {
        // An empty column means the variable is absent, not present with an empty value.
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    QProcess start;
    start.setProcessEnvironment(environment);
    start.start(QStringLiteral("bash"), {QDir(tree.root.path()).filePath(QStringLiteral("scripts/start.sh"))});
    // False after 30 seconds, and also when bash could not be started.
    QVERIFY(start.waitForFinished(30000));
    const QString said = QString::fromUtf8(start.readAllStandardError());

    // The marker shows whether the program really ran, which the exit code alone would not prove.
    QCOMPARE(tree.programStarted(), starts);
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(start.exitStatus(), QProcess::NormalExit);
    if (starts) {
        QCOMPARE(start.exitCode(), 0);
        return;
    }
    QVERIFY(start.exitCode() != 0);
    // The message has to give the full path of the program in this tree, and the whole error
    // output is printed if it does not.
    QVERIFY2(said.contains(QStringLiteral("Программа собрана: ") + tree.program()), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("графический сеанс")), qPrintable(said));
}

// Runs without a GUI application, so the test itself needs no display.
QTEST_GUILESS_MAIN(StartScriptTest)
#include "tst_startscript.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Cp1251.h"

#include <QTest>

using namespace krossvord::storage;

// Windows-1251 through iconv: every defined byte is one character and back, and whatever the
// code page cannot hold is refused instead of being replaced.
class Cp1251Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyDefinedByteIsOneCharacterAndBack();
    void knownCharactersHaveTheirBytes_data();
    void knownCharactersHaveTheirBytes();
    void textOutsideTheCodePageIsRefused_data();
    void textOutsideTheCodePageIsRefused();
    void bytesWithoutACharacterAreRefused_data();
    void bytesWithoutACharacterAreRefused();
};

void Cp1251Test::everyDefinedByteIsOneCharacterAndBack()
{
    // 0 is left out because NUL is refused, and 0x98 because the code page gives it no character,
    // so 254 bytes are tried. The counter is an int because an unsigned char could never reach 256
    // and the loop would not end.
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == 0x98)
            continue;
        const QByteArray bytes(1, static_cast<char>(byte));
        const std::optional<QString> text = decodeCp1251(bytes);
        // The optional is tested before its size is read, so a refused byte fails here with its
        // hex value as the message.
        QVERIFY2(text && text->size() == 1, qPrintable(QString::number(byte, 16)));
        QCOMPARE(encodeCp1251(*text), std::optional<QByteArray>(bytes));
    }
}

void Cp1251Test::knownCharactersHaveTheirBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Empty input is a success with an empty result, not a refusal: both directions must return a
    // value rather than nullopt.
    QTest::newRow("nothing") << QString() << QByteArray();
    QTest::newRow("capital А to Я") << QStringLiteral("АЯ") << QByteArray("\xc0\xdf");
    QTest::newRow("small а to я") << QStringLiteral("ая") << QByteArray("\xe0\xff");
    // These two letters lie outside the unbroken run 0xC0 to 0xFF that holds А to я, so they need
    // a row of their own.
    QTest::newRow("Ё and ё") << QStringLiteral("Ёё") << QByteArray("\xa8\xb8");
    QTest::newRow("numero sign, euro, dash") << QStringLiteral("№€—") << QByteArray("\xb9\x88\x97");
    QTest::newRow("ASCII and control characters") << QStringLiteral("a Z\t~\x7f") << QByteArray("a Z\t~\x7f");
}

void Cp1251Test::knownCharactersHaveTheirBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeCp1251(text), std::optional<QByteArray>(bytes));
    QCOMPARE(decodeCp1251(bytes), std::optional<QString>(text));
}

void Cp1251Test::textOutsideTheCodePageIsRefused_data()
{
    QTest::addColumn<QString>("text");
    // The Cyrillic part before the slash would fit. One letter that does not is enough to refuse
    // the whole text, with no partial result.
    QTest::newRow("Latin ü") << QStringLiteral("Мюнхен/München");
    QTest::newRow("Chinese") << QStringLiteral("字");
    QTest::newRow("a character beyond 16 bits") << QStringLiteral("КОТ 🐈");
    // Half of a surrogate pair is not valid UTF-16 by itself, so it stands for no character.
    QTest::newRow("a lone surrogate") << QString(QChar(0xd800));
    QTest::newRow("NUL") << QStringLiteral("А") + QChar(u'\0') + QStringLiteral("Б");
}

void Cp1251Test::textOutsideTheCodePageIsRefused()
{
    QFETCH(QString, text);
    QCOMPARE(encodeCp1251(text), std::nullopt);
}

void Cp1251Test::bytesWithoutACharacterAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("0x98") << QByteArray("\xc0\x98\xc1");
    // The length is given because the constructor would otherwise stop at the NUL and pass on only
    // 0xC0, which decodes without trouble.
    QTest::newRow("NUL") << QByteArray("\xc0\0\xc1", 3);
}

void Cp1251Test::bytesWithoutACharacterAreRefused()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(decodeCp1251(bytes), std::nullopt);
}

QTEST_GUILESS_MAIN(Cp1251Test)

#include "tst_cp1251.moc"

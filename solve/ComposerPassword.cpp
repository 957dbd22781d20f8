#include "ComposerPassword.h"

#include "PasswordMessages.h"
#include "SettingsFile.h"

#include <QSettings>

#include <sodium.h>

namespace krossvord::solve {

namespace {

const QByteArray kSection = QByteArrayLiteral("composer");
const QByteArray kHashKey = QByteArrayLiteral("passwordHash");

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// An argon2id hash with exactly the parameters change() uses. Any other is a damaged setting: a
// hand-written one could make each check run for hours or take gigabytes, or be cheap to guess.
// Verifying a hash costs what its own parameters say.
bool isWellFormedHash(const QByteArray &hash, HashCost cost)
{
    return hash.size() < crypto_pwhash_STRBYTES && hash.startsWith(crypto_pwhash_STRPREFIX)
        && crypto_pwhash_str_needs_rehash(hash.constData(), cost.operations, cost.memoryBytes) == 0;
}

// The hash in a settings file. Lines that are no settings do not hide it: only the hash counts.
QString hashIn(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError)
        return {};
    const QVariant value = settings.value(QString::fromLatin1(kSection + '/' + kHashKey));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// What the password dialog's entry field takes from the keyboard: printable characters, and the
// invisible formatting and private-use ones; never a control character such as NUL or a tab.
bool typeableInPasswordField(const QString &password)
{
    for (const char32_t c : password.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (!QChar::isPrint(c) && category != QChar::Other_Format && category != QChar::Other_PrivateUse)
            return false;
    }
    return true;
}

}  // namespace

HashCost standardHashCost()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

ComposerPassword::ComposerPassword(QString settingsPath, HashCost cost)
    : settingsPath_(std::move(settingsPath)), cost_(cost)
{
}

QString ComposerPassword::storedHash() const
{
    return hashIn(settingsPath_);
}

bool ComposerPassword::isSetUp() const
{
    return sodiumReady() && isWellFormedHash(storedHash().toLatin1(), cost_);
}

bool ComposerPassword::matches(const QString &typed) const
{
    if (!sodiumReady())
        return false;
    const QByteArray hash = storedHash().toLatin1();
    if (!isWellFormedHash(hash, cost_))
        return false;
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), static_cast<unsigned long long>(bytes.size()))
        == 0;
}

storage::MaybeError ComposerPassword::change(const QString &password)
{
    if (password.isEmpty() || password == message::kPasswordPrefilled)
        return storage::StorageError{message::kPasswordRefused.arg(message::kPasswordPrefilled)};
    if (!typeableInPasswordField(password))
        return storage::StorageError{message::kPasswordNotTypeable};
    if (!sodiumReady())
        return storage::StorageError{message::kCryptoNotStarted};

    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.constData(), static_cast<unsigned long long>(bytes.size()), cost_.operations,
                          cost_.memoryBytes)
        != 0)
        return storage::StorageError{message::kHashOutOfMemory};

    QByteArray text;
    if (storage::MaybeError error = readSettingsText(settingsPath_, text))
        return error;
    // Quoted, as QSettings writes a text with commas in it, so that it reads back as one text.
    const QByteArray line = kHashKey + QByteArrayLiteral("=\"") + hash + '"';
    const QString written = QString::fromLatin1(hash);
    return replaceSettingsFile(settingsPath_, withSettingLine(text, kSection, kHashKey, line),
                               [&written](const QString &stagedPath) { return hashIn(stagedPath) == written; });
}

}  // namespace krossvord::solve

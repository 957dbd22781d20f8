#include "ComposerPassword.h"

#include "PasswordMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <sodium.h>

namespace krossvord::solve {

namespace {

const QString kHashKey = QStringLiteral("composer/passwordHash");

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The cost of hashing, as change() writes it. Verifying a hash costs what its own parameters say.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

// An argon2id hash with exactly the parameters change() uses. Any other is a damaged setting: a
// hand-written one could make each check run for hours or take gigabytes, or be cheap to guess.
bool isWellFormedHash(const QByteArray &hash)
{
    return hash.size() < crypto_pwhash_STRBYTES && hash.startsWith(crypto_pwhash_STRPREFIX)
        && crypto_pwhash_str_needs_rehash(hash.constData(), kOpsLimit, kMemLimit) == 0;
}

QString settingsFileName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

ComposerPassword::ComposerPassword(QString settingsPath) : settingsPath_(std::move(settingsPath)) {}

QString ComposerPassword::storedHash() const
{
    const QSettings settings(settingsPath_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return {};
    const QVariant value = settings.value(kHashKey);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

bool ComposerPassword::isSetUp() const
{
    return sodiumReady() && isWellFormedHash(storedHash().toLatin1());
}

bool ComposerPassword::matches(const QString &typed) const
{
    if (!sodiumReady())
        return false;
    const QByteArray hash = storedHash().toLatin1();
    if (!isWellFormedHash(hash))
        return false;
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), static_cast<unsigned long long>(bytes.size()))
        == 0;
}

storage::MaybeError ComposerPassword::change(const QString &password)
{
    if (password.isEmpty() || password == message::kPasswordPrefilled)
        return storage::StorageError{message::kPasswordRefused.arg(message::kPasswordPrefilled)};
    if (!sodiumReady())
        return storage::StorageError{message::kCryptoNotStarted};

    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.constData(), static_cast<unsigned long long>(bytes.size()), kOpsLimit,
                          kMemLimit)
        != 0)
        return storage::StorageError{message::kHashOutOfMemory};

    // QSettings would create a missing folder; a mistyped path should fail instead.
    if (!QFileInfo(settingsPath_).absoluteDir().exists())
        return storage::StorageError{message::kNoSettingsFolder.arg(settingsFileName(settingsPath_))};
    QSettings settings(settingsPath_, QSettings::IniFormat);
    if (settings.status() == QSettings::NoError) {
        settings.setValue(kHashKey, QString::fromLatin1(hash));
        settings.sync();
    }
    if (settings.status() != QSettings::NoError || !settings.isWritable())
        return storage::StorageError{message::kSettingsNotWritten.arg(settingsFileName(settingsPath_))};
    return {};
}

}  // namespace krossvord::solve

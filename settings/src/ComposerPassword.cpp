// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ComposerPassword.h"

#include "settings/PasswordMessages.h"
#include "settings/SettingsFile.h"

#include <sodium.h>

namespace krossvord::settings {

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
std::optional<QString> hashIn(const Result<SettingsFile> &settings)
{
    return settings.ok() ? settings.value().text(kSection, kHashKey) : std::nullopt;
}

Error unchanged(const Error &error)
{
    return Error{error.text + message::kPasswordUnchanged};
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

std::optional<QString> ComposerPassword::storedHash() const
{
    return hashIn(SettingsFile::read(settingsPath_));
}

bool ComposerPassword::isSetUp() const
{
    const std::optional<QString> hash = storedHash();
    return sodiumReady() && hash && isWellFormedHash(hash->toLatin1(), cost_);
}

MaybeError ComposerPassword::unreadable() const
{
    const Result<SettingsFile> settings = SettingsFile::read(settingsPath_);
    if (settings.ok())
        return {};
    return settings.error();
}

bool ComposerPassword::matches(const QString &typed) const
{
    if (!sodiumReady())
        return false;
    const QByteArray hash = storedHash().value_or(QString()).toLatin1();
    if (!isWellFormedHash(hash, cost_))
        return false;
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), static_cast<unsigned long long>(bytes.size()))
        == 0;
}

MaybeError ComposerPassword::change(const QString &password)
{
    if (password.isEmpty() || password == message::kPasswordPrefilled)
        return Error{message::kPasswordRefused.arg(message::kPasswordPrefilled)};
    if (password.size() > kLongestPassword)
        return Error{message::kPasswordTooLong.arg(kLongestPassword)};
    if (!typeableInPasswordField(password))
        return Error{message::kPasswordNotTypeable};
    if (!sodiumReady())
        return Error{message::kCryptoNotStarted};

    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.constData(), static_cast<unsigned long long>(bytes.size()), cost_.operations,
                          cost_.memoryBytes)
        != 0)
        return Error{message::kHashOutOfMemory};

    Result<SettingsFile> settings = SettingsFile::read(settingsPath_);
    if (!settings.ok())
        return unchanged(settings.error());
    SettingsFile changed = std::move(settings).value();
    changed.setText(kSection, kHashKey, QByteArray(hash));
    if (MaybeError error = changed.write())
        return unchanged(*error);
    return {};
}

}  // namespace krossvord::settings

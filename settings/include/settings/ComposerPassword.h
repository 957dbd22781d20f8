// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KROSSVORD_SETTINGS_COMPOSERPASSWORD_H
#define KROSSVORD_SETTINGS_COMPOSERPASSWORD_H

#include "puzzle/Result.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace krossvord::settings {

// The longest text the window's password box takes: a line edit holds at most this many UTF-16
// characters.
inline constexpr qsizetype kLongestPassword = 32767;

// The work of hashing a password: change() hashes at this cost, and a stored hash of any other is
// a damaged setting.
struct HashCost {
    unsigned long long operations = 0;
    std::size_t memoryBytes = 0;
};

// The cost the program and its tool use.
HashCost standardHashCost();

// The composer password as a setting in an ini file. Only its argon2id hash is ever stored;
// the comparison is exact and case-sensitive over the whole text (its UTF-8 bytes).
class ComposerPassword {
public:
    explicit ComposerPassword(QString settingsPath, HashCost cost = standardHashCost());

    // True when the settings file holds a well-formed password hash.
    bool isSetUp() const;

    // Why the settings file cannot be read (something other than a file under its name), or
    // nothing; a password whose file cannot be read is not set up.
    MaybeError unreadable() const;

    // True only when the password is set up and `typed` is exactly that password.
    bool matches(const QString &typed) const;

    // Stores the hash of a new password in place of the old one. Refuses the empty text and the
    // password prompt's pre-filled text, which would let a bare OK or Cancel through, and a text
    // longer than the password box takes, which could never be typed there.
    MaybeError change(const QString &password);

private:
    std::optional<QString> storedHash() const;

    QString settingsPath_;
    HashCost cost_;
};

}  // namespace krossvord::settings

#endif

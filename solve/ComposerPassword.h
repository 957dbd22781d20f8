#ifndef KROSSVORD_COMPOSERPASSWORD_H
#define KROSSVORD_COMPOSERPASSWORD_H

#include "StorageError.h"

#include <QString>

namespace krossvord::solve {

// The composer password as a setting in an ini file. Only its argon2id hash is ever stored;
// the comparison is exact and case-sensitive over the whole text (its UTF-8 bytes).
class ComposerPassword {
public:
    explicit ComposerPassword(QString settingsPath);

    // True when the settings file holds a well-formed password hash.
    bool isSetUp() const;

    // True only when the password is set up and `typed` is exactly that password.
    bool matches(const QString &typed) const;

    // Stores the hash of a new password in place of the old one. Refuses the empty text and the
    // password prompt's pre-filled text, which would let a bare OK or Cancel through.
    storage::MaybeError change(const QString &password);

private:
    QString storedHash() const;

    QString settingsPath_;
};

}  // namespace krossvord::solve

#endif

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PasswordAccessibility.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyle>

#include <optional>

namespace krossvord::gui {

namespace {

QAccessible::UpdateHandler nextHandler = nullptr;
void maskingHandler(QAccessibleEvent *event);

void passOn(QAccessibleEvent *event)
{
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    // Qt hands an event to the platform's bridge only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(maskingHandler);
}

// The text as the field shows it: one mask character for each, or none when it shows nothing.
std::optional<QString> masked(const QLineEdit &field, const QString &text)
{
    if (field.echoMode() == QLineEdit::NoEcho)
        return std::nullopt;
    const QChar mask(field.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &field));
    return QString(text.size(), mask);
}

// An insertion or a removal, passed on with its text masked.
template <typename TextEvent, QString (TextEvent::*text)() const>
void passOnMasked(const QLineEdit &field, QAccessibleEvent *event)
{
    const auto *original = static_cast<const TextEvent *>(event);
    if (const std::optional<QString> shown = masked(field, (original->*text)())) {
        TextEvent maskedEvent(event->object(), original->changePosition(), *shown);
        maskedEvent.setCursorPosition(original->cursorPosition());
        passOn(&maskedEvent);
    }
}

// The line edit sends its text events with itself as the object.
void maskingHandler(QAccessibleEvent *event)
{
    const auto *field = qobject_cast<const QLineEdit *>(event->object());
    if (!field || field->echoMode() == QLineEdit::Normal) {
        passOn(event);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextInserted:
        passOnMasked<QAccessibleTextInsertEvent, &QAccessibleTextInsertEvent::textInserted>(*field, event);
        return;
    case QAccessible::TextRemoved:
        passOnMasked<QAccessibleTextRemoveEvent, &QAccessibleTextRemoveEvent::textRemoved>(*field, event);
        return;
    case QAccessible::TextUpdated: {
        const auto *updated = static_cast<const QAccessibleTextUpdateEvent *>(event);
        const std::optional<QString> before = masked(*field, updated->textRemoved());
        const std::optional<QString> after = masked(*field, updated->textInserted());
        if (before && after) {
            QAccessibleTextUpdateEvent shown(event->object(), updated->changePosition(), *before, *after);
            shown.setCursorPosition(updated->cursorPosition());
            passOn(&shown);
        }
        return;
    }
    default:
        passOn(event);
    }
}

}  // namespace

void maskPasswordTextEvents()
{
    static const bool installed = [] {
        nextHandler = QAccessible::installUpdateHandler(maskingHandler);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace krossvord::gui

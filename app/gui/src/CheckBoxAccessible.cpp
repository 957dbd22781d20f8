// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckBoxAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QTimer>

namespace krossvord::gui {

namespace {

// A caption as it is read: the & that marks a mnemonic is dropped, && stays one &.
QString readCaption(const QString &caption)
{
    QString read;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the & and takes the character after it: "&Save" gives "Save", and "A && B" gives
        // "A & B". An & at the very end has nothing after it and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        read += caption[i];
    }
    return read;
}

class CheckBoxAccessible : public QAccessibleWidget {
public:
    explicit CheckBoxAccessible(QCheckBox *box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        // A name set on the widget wins; only an empty one falls back to the caption.
        return t == QAccessible::Name && text.isEmpty() ? readCaption(box()->text()) : text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        // A partly checked box reports checked as false and checkStateMixed as true.
        state.checked = box()->checkState() == Qt::Checked;
        state.checkStateMixed = box()->checkState() == Qt::PartiallyChecked;
        state.pressed = box()->isDown();
        return state;
    }

    QStringList actionNames() const override { return QStringList{toggleAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The click runs from the event loop, not inside the screen reader's call: leaving guess
        // mode opens the password dialog, and the reader would wait for its reply until the
        // dialog closed.
        QTimer::singleShot(0, box(), [box = box()] {
            if (box->isEnabled())
                box->click();
        });
    }

private:
    // The cast holds because the constructor takes nothing but a QCheckBox.
    QCheckBox *box() const { return static_cast<QCheckBox *>(widget()); }
};

QAccessibleInterface *checkBoxAccessible(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<QCheckBox *>(object))
        return new CheckBoxAccessible(box);
    // Null tells Qt that this factory does not handle the object, and it goes on looking.
    return nullptr;
}

}  // namespace

void installCheckBoxAccessibility()
{
    // The static's initialiser runs on the first call only, so later calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(checkBoxAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace krossvord::gui

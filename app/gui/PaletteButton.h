#ifndef KROSSVORD_PALETTEBUTTON_H
#define KROSSVORD_PALETTEBUTTON_H

#include <QPushButton>

namespace krossvord::app {

// A button of the letter palette, drawn pressed while its letter is the chosen one.
class PaletteButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // Emits nothing; repaints when the value changes.
    void setChosen(bool chosen);
    bool isChosen() const { return chosen_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool chosen_ = false;
};

}  // namespace krossvord::app

#endif

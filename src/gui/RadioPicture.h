#pragma once

#include <QWidget>

namespace tarnwick {

// A drawn front panel of the radio with its two programmable keys; the key being chosen
// is lit. With `key` alone it draws just that key's symbol.
class RadioPicture : public QWidget {
public:
    explicit RadioPicture(QWidget* parent, int symbolOfKey = 0);

    void SetLitKey(int key);  // 1, 2, or 0 for none
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawKey(QPainter& p, const QRectF& r, int key) const;

    int symbolOfKey_;
    int litKey_ = 0;
};

}  // namespace tarnwick

/*
 * Draws either a single key, when symbolOfKey is nonzero, or a front panel of the radio whose two
 * keys are numbered 1 and 2. The key equal to litKey_ is filled in the lit colour, and SetLitKey
 * repaints at once. The fixed size policy keeps layouts at sizeHint.
 */
#include "gui/RadioPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace tarnwick {

namespace {
const QColor kBody(58, 62, 68), kPanel(38, 41, 46), kDisplay(160, 196, 150), kKey(120, 126, 134),
    kLit(232, 160, 40);
}  // namespace

RadioPicture::RadioPicture(QWidget* parent, int symbolOfKey)
    : QWidget(parent), symbolOfKey_(symbolOfKey) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void RadioPicture::SetLitKey(int key) {
    litKey_ = key;
    update();
}

QSize RadioPicture::sizeHint() const {
    const int h = fontMetrics().height();
    // A single key is sized from the font: a line height of 16 gives 32×22.
    return symbolOfKey_ ? QSize(h * 2, h + 6) : QSize(241, 74);
}

void RadioPicture::DrawKey(QPainter& p, const QRectF& r, int key) const {
    p.setPen(QPen(kPanel, 1));
    // A litKey_ that matches no drawn key leaves every key unlit.
    p.setBrush(key == litKey_ ? kLit : kKey);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QString::number(key));
}

void RadioPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1-pixel inset keeps the edges of the outlines inside the widget.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (symbolOfKey_) {
        DrawKey(p, area, symbolOfKey_);
        return;
    }
    // Front panel: body, display, volume knob, speaker grille and the two keys under the
    // display.
    p.setPen(Qt::NoPen);
    p.setBrush(kBody);
    p.drawRoundedRect(area, 8, 8);
    const qreal w = area.width(), h = area.height();
    // All parts are placed as fractions of the area. At the 241×74 hint the area is 239×72, so the
    // display starts at about (15.3, 12.5) and measures 100.4×25.9.
    const QRectF display(area.left() + w * 0.06, area.top() + h * 0.16, w * 0.42, h * 0.36);
    p.setBrush(kDisplay);
    p.drawRoundedRect(display, 3, 3);
    const qreal keyTop = display.bottom() + h * 0.1, keyWidth = w * 0.12, keyHeight = h * 0.22;
    DrawKey(p, QRectF(display.left(), keyTop, keyWidth, keyHeight), 1);
    // The second key starts 1.4 key widths along, leaving a gap of 0.4 key width. At the hint size
    // each key is about 28.7×15.8, with its top at 45.6.
    DrawKey(p, QRectF(display.left() + keyWidth * 1.4, keyTop, keyWidth, keyHeight), 2);
    p.setPen(QPen(kPanel, 2));
    // Six grille lines run 3.5% of the width apart, starting at 56% of the width.
    for (int i = 0; i < 6; ++i) {
        const qreal x = area.left() + w * (0.56 + i * 0.035);
        p.drawLine(QPointF(x, area.top() + h * 0.2), QPointF(x, area.bottom() - h * 0.2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kPanel);
    const qreal knob = h * 0.5;
    // The knob's diameter is half the height; it sits 6% of the width in from the right edge and
    // is centred vertically.
    p.drawEllipse(QRectF(area.right() - w * 0.06 - knob, area.center().y() - knob / 2, knob, knob));
}

}  // namespace tarnwick

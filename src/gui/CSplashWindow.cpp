/*
 * Shows a frameless splash centred on the primary screen that closes after kShowMs or on the first
 * key press or mouse click anywhere in the program. It sees that input by filtering the
 * application's events, and Dismiss removes the filter before closing. WA_DeleteOnClose then
 * deletes the widget.
 */
#include "gui/CSplashWindow.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "core/app/WindowTitle.h"
#include "gui/Art.h"
#include "gui/Texts.h"

namespace tarnwick {

CSplashWindow::CSplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName("splash");
    resize(400, 240);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The splash is the timer's context, so the timer is dropped if an earlier dismissal has
    // already deleted it.
    QTimer::singleShot(kShowMs, this, &CSplashWindow::Dismiss);
    qApp->installEventFilter(this);
}

void CSplashWindow::Dismiss() {
    qApp->removeEventFilter(this);
    close();
}

void CSplashWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    DrawSplashPicture(p, rect());
    // The texts sit right of the radio, in the language file's words.
    const QRect texts = rect().adjusted(150, 0, -16, -30);
    p.setPen(Qt::white);
    QFont title = font();
    title.setPointSize(24);
    title.setBold(true);
    p.setFont(title);
    p.drawText(texts.adjusted(0, 0, 0, -40), Qt::AlignLeft | Qt::AlignVCenter, Tr(txt::ProgramTitle));
    QFont small = font();
    small.setPointSize(10);
    p.setFont(small);
    p.setPen(QColor(0xCF, 0xE4, 0xF7));
    p.drawText(texts.adjusted(0, 40, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, VersionLine());
}

bool CSplashWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            event->accept();  // so the key arrives as a press, and is swallowed there
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            // Returning true swallows the press, so the key or click that closes the splash never
            // reaches the window beneath it.
            Dismiss();
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

}  // namespace tarnwick

#include "gui/CSplashWindow.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "core/app/WindowTitle.h"
#include "gui/Texts.h"

namespace tarnwick {

CSplashWindow::CSplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName("splash");
    resize(400, 240);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QTimer::singleShot(kShowMs, this, &CSplashWindow::Dismiss);
    qApp->installEventFilter(this);
}

void CSplashWindow::Dismiss() {
    qApp->removeEventFilter(this);
    close();
}

void CSplashWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x1F, 0x3A, 0x5F));
    p.setPen(Qt::white);
    QFont title = font();
    title.setPointSize(22);
    title.setBold(true);
    p.setFont(title);
    p.drawText(rect().adjusted(0, 0, 0, -50), Qt::AlignCenter, Tr(txt::ProgramTitle));
    QFont small = font();
    small.setPointSize(10);
    p.setFont(small);
    p.drawText(rect().adjusted(0, 80, 0, 0), Qt::AlignCenter, QStringLiteral(TARNWICK_VERSION));
}

bool CSplashWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            event->accept();  // so the key arrives as a press, and is swallowed there
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            Dismiss();
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

}  // namespace tarnwick

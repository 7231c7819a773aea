#include "gui/Art.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace tarnwick {

namespace {
// The sizes menus and toolbars ask for, twice over for high-density screens.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64};

QString ArtPath(const QString& name) {
    return QStringLiteral(":/art/%1.svg").arg(name);
}
}  // namespace

QIcon ThemeIcon(const char* name) {
    // Rendered here rather than through an image plugin, which a desktop may lack.
    QSvgRenderer renderer(ArtPath(name));
    QIcon own;
    for (int size : kIconSizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        own.addPixmap(pixmap);
    }
    return QIcon::fromTheme(name, own);
}

void DrawSplashPicture(QPainter& painter, const QRectF& target) {
    QSvgRenderer(ArtPath("splash")).render(&painter, target);
}

}  // namespace tarnwick

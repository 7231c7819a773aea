#pragma once

#include <QIcon>

class QPainter;
class QRectF;

namespace tarnwick {

// The desktop theme's icon of this freedesktop name, else the program's own drawing of it.
QIcon ThemeIcon(const char* name);
// The splash window's picture, drawn into `target`.
void DrawSplashPicture(QPainter& painter, const QRectF& target);

}  // namespace tarnwick

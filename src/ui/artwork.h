// Pictures the program draws itself: the pen cursor, the toolbar pictures,
// the application icon and the splash banner.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace tessary {

QCursor PenCursor();        // 32 x 32, hot spot at the pen's point (0, 0)
QPixmap NewGamePicture();   // toolbar "new"
QPixmap OptionsPicture();   // toolbar "options"
QIcon ApplicationIcon();
QPixmap SplashBanner();     // 418 x 186

}  // namespace tessary

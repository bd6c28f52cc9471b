/*
 * Builds a frameless, always-on-top banner window of fixed size, filled by one picture, and
 * centres it in the usable area of the primary screen if there is one.
 */
#include "ui/frmsplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "ui/artwork.h"

frmSplash::frmSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(418, 186);
    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 418, 186);
    Image1->setPixmap(tessary::SplashBanner());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Tessary: dots and boxes for one computer or two.
#include <QApplication>

#include "game/app.h"
#include "game/review.h"
#include "ui/frmmain.h"
#include "ui/frmsplash.h"
#include "ui/realplatform.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessary"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    // Desktops match the window to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARY_APP_ID));

    tessary::RealPlatform platform;
    tessary::App app(platform);
    app.UseHomeRouter = true;
    app.ExpertHelpers = 1;  // the second core thinks with the Expert

    auto splash = std::make_unique<frmSplash>();
    splash->show();
    QApplication::processEvents();
    splash->repaint();

    app.CreateMainWindow();
    platform.PlaySoundCue(QStringLiteral("splash.wav"));
    platform.Sleep(1000);
    splash.reset();

    app.MainWindow->show();
    // `tessary FILE`: a game file to review (a file manager opens game
    // files this way).
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1 && !arguments.at(1).isEmpty())
        tessary::OpenGameFile(app, arguments.at(1));
    return QApplication::exec();
}

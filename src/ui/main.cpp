// Tessary: dots and boxes for one computer or two.
#include <QApplication>
#include <QCommandLineParser>
#include <csignal>
#include <cstring>

#include "ai/expert.h"
#include "game/app.h"
#include "game/review.h"
#include "ui/frmmain.h"
#include "ui/frmsplash.h"
#include "ui/realplatform.h"

namespace {
void DescribeProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tessary"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARY_VERSION));
}

void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Dots and boxes for one computer or two."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A game file to open in the review window."),
                                 QStringLiteral("[FILE]"));
}

// --help and --version answer on the terminal and need no display, so they
// are answered before the window system is asked for.
bool AsksOnlyForText(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
        if (std::strcmp(argv[i], "--") == 0)
            break;
    }
    return false;
}
}  // namespace

int main(int argc, char* argv[])
{
    // A peer or a server that closes first must never end the program:
    // a write into its closed socket then fails with EPIPE instead.
    std::signal(SIGPIPE, SIG_IGN);
    if (AsksOnlyForText(argc, argv)) {
        QCoreApplication textOnly(argc, argv);
        DescribeProgram();
        QCommandLineParser parser;
        DescribeOptions(parser);
        parser.process(textOnly);  // prints the text and ends the program
        return 0;
    }

    QApplication application(argc, argv);
    DescribeProgram();
    // Desktops match the window to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARY_APP_ID));
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(application);  // an unknown option ends it with a message

    tessary::RealPlatform platform;
    tessary::App app(platform);
    app.UseHomeRouter = true;
    app.ExpertHelpers = tessary::DefaultExpertHelpers();  // the other cores think with the Expert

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
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty() && !files.first().isEmpty())
        tessary::OpenGameFile(app, files.first());
    return QApplication::exec();
}

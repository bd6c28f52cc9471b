#include "game/app.h"

#include "game/online.h"

#include "ai/expert.h"
#include "net/connection.h"
#include "net/portmapper.h"
#include "ui/frmmain.h"
#include "ui/frmoptions.h"
#include "ui/frmlearn.h"
#include "ui/frmreview.h"

namespace tessary {

App::App(Platform& platform, std::filesystem::path workDir)
    : Watched(platform)
    , Sys(Watched)
    , WorkDir(std::move(workDir))
{
    // Online arrivals held back while a box was open go on once it closes.
    Watched.BoxClosed = [this] {
        if (Online)
            Online->Channel.ResumeHeld();
    };
}

App::~App()
{
    // The dialog is owned by the main window on screen; drop it first.
    options_.reset();
    Review.reset();
    Learn.reset();
    Net.reset();
    Router.reset();
    MainWindow.reset();
}

void App::CreateMainWindow()
{
    MainWindow = std::make_unique<frmMain>(*this);
    MainWindow->Form_Load();
}

frmOptions& App::Options()
{
    if (!options_)
        options_ = std::make_unique<frmOptions>(*this, MainWindow.get());
    return *options_;
}

QString App::WorkFile(const char* bareName) const
{
    return QString::fromStdString((WorkDir / bareName).string());
}

}  // namespace tessary

#include "ui/helpmenu.h"

#include <exception>
#include <stdexcept>

#include <QApplication>
#include <QFileInfo>

#include "game/app.h"
#include "ui/frmabout.h"
#include "ui/frmmain.h"
#include "ui/helpviewer.h"

namespace tessary {

QString DefaultHelpFile()
{
    const QString installed = QStringLiteral(TESSARY_HELP_FILE);
    if (QFileInfo::exists(installed))
        return installed;
    return QStringLiteral(TESSARY_BUILD_HELP_FILE);
}

namespace {

enum class HelpPlace { Contents, Search };

void ShowHelp(App& app, const QString& helpFile, HelpPlace place, const QString& anchor = {})
{
    QWidget* main = app.MainWindow.get();
    // Asked for from a modal dialog (F1 in Options), the help window belongs
    // to that dialog while it is open: a modal dialog blocks every window
    // that is not its own.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = main && modal ? modal : main;
    try {
        if (!main)
            throw std::runtime_error("The help window cannot open before the main window.");
        // One help window; a new one when the file it holds has changed or
        // could not be read, so a help file installed later is found.
        auto* viewer = main->findChild<HelpViewer*>();
        if (viewer && (!viewer->Loaded() || viewer->HelpFile() != helpFile)) {
            delete viewer;
            viewer = nullptr;
        }
        if (viewer && viewer->parentWidget() != owner)
            viewer->setParent(owner, viewer->windowFlags());
        if (!viewer)
            viewer = new HelpViewer(helpFile, owner);
        if (place == HelpPlace::Search)
            viewer->ShowSearch();
        else
            viewer->ShowContents();
        for (int i = 0; i < viewer->Sections().size(); ++i)
            if (!anchor.isEmpty() && viewer->Sections()[i].Anchor == anchor)
                viewer->ShowSection(i);
    } catch (const std::exception& failure) {
        app.Sys.MessageBox(owner, QString::fromLocal8Bit(failure.what()), QStringLiteral("Tessary"), BoxIcon::None);
    }
}

}  // namespace

void ShowHelpContents(App& app, const QString& helpFile)
{
    ShowHelp(app, helpFile, HelpPlace::Contents);
}

void ShowHelpSection(App& app, const QString& anchor, const QString& helpFile)
{
    ShowHelp(app, helpFile, HelpPlace::Contents, anchor);
}

void ShowHelpSearch(App& app, const QString& helpFile)
{
    ShowHelp(app, helpFile, HelpPlace::Search);
}

void ShowAboutBox(App& app)
{
    frmAbout box(app, app.MainWindow.get());
    box.exec();
}

}  // namespace tessary

#include "game/routerport.h"

#include <QCoreApplication>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "game/app.h"
#include "game/options.h"
#include "game/settings.h"
#include "net/portmapper.h"
#include "ui/frmmain.h"

namespace tessary {

namespace {
// Pixels: leaves the status line about 200 of the window's 523.
constexpr int MaxInternetLineWidth = 310;
const QString RouterBoxKey = QStringLiteral("Network/OpenRouterPort");
}  // namespace

bool RouterBoxRemembered()
{
    return Settings().value(RouterBoxKey, true).toBool();
}

void RememberRouterBox(bool ticked)
{
    QSettings settings = Settings();
    settings.setValue(RouterBoxKey, ticked);
}

PortMapper& RouterPort(App& app)
{
    if (!app.Router) {
        app.Router = std::make_unique<PortMapper>();
        QObject::connect(app.Router.get(), &PortMapper::Result, app.Router.get(),
                         [&app](const PortMapResult& result) { ShowRouterPortResult(app, result); });
    }
    return *app.Router;
}

void OpenRouterPort(App& app, quint16 port, bool onRouter)
{
    app.HostedPort = port;
    if (app.MainWindow)
        app.MainWindow->mnuGameCopyInvitation->setEnabled(true);
    if (onRouter)
        RouterPort(app).Open(port);
}

void CloseRouterPort(App& app)
{
    app.HostedPort = 0;
    if (app.Router)
        app.Router->Close();
    if (app.MainWindow) {
        app.MainWindow->mnuGameCopyInvitation->setEnabled(false);
        app.MainWindow->lblInternet->clear();
        app.MainWindow->lblInternet->setToolTip(QString());
        app.MainWindow->lblInternet->hide();
    }
}

void ShowRouterPortResult(App& app, const PortMapResult& result)
{
    if (!app.MainWindow)
        return;
    QLabel* label = app.MainWindow->lblInternet;
    const QString line = QString::fromStdString(InternetLine(result));
    // The window has a fixed width and the status line must stay readable
    // beside it: a long reason is shortened, and shown whole on hovering.
    label->setToolTip(line);
    label->setText(label->fontMetrics().elidedText(line, Qt::ElideRight, MaxInternetLineWidth));
    label->setVisible(!line.isEmpty());
}

QString InvitationText(App& app)
{
    QString address;
    if (app.Router && app.Router->IsOpen() && app.Router->LastResult().Status == PortMapStatus::Mapped)
        address = QString::fromStdString(app.Router->LastResult().ExternalAddress);
    else
        address = FirstLocalAddress();
    return QCoreApplication::translate("RouterPort", "Join my Tessary game: address %1, port %2").arg(address).arg(app.HostedPort);
}

void CopyInvitation(App& app)
{
    if (app.HostedPort == 0)
        return;
    QGuiApplication::clipboard()->setText(InvitationText(app));
}
}  // namespace tessary

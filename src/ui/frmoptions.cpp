#include "ui/frmoptions.h"

#include <algorithm>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>

#include "engine/gamestate.h"
#include "game/app.h"
#include "game/options.h"
#include "game/routerport.h"
#include "ui/helpmenu.h"
#include "ui/textfit.h"

frmOptions::frmOptions(tessary::App& app, QWidget* owner)
    // A dialog window with an owner has a title bar and a close box, no
    // minimize or maximize button, and no taskbar entry of its own.
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , LocalAddress(&tessary::FirstLocalAddress)
    , app_(app)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Options"));
    setModal(true);
    setFixedSize(ClientWidth, ClientHeight);
    // The layout is in pixels for a small, narrow dialog face; a desktop's
    // larger default would clip the captions.
    QFont face = font();
    face.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    face.setPixelSize(11);
    setFont(face);
    BuildControls();
    ConnectHandlers();
    tessary::FitTexts(this);
}

void frmOptions::BuildControls()
{
    frSound = new QFrame(this);
    frSound->setObjectName(QStringLiteral("frSound"));
    frSound->setFrameShape(QFrame::StyledPanel);
    frSound->setGeometry(8, 0, 81, 41);
    chkSound = new QCheckBox(tr("Sound"), frSound);
    chkSound->setObjectName(QStringLiteral("chkSound"));
    chkSound->setGeometry(8, 16, 65, 17);
    chkSound->setChecked(true);

    GameSizeframe = new QGroupBox(tr("Game Grid Size"), this);
    GameSizeframe->setObjectName(QStringLiteral("GameSizeframe"));
    GameSizeframe->setGeometry(8, 40, 249, 41);
    // No size is selected until the first preparation picks the current one.
    sizeGroup_ = new QButtonGroup(this);
    const int sizeX[4] = {8, 64, 120, 184};
    const int sizeW[4] = {49, 49, 57, 57};
    // Styles that put the title above the frame's edge leave less room
    // below it than the design's 16 pixels: the row goes inside the edge.
    const QRect inside = GameSizeframe->contentsRect();
    const int sizeY = std::max(16, inside.top() + std::max(0, (inside.height() - 17) / 2));
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(tessary::GridSizes[static_cast<std::size_t>(i)].Caption),
                                        GameSizeframe);
        option->setObjectName(QStringLiteral("GameSizeOption%1").arg(i));
        option->setGeometry(sizeX[i], sizeY, sizeW[i], 17);
        sizeGroup_->addButton(option, i);
        GameSizeOption[static_cast<std::size_t>(i)] = option;
    }

    lbTwoPlayerMethods = new QLabel(tr("Two Player Methods:"), this);
    lbTwoPlayerMethods->setObjectName(QStringLiteral("lbTwoPlayerMethods"));
    lbTwoPlayerMethods->setGeometry(8, 88, 121, 17);
    QFont bold = lbTwoPlayerMethods->font();
    bold.setBold(true);
    lbTwoPlayerMethods->setFont(bold);

    // Index = PlayMode value; "vs Computer" stands first on screen.
    methodGroup_ = new QButtonGroup(this);
    const char* methods[3] = {QT_TR_NOOP("Share Mouse on this PC"), QT_TR_NOOP("Internet"), QT_TR_NOOP("vs Computer")};
    const int methodY[3] = {128, 152, 104};
    const int methodW[3] = {137, 89, 89};
    for (int i = 0; i < 3; ++i) {
        auto* method = new QRadioButton(tr(methods[i]), this);
        method->setObjectName(QStringLiteral("TwoPlayerMethod%1").arg(i));
        method->setGeometry(8, methodY[i], methodW[i], 17);
        methodGroup_->addButton(method, i);
        TwoPlayerMethod[static_cast<std::size_t>(i)] = method;
    }
    TwoPlayerMethod[tessary::VsComputer]->setChecked(true);

    frInternetOptions = new QGroupBox(tr("Internet Options"), this);
    frInternetOptions->setObjectName(QStringLiteral("frInternetOptions"));
    frInternetOptions->setGeometry(8, 176, 313, 105);
    connectGroup_ = new QButtonGroup(this);
    optConnect[0] = new QRadioButton(tr("Host a Game"), frInternetOptions);
    optConnect[0]->setObjectName(QStringLiteral("optConnect0"));
    optConnect[0]->setGeometry(8, 24, 89, 17);
    optConnect[0]->setChecked(true);
    optConnect[1] = new QRadioButton(tr("Join a Game"), frInternetOptions);
    optConnect[1]->setObjectName(QStringLiteral("optConnect1"));
    optConnect[1]->setGeometry(8, 56, 81, 17);
    connectGroup_->addButton(optConnect[0], 0);
    connectGroup_->addButton(optConnect[1], 1);
    lbHostIP = new QLabel(tr("Your IP Address: 000.000.000.000"), frInternetOptions);
    lbHostIP->setObjectName(QStringLiteral("lbHostIP"));
    lbHostIP->setGeometry(136, 24, 169, 17);
    lbRemoteIP = new QLabel(tr("Remote IP Address:"), frInternetOptions);
    lbRemoteIP->setObjectName(QStringLiteral("lbRemoteIP"));
    lbRemoteIP->setGeometry(112, 56, 97, 17);
    tbRemoteIP = new QLineEdit(frInternetOptions);
    tbRemoteIP->setObjectName(QStringLiteral("tbRemoteIP"));
    tbRemoteIP->setGeometry(216, 56, 89, 19);
    lbPort = new QLabel(tr("Enter a TCP/IP Port:"), frInternetOptions);
    lbPort->setObjectName(QStringLiteral("lbPort"));
    lbPort->setGeometry(8, 80, 105, 17);
    tbPort = new QLineEdit(QStringLiteral("9999"), frInternetOptions);
    tbPort->setObjectName(QStringLiteral("tbPort"));
    tbPort->setGeometry(120, 80, 65, 19);
    for (QWidget* control : std::initializer_list<QWidget*>{frInternetOptions, optConnect[0], lbHostIP, optConnect[1],
                                                            lbRemoteIP, tbRemoteIP, lbPort, tbPort})
        control->setEnabled(false);

    // Beside OK, under the port box: the Internet Options frame keeps its
    // controls and size.
    chkOpenPort = new QCheckBox(tr("Open the port on my &router"), this);
    chkOpenPort->setObjectName(QStringLiteral("chkOpenPort"));
    chkOpenPort->setGeometry(128, 292, 193, 17);
    chkOpenPort->setChecked(tessary::RouterBoxRemembered());
    chkOpenPort->setEnabled(false);

    // Neither button is the default: Enter in a text box presses nothing.
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(8, 288, 49, 25);
    cmdOK->setAutoDefault(false);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(64, 288, 49, 25);
    cmdCancel->setAutoDefault(false);
}

void frmOptions::ConnectHandlers()
{
    // toggled fires for a change by the user and by the program alike, and
    // only when the selection really changes; in a group it fires for the
    // button that lost the selection too, which the handlers do not want.
    connect(chkSound, &QCheckBox::toggled, this, &frmOptions::chkSound_Click);
    const auto onSelect = [this](QButtonGroup* group, void (frmOptions::*handler)(int)) {
        connect(group, &QButtonGroup::idToggled, this, [this, handler](int id, bool checked) {
            if (checked)
                (this->*handler)(id);
        });
    };
    onSelect(sizeGroup_, &frmOptions::GameSizeOption_Click);
    onSelect(methodGroup_, &frmOptions::TwoPlayerMethod_Click);
    onSelect(connectGroup_, &frmOptions::optConnect_Click);
    connect(tbPort, &QLineEdit::textChanged, this, &frmOptions::tbPort_Change);
    connect(tbRemoteIP, &QLineEdit::textChanged, this, &frmOptions::tbRemoteIP_Change);
    connect(chkOpenPort, &QCheckBox::toggled, this, [](bool on) { tessary::RememberRouterBox(on); });
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    // F1 opens the help here as it does in the main window, which this
    // modal dialog keeps from taking keys.
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, [this] { tessary::ShowHelpContents(app_); });
    addAction(help);
}

void frmOptions::CentreOnScreen()
{
    // The size first: the texts the preparation put in may need more room.
    tessary::FitTexts(this);
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void frmOptions::chkSound_Click() { tessary::ChooseSound(app_); }
void frmOptions::GameSizeOption_Click(int index) { tessary::ChooseGridSize(app_, index); }
void frmOptions::TwoPlayerMethod_Click(int index) { tessary::ChoosePlayMode(app_, index); }
void frmOptions::optConnect_Click(int index) { tessary::ChooseHostOrJoin(app_, index); }
void frmOptions::tbPort_Change() { tessary::PortTextChanged(app_); }
void frmOptions::tbRemoteIP_Change() { tessary::RemoteAddressChanged(app_); }
void frmOptions::cmdOK_Click() { tessary::ConfirmOptions(app_); }
void frmOptions::cmdCancel_Click() { tessary::CancelOptions(app_); }

void frmOptions::showEvent(QShowEvent* event)
{
    tessary::FitTexts(this);
    QDialog::showEvent(event);
}

void frmOptions::reject()
{
    cmdCancel_Click();
    setResult(QDialog::Rejected);
}

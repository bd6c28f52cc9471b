#include "ui/frmoptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/gamestate.h"
#include "game/app.h"

frmOptions::frmOptions(tessary::App& app, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , app_(app)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    setFixedSize(325, 316);
    BuildControls();
}

void frmOptions::BuildControls()
{
    frSound = new QFrame(this);
    frSound->setFrameShape(QFrame::StyledPanel);
    frSound->setGeometry(8, 0, 81, 41);
    chkSound = new QCheckBox(QStringLiteral("Sound"), frSound);
    chkSound->setGeometry(8, 16, 65, 17);
    chkSound->setChecked(true);

    GameSizeframe = new QGroupBox(QStringLiteral("Game Grid Size"), this);
    GameSizeframe->setGeometry(8, 40, 249, 41);
    sizeGroup_ = new QButtonGroup(this);
    const int sizeX[4] = {8, 64, 120, 184};
    const int sizeW[4] = {49, 49, 57, 57};
    for (int i = 0; i < 4; ++i) {
        GameSizeOption[i] = new QRadioButton(QString::fromLatin1(tessary::GridSizes[i].Caption), GameSizeframe);
        GameSizeOption[i]->setGeometry(sizeX[i], 16, sizeW[i] + 8, 17);
        sizeGroup_->addButton(GameSizeOption[i], i);
    }

    lbTwoPlayerMethods = new QLabel(QStringLiteral("Two Player Methods:"), this);
    lbTwoPlayerMethods->setGeometry(8, 88, 140, 17);
    QFont bold = lbTwoPlayerMethods->font();
    bold.setBold(true);
    lbTwoPlayerMethods->setFont(bold);
    methodGroup_ = new QButtonGroup(this);
    const char* methods[3] = {"Share Mouse on this PC", "Internet", "vs Computer"};
    const int methodY[3] = {128, 152, 104};
    const int methodW[3] = {170, 89, 110};
    for (int i = 0; i < 3; ++i) {
        TwoPlayerMethod[i] = new QRadioButton(QString::fromLatin1(methods[i]), this);
        TwoPlayerMethod[i]->setGeometry(8, methodY[i], methodW[i], 17);
        methodGroup_->addButton(TwoPlayerMethod[i], i);
    }
    TwoPlayerMethod[2]->setChecked(true);

    frInternetOptions = new QGroupBox(QStringLiteral("Internet Options"), this);
    frInternetOptions->setGeometry(8, 176, 313, 105);
    frInternetOptions->setEnabled(false);
    connectGroup_ = new QButtonGroup(this);
    optConnect[0] = new QRadioButton(QStringLiteral("Host a Game"), frInternetOptions);
    optConnect[0]->setGeometry(8, 24, 110, 17);
    optConnect[0]->setChecked(true);
    optConnect[1] = new QRadioButton(QStringLiteral("Join a Game"), frInternetOptions);
    optConnect[1]->setGeometry(8, 56, 100, 17);
    connectGroup_->addButton(optConnect[0], 0);
    connectGroup_->addButton(optConnect[1], 1);
    lbHostIP = new QLabel(QStringLiteral("Your IP Address: 000.000.000.000"), frInternetOptions);
    lbHostIP->setGeometry(136, 24, 169, 17);
    lbRemoteIP = new QLabel(QStringLiteral("Remote IP Address:"), frInternetOptions);
    lbRemoteIP->setGeometry(112, 56, 104, 17);
    tbRemoteIP = new QLineEdit(frInternetOptions);
    tbRemoteIP->setGeometry(216, 56, 89, 19);
    lbPort = new QLabel(QStringLiteral("Enter a TCP/IP Port:"), frInternetOptions);
    lbPort->setGeometry(8, 80, 112, 17);
    tbPort = new QLineEdit(QStringLiteral("9999"), frInternetOptions);
    tbPort->setGeometry(120, 80, 65, 19);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(8, 288, 49, 25);
    cmdOK->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setGeometry(64, 288, 49, 25);
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::hide);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::hide);
}

// The options dialog: sound, grid size, play mode and the Internet options.
#pragma once

#include <array>

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tessary {
struct App;
}

class frmOptions : public QDialog {
    Q_OBJECT
public:
    frmOptions(tessary::App& app, QWidget* owner);

    QFrame* frSound = nullptr;
    QCheckBox* chkSound = nullptr;
    QGroupBox* GameSizeframe = nullptr;
    std::array<QRadioButton*, 4> GameSizeOption{};
    QLabel* lbTwoPlayerMethods = nullptr;
    std::array<QRadioButton*, 3> TwoPlayerMethod{};
    QGroupBox* frInternetOptions = nullptr;
    std::array<QRadioButton*, 2> optConnect{};
    QLabel* lbHostIP = nullptr;
    QLabel* lbRemoteIP = nullptr;
    QLineEdit* tbRemoteIP = nullptr;
    QLabel* lbPort = nullptr;
    QLineEdit* tbPort = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void BuildControls();

    tessary::App& app_;
    QButtonGroup* sizeGroup_ = nullptr;
    QButtonGroup* methodGroup_ = nullptr;
    QButtonGroup* connectGroup_ = nullptr;
};

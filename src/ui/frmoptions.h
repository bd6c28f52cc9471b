// The options dialog: sound, grid size, play mode and the Internet options.
// Created once, then only hidden, so its controls keep their texts,
// selections and enabled states from one showing to the next.
#pragma once

#include <array>
#include <functional>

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

    static constexpr int ClientWidth = 325;
    static constexpr int ClientHeight = 316;

    // Places the dialog in the middle of the screen it will show on.
    void CentreOnScreen();

    // This machine's address as the dialog shows it, "127.0.0.1" when the
    // machine has no network. Tests replace it to see both cases.
    std::function<QString()> LocalAddress;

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

public slots:
    // Each runs when the user's click or the program's selection changes
    // the choice, once per change.
    void chkSound_Click();
    void GameSizeOption_Click(int index);
    void TwoPlayerMethod_Click(int index);
    void optConnect_Click(int index);
    void tbPort_Change();
    void tbRemoteIP_Change();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Escape and the close box act as Cancel.
    void reject() override;

protected:
    // Fits the controls to their texts, which the preparation may have changed.
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();

    tessary::App& app_;
    QButtonGroup* sizeGroup_ = nullptr;
    QButtonGroup* methodGroup_ = nullptr;
    QButtonGroup* connectGroup_ = nullptr;
};

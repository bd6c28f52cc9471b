// The player name prompt: one line, at most 20 characters, no ":".
#pragma once

#include <array>
#include <optional>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmInput : public QDialog {
    Q_OBJECT
public:
    // Prepared for player index k: caption and label carry k + 1.
    frmInput(int playerIndex, QWidget* owner);

    // What OK stores: the target index follows the dialog's own caption
    // ("Enter a Name for Player 1" is player index 0, anything else index
    // 1), and an empty box stores that player's default name.
    struct Stored {
        int Target;
        QString Name;
    };
    static Stored NameOnOK(const QString& caption, const QString& text);

    // The result once the prompt is closed: nothing when it was closed
    // without OK.
    std::optional<Stored> Result() const { return result_; }

    QLabel* lbPrompt = nullptr;
    QLineEdit* tbEntry = nullptr;
    QPushButton* OKButton = nullptr;

    static constexpr int MaxNameLength = 20;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OKButton_Click();

private:
    std::optional<Stored> result_;
};

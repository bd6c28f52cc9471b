// Watching an online game: the board as the host sends it, the players and
// their scores, and Stop Watching. Nothing here is a move: the board takes
// no input. What it does is in game/onlinelobby.cpp.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tessary {
struct App;
class ReviewBoard;
class WatchedGame;
}  // namespace tessary

class frmWatch : public QWidget {
    Q_OBJECT
public:
    explicit frmWatch(tessary::App& app);

    tessary::ReviewBoard* Board = nullptr;
    QLabel* lblPlayers = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdStop = nullptr;

    // The board, the names and the score as the watched game stands.
    void ShowGame(const tessary::WatchedGame& game);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    tessary::App& app_;
};

// Game > Computer > Ratings: every player's rating against the computer's
// levels, with the levels' own ratings beside them for comparison.
#pragma once

#include <QDialog>

class QLabel;
class QTreeWidget;

namespace tessary {
struct App;
}

class frmRatings : public QDialog {
    Q_OBJECT
public:
    frmRatings(tessary::App& app, QWidget* owner);

    // Refills the lists from the App's ratings.
    void Fill();

    QTreeWidget* RatingList = nullptr;  // name, rating, ±, games, provisional
    QTreeWidget* LevelList = nullptr;   // level, plays as, rating
    QLabel* FileLabel = nullptr;

private:
    tessary::App& app_;
};

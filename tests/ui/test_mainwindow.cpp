// The main window as it appears at start-up: layout, menus, toolbar,
// window flags; and the splash banner.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QtTest>
#include <QToolBar>
#include <QToolButton>

#include "game/records.h"
#include "support/fixture.h"
#include "ui/frmsplash.h"
#include "ui/playfield.h"

using namespace tessary;

// Holds the main window and the splash form to literal expected values: sizes, captions,
// shortcuts, button states, cursors and list contents. Qt Test runs the private slots as tests,
// and a slot whose name ends in _data supplies the rows for its namesake, which then runs once per
// row. The class has no fields: every test that needs the main window builds its own AppFixture,
// so a cursor or a flag changed in one test cannot reach the next. Tests that depend on finished
// layout or on visibility show the window and wait for it first.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void layout_data()
    {
        // Each << in a row fills the next column in this order, and QFETCH must ask for the same
        // name and type, so a column added here has to be added to every row.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // geometry() is relative to the widget's own parent, so these are not window coordinates,
        // and rows may be compared with each other only where the parent is the same.
        QTest::newRow("PlayField") << "PlayField" << QRect(4, 10, 329, 329);
        QTest::newRow("GameFrame") << "GameFrame" << QRect(7, 64, 156, 273);
        QTest::newRow("GameList") << "GameList" << QRect(7, 13, 141, 260);
        QTest::newRow("PlayerNames0") << "PlayerNames0" << QRect(32, 16, 81, 17);
        QTest::newRow("PlayerScores0") << "PlayerScores0" << QRect(120, 16, 33, 17);
        QTest::newRow("PlayerNames1") << "PlayerNames1" << QRect(32, 40, 81, 17);
        QTest::newRow("PlayerScores1") << "PlayerScores1" << QRect(120, 40, 33, 17);
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        AppFixture f;
        // findChild searches the whole tree by object name and gives null when nothing matches;
        // the QVERIFY below then leaves the test before the pointer is used.
        auto* widget = f.Main().findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
    }

    void framesSitBelowTheToolbar()
    {
        AppFixture f;
        f.Main().show();
        // The main window's layout places the toolbar and status bar once it is shown, so
        // positions measured before this wait need not be the final ones.
        QVERIFY(QTest::qWaitForWindowExposed(&f.Main()));
        // Measuring from the toolbar's top takes the menu bar's height, which varies with style
        // and font, out of the result. With a menu bar 22 high the toolbar starts at y 22 and the
        // frames at 52, and the difference is still 30.
        const QPoint toolbarTop = f.Main().tbToolBar->mapTo(&f.Main(), QPoint(0, 0));
        const QPoint frame2 = f.Main().Frame2->mapTo(&f.Main(), QPoint(0, 0));
        const QPoint frame1 = f.Main().Frame1->mapTo(&f.Main(), QPoint(0, 0));
        QCOMPARE(frame2 - toolbarTop, QPoint(0, 30));
        // 343 is Frame2's width of 338 plus a gap of 5; the 30 down is the toolbar's height of 28
        // plus 2.
        QCOMPARE(frame1 - toolbarTop, QPoint(343, 30));
        QCOMPARE(f.Main().Frame2->size(), QSize(338, 344));
        QCOMPARE(f.Main().Frame1->size(), QSize(170, 344));
        QCOMPARE(f.Main().tbToolBar->height(), 28);
        QCOMPARE(f.Main().sbStatusBar->height(), 18);
        // Fixed size: minimum equals maximum.
        QCOMPARE(f.Main().minimumSize(), f.Main().maximumSize());
        QCOMPARE(f.Main().windowTitle(), QStringLiteral("Tessary"));
    }

    void windowCannotBeMaximized()
    {
        AppFixture f;
        const Qt::WindowFlags flags = f.Main().windowFlags();
        // Setting window flags replaces the whole set, so the buttons that must stay are checked
        // along with the one that must go.
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }

    void menus_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        // Captions are matched exactly against QAction::text(), so the "&", the dots and the blank
        // at the end of "&About " are all part of the key.
        QTest::newRow("Abort") << "&Abort" << "Ctrl+A" << false;
        QTest::newRow("Disconnect") << "&Disconnect" << "Ctrl+D" << false;
        QTest::newRow("New") << "&New" << "Ctrl+N" << true;
        QTest::newRow("Options") << "&Options..." << "Ctrl+O" << true;
        QTest::newRow("Exit") << "E&xit" << "Ctrl+X" << true;
        QTest::newRow("Contents") << "&Contents" << "F1" << true;
        QTest::newRow("Search") << "&Search For Help On..." << "" << true;
        QTest::newRow("About") << "&About " << "" << true;
    }
    void menus()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        AppFixture f;
        QCOMPARE(f.Main().mnuGame->title(), QStringLiteral("&Game"));
        QCOMPARE(f.Main().mnuHelp->title(), QStringLiteral("&Help"));
        // A row does not say which menu its action is in, so both menus are searched as one list.
        QList<QAction*> actions = f.Main().mnuGame->actions() + f.Main().mnuHelp->actions();
        QAction* found = nullptr;
        for (QAction* a : actions)
            if (a->text() == caption)
                found = a;
        QVERIFY(found);
        // toString() gives the portable form by default, so "Ctrl+A" compares equal on every
        // platform, and an action with no shortcut gives the empty string used in the last two
        // rows of the table.
        QCOMPARE(found->shortcut().toString(), shortcut);
        QCOMPARE(found->isEnabled(), enabled);
        QVERIFY(f.Main().mnuHelpBar0->isSeparator());
    }

    void toolbarButtons()
    {
        AppFixture f;
        QToolButton* newButton = f.Main().ToolbarButton(QStringLiteral("New"));
        QToolButton* optionsButton = f.Main().ToolbarButton(QStringLiteral("Options"));
        QVERIFY(newButton && optionsButton);
        QCOMPARE(newButton->toolTip(), QStringLiteral("New Game"));
        QCOMPARE(optionsButton->toolTip(), QStringLiteral("Game Options"));
        QVERIFY(newButton->isEnabled() && optionsButton->isEnabled());
        // "New" is the key the button is looked up by, not a caption: the button shows its icon
        // alone.
        QVERIFY(newButton->text().isEmpty());
        QVERIFY(!newButton->icon().isNull() && !optionsButton->icon().isNull());
        // A separator or an embedded widget would count as an action too, so 2 means that the bar
        // holds nothing besides these buttons.
        QCOMPARE(f.Main().tbToolBar->actions().size(), 2);
    }

    void playFieldPointersAndInput()
    {
        AppFixture f;
        PlayField& field = *f.Main().PlayField;
        QCOMPARE(field.cursor().shape(), Qt::ForbiddenCursor);
        field.SetPointer(PointerBusy);
        QCOMPARE(field.cursor().shape(), Qt::WaitCursor);
        field.SetPointer(PointerPen);
        QCOMPARE(field.cursor().shape(), Qt::BitmapCursor);
        // The pen is a 32 x 32 picture whose active point is its top left corner, so that corner
        // marks the spot a click lands on.
        QCOMPARE(field.cursor().hotSpot(), QPoint(0, 0));
        QCOMPARE(field.cursor().pixmap().size(), QSize(32, 32));

        // Presses reach the game only while input is on.
        QSignalSpy spy(&field, &PlayField::MouseDown);
        // Input is off until it is switched on, so this click must leave the spy empty; that is
        // why the next count can start from 0 without clearing it.
        QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(69, 50));
        QCOMPARE(spy.count(), 0);
        field.SetInputEnabled(true);
        QTest::mouseClick(&field, Qt::RightButton, {}, QPoint(69, 50));
        // mouseClick sends a press and a release, so a count of 1 also shows that the release
        // emits nothing. The right button is reported just as a press, with x and y as the third
        // and fourth arguments.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(2).toFloat(), 69.f);
        QCOMPARE(spy.at(0).at(3).toFloat(), 50.f);
    }

    void hallOfRecordsList()
    {
        AppFixture f;
        QCOMPARE(f.Main().GameFrame->title(), QStringLiteral("Hall of Records"));
        QCOMPARE(f.Main().GameList->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(f.Main().GameList->focusPolicy(), Qt::NoFocus);
        QCOMPARE(f.Main().GameList->palette().color(QPalette::Base), QColor(255, 192, 255));
    }

    // The list is filled before the window is first shown.
    void hallOfRecordsFilledAtStartup()
    {
        // The second App is given the first one's directory, so the result recorded through the
        // first is there to be read when the second builds its window. Being declared earlier,
        // first and sys are destroyed after second.
        AppFixture first;
        RecordResult(*first.A, QStringLiteral("Ann"), 1, QStringLiteral("Bob"), 0);
        TestPlatform sys;
        App second(sys, first.Dir.path().toStdString());
        second.CreateMainWindow();
        QCOMPARE(second.MainWindow->GameList->count(), 1);
        QCOMPARE(second.MainWindow->GameList->item(0)->text(), QStringLiteral("Ann (1) vs Bob (0)"));
    }

    void splashBanner()
    {
        frmSplash splash;
        QCOMPARE(splash.size(), QSize(418, 186));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        auto* image = splash.findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(image);
        const QImage banner = image->pixmap().toImage();
        QCOMPARE(banner.size(), QSize(418, 186));
        // Pixel (5, 180) lies near the bottom left corner of the 418 x 186 banner. Only the
        // dominance of blue is tested, so a change of shade passes.
        const QColor ground = banner.pixelColor(5, 180);
        QVERIFY(ground.blue() > ground.red() && ground.blue() > ground.green());
    }

    void exitClosesTheWindow()
    {
        AppFixture f;
        f.Main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.Main()));
        // trigger() runs directly connected slots before it returns, so visibility can be read at
        // once; on a disabled action it would do nothing.
        f.Main().mnuGameExit->trigger();
        QVERIFY(!f.Main().isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"

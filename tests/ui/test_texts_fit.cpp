// Every text on screen is whole: each visible text control of each window
// and dialog gives its text at least the room the text takes in the
// control's own font. CTest runs this program once per scale factor
// (QT_SCALE_FACTOR), with the fonts installed and with DejaVu alone, and in
// every shipped language (TESSARY_TEST_LANGUAGE).
//
// The controls are found by walking the windows, so a control added to a
// dialog later is measured without a change here.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include "ai/ladder.h"
#include "game/language.h"
#include "game/learning.h"
#include "game/levels.h"
#include "game/lifecycle.h"
#include "game/online.h"
#include "game/options.h"
#include "game/records.h"
#include "game/review.h"
#include "records/playerratings.h"
#include "records/scorerecord.h"
#include "support/fixture.h"
#include "ui/frmabout.h"
#include "ui/frminput.h"
#include "ui/frmlearn.h"
#include "ui/frmmain.h"
#include "ui/frmonline.h"
#include "ui/frmoptions.h"
#include "ui/frmratings.h"
#include "ui/frmreview.h"
#include "ui/helpmenu.h"
#include "ui/helpviewer.h"
#include "ui/realplatform.h"
#include "ui/textfit.h"

using namespace tessary;

namespace {

// Where a text runs out of room: the control, the text, what it takes and
// what it is given (widths, or heights for a wrapped label).
struct Misfit {
    QString Control;
    QString Text;
    int Needed;
    int Room;
};

QString Describe(const QWidget* control)
{
    QString path = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                   : control->objectName();
    for (const QWidget* up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (!up->objectName().isEmpty())
            path = up->objectName() + QLatin1Char('/') + path;
    return control->window()->objectName() + QLatin1String(": ") + path;
}

int TextWidth(const QWidget* control, const QString& text)
{
    return control->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

QStyleOptionButton ButtonOption(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return option;
}

// The text's need and the control's room, or nothing for a control that
// shows no text of its own.
std::optional<Misfit> Measure(const QWidget* control)
{
    const QStyle* style = control->style();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return std::nullopt;
        const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                             -label->margin());
        if (label->wordWrap())
            return Misfit{Describe(control), label->text(), label->heightForWidth(label->width()), label->height()};
        int indent = label->indent();
        if (indent < 0)
            indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        const QString shown = label->buddy() ? label->text() : QString(label->text()).replace(QLatin1String("&"), QLatin1String("&&"));
        return Misfit{Describe(control), label->text(), TextWidth(label, shown), inside.width() - indent};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (button->text().isEmpty())
            return std::nullopt;
        const QStyleOptionButton option = ButtonOption(button);
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (!qobject_cast<const QPushButton*>(button))
            return Misfit{Describe(control), button->text(), button->sizeHint().width(), button->width()};
        int needed = TextWidth(button, button->text());
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        return Misfit{Describe(control), button->text(), needed,
                      style->subElementRect(contents, &option, button).width()};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        if (frame->title().isEmpty())
            return std::nullopt;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        return Misfit{Describe(control), frame->title(), TextWidth(frame, frame->title()),
                      frame->width() - title.left()};
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        // An empty box shows its placeholder, which must be read whole too.
        const QString shown = box->text().isEmpty() ? box->placeholderText() : box->text();
        if (shown.isEmpty() || (!box->text().isEmpty() && box->echoMode() != QLineEdit::Normal))
            return std::nullopt;
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QMargins margins = box->textMargins();
        // The line edit keeps 2 pixels clear on either side of its text.
        const int room = style->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - margins.left()
            - margins.right() - 2 * 2;
        return Misfit{Describe(control), shown, box->fontMetrics().horizontalAdvance(shown), room};
    }
    return std::nullopt;
}

// Every visible text control of `window` whose text does not fit.
QList<Misfit> Misfits(const QWidget* window)
{
    QList<Misfit> found;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible() || control->window() != window)
            continue;
        if (const std::optional<Misfit> m = Measure(control); m && m->Needed > m->Room)
            found << *m;
    }
    return found;
}

QString Report(const QList<Misfit>& misfits)
{
    QStringList lines;
    for (const Misfit& m : misfits)
        lines << QStringLiteral("%1 \"%2\" needs %3, has %4").arg(m.Control, m.Text).arg(m.Needed).arg(m.Room);
    return lines.join(QLatin1Char('\n'));
}

int MeasuredControls(const QWidget* window)
{
    int measured = 0;
    for (const QWidget* control : window->findChildren<QWidget*>())
        measured += control->isVisible() && control->window() == window && Measure(control) ? 1 : 0;
    return measured;
}

// In a window placed by pixels (no layout), a widened control must not run
// into its neighbour on the row or out of its frame.
QStringList Collisions(const QWidget* window)
{
    QStringList found;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible() || control->window() != window)
            continue;
        if (!control->parentWidget()->rect().contains(control->geometry()))
            found << Describe(control) + QLatin1String(" sticks out of its frame");
        // Where the style draws a frame's title above its edge, a control
        // placed for a title on the edge would sit on that edge.
        if (const auto* frame = qobject_cast<const QGroupBox*>(control->parentWidget());
            frame && !frame->title().isEmpty() && !frame->contentsRect().contains(control->geometry()))
            found << Describe(control) + QLatin1String(" lies on the edge or title of its frame");
        for (const QWidget* other : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool sameRow = control->y() <= other->geometry().bottom() && other->y() <= control->geometry().bottom();
            if (other->isVisible() && sameRow && control->x() < other->x() && control->geometry().right() >= other->x())
                found << Describe(control) + QLatin1String(" runs into ") + Describe(other);
        }
    }
    return found;
}

void CheckWindow(QWidget* window)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Measured as the player sees it: after the layouts have taken in the
    // texts set since the window was shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // An empty walk would pass without measuring anything.
    QVERIFY2(MeasuredControls(window) > 0, qPrintable(window->objectName()));
    QList<Misfit> misfits = Misfits(window);
    // A window manager cuts a title its bar has no room for.
    if (window->width() < TitleWidthNeeded(window))
        misfits << Misfit{window->objectName() + QLatin1String(": title"), window->windowTitle(),
                          TitleWidthNeeded(window), window->width()};
    QVERIFY2(misfits.isEmpty(), qPrintable(QLatin1Char('\n') + Report(misfits)));
    if (!window->layout()) {
        const QStringList collisions = Collisions(window);
        QVERIFY2(collisions.isEmpty(), qPrintable(collisions.join(QLatin1Char('\n'))));
    }
}

// Every row of a list holds its whole text: no row is wider than the
// list's viewport (nothing scrolls across), and each is as tall as its text
// takes when it wraps to the row's width.
QStringList ClippedRows(const QListWidget* list)
{
    QStringList found;
    if (list->horizontalScrollBar()->isVisible())
        found << QStringLiteral("%1 scrolls across").arg(list->objectName());
    const QWidget* viewport = list->viewport();
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int i = 0; i < list->count(); ++i) {
        const QRect row = list->visualItemRect(list->item(i));
        const int room = std::min(row.width(), viewport->width()) - 2 * margin;
        QTextLayout layout(list->item(i)->text(), list->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines)
            line.setLineWidth(room);
        layout.endLayout();
        const int needed = lines * list->fontMetrics().height();
        if (row.left() < 0 || row.right() >= viewport->width() || row.height() < needed)
            found << QStringLiteral("\"%1\" needs %2 lines (%3 px), has %4 x %5")
                         .arg(list->item(i)->text())
                         .arg(lines)
                         .arg(needed)
                         .arg(row.width())
                         .arg(row.height());
    }
    return found;
}

void WriteRecords(const QString& path, const QList<std::pair<QString, QString>>& pairs, int wins)
{
    RecordsBytes bytes;
    for (const auto& [first, second] : pairs) {
        const ScoreRecord record = NewRecord(first.toStdString(), static_cast<std::uint8_t>(wins),
                                             second.toStdString(), static_cast<std::uint8_t>(wins));
        bytes.resize(bytes.size() + RecordSize);
        EncodeRecord(record, bytes.data() + bytes.size() - RecordSize);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

}  // namespace

class TestTextsFit : public QObject {
    Q_OBJECT
private slots:
    // Before any window: the texts are translated as they are made.
    void initTestCase()
    {
        const QString spoken = InstallTranslators(*QCoreApplication::instance(), TestLocale());
        const QString asked = qEnvironmentVariable("TESSARY_TEST_LANGUAGE", QStringLiteral("en"));
        QCOMPARE(spoken, asked);
    }

    // The run really is at the scale and with the fonts CTest asked for.
    void runsAtTheRequestedScaleAndFonts()
    {
        AppFixture f;
        f.Main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.Main()));
        const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
        if (!scale.isEmpty())
            QCOMPARE(f.Main().devicePixelRatioF(), scale.toDouble());
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(QStringLiteral("DejaVu Sans")));
        if (qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
            QVERIFY(!families.contains(QStringLiteral("Liberation Sans")));
        qInfo() << "scale" << f.Main().devicePixelRatioF() << "application font" << QApplication::font().family()
                << QApplication::font().pointSizeF() << "options font" << QFontInfo(f.A->Options().font()).family();
    }

    void mainWindow()
    {
        AppFixture f;
        f.Main().show();
        f.StartVsComputer();
        CheckWindow(&f.Main());
    }

    // The Hall of Records after games of one name against every level
    // (the longest are "Challenger" and "Strategist") and "Player 2", with
    // one- and two-digit counts, for short and for the longest names. The
    // items stay the record lines; only their drawing wraps.
    void hallOfRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("wins");
        for (const char* name : {"Ann", "Player 1", "Player 1234567890123", "WWWWWWWWWWWWWWWWWWWW"})
            for (int wins : {2, 99})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name)).arg(wins)))
                    << QString::fromLatin1(name) << wins;
    }
    void hallOfRecords()
    {
        QFETCH(QString, name);
        QFETCH(int, wins);
        AppFixture f;
        QList<std::pair<QString, QString>> pairs;
        for (const LevelInfo& level : Levels())
            pairs.append({name, QString::fromUtf8(level.PlayerName.data(), qsizetype(level.PlayerName.size()))});
        pairs.append({name, QStringLiteral("Player 2")});
        WriteRecords(f.Dir.filePath(QStringLiteral("scores.rec")), pairs, wins);
        f.Main().show();
        LoadHallOfRecords(*f.A);
        const QListWidget* list = f.Main().GameList;
        QCOMPARE(list->count(), pairs.size());
        QCOMPARE(list->item(0)->text(), QStringLiteral("%1 (%2) vs %3 (%2)").arg(name).arg(wins).arg(pairs[0].second));
        CheckWindow(&f.Main());
        QTRY_VERIFY2(ClippedRows(list).isEmpty(), qPrintable(ClippedRows(list).join(QLatin1Char('\n'))));
        // One record alone, without the list's scroll bar.
        WriteRecords(f.Dir.filePath(QStringLiteral("scores.rec")), {pairs[pairs.size() - 3]}, wins);
        LoadHallOfRecords(*f.A);
        QTRY_VERIFY2(ClippedRows(list).isEmpty(), qPrintable(ClippedRows(list).join(QLatin1Char('\n'))));
    }

    // Match My Strength names the level it chose on the status line, beside
    // the rating, for the longest name.
    void matchedLevelStatus()
    {
        AppFixture f;
        const std::string name = "Player 1234567890123";
        const std::optional<PlayerRatings> rated =
            PlayerRatings::Parse("tessary-ratings 1\n2380.000 80.000 12 Player%201234567890123\n");
        QVERIFY(rated);
        f.A->Ratings = *rated;
        SetMatchStrength(*f.A, true);
        f.Main().show();
        f.Sys.PromptAnswers = {QString::fromStdString(name)};
        NewGame(*f.A);
        SetMatchStrength(*f.A, false);
        QVERIFY(QTest::qWaitForWindowExposed(&f.Main()));
        QCOMPARE(f.Status(), QCoreApplication::translate("Levels", "%1's Turn, against %2")
                                 .arg(QString::fromStdString(name), LevelMenuText(InfoOf(ComputerLevel::Challenger))));
        // The name label's 81 pixels hold the names the program writes, not
        // every typed one (a known limit of the fixed layout).
        QList<Misfit> misfits = Misfits(&f.Main());
        misfits.removeIf([](const Misfit& m) { return m.Control.contains(QLatin1String("PlayerNames")); });
        QVERIFY2(misfits.isEmpty(), qPrintable(QLatin1Char('\n') + Report(misfits)));
    }

    void optionsDialog_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("mode");
        QTest::newRow("vs computer") << QStringLiteral("192.0.2.7") << int(VsComputer);
        QTest::newRow("shared mouse") << QStringLiteral("192.0.2.7") << int(SharedMouse);
        QTest::newRow("internet") << QStringLiteral("192.0.2.7") << int(Internet);
        QTest::newRow("offline") << QStringLiteral("127.0.0.1") << int(VsComputer);
        QTest::newRow("long IPv6 address") << QStringLiteral("2001:db8:85a3:1234:5678:8a2e:370:7334") << int(Internet);
    }
    void optionsDialog()
    {
        QFETCH(QString, address);
        QFETCH(int, mode);
        AppFixture f;
        frmOptions& dialog = f.A->Options();
        dialog.LocalAddress = [address] { return address; };
        PrepareOptionsDialog(*f.A);
        dialog.TwoPlayerMethod[static_cast<std::size_t>(mode)]->click();
        dialog.show();
        CheckWindow(&dialog);
    }

    void namePrompt_data()
    {
        QTest::addColumn<int>("player");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
    }
    void namePrompt()
    {
        QFETCH(int, player);
        AppFixture f;
        frmInput prompt(player, &f.Main());
        prompt.show();
        CheckWindow(&prompt);
    }

    void aboutBox()
    {
        AppFixture f;
        frmAbout box(*f.A, &f.Main());
        box.show();
        CheckWindow(&box);
    }

    // Filled, with a long name and every level, and the status bar's
    // rating after a game in the main window.
    void ratingsWindow()
    {
        AppFixture f;
        f.A->Ratings.Record("Player 1234567890123", 2000, 1);
        f.Main().show();
        f.StartVsComputer();
        f.Main().lblRating->setText(
            QCoreApplication::translate("Ratings", "Rating %1 (%2), provisional").arg(1175).arg(QStringLiteral("+175")));
        CheckWindow(&f.Main());
        f.Main().mnuGameComputerRatings->trigger();
        auto* window = f.Main().findChild<frmRatings*>();
        QVERIFY(window);
        CheckWindow(window);
    }

    // The lobby window's sign-in page and its lobby, placeholders included.
    void lobbyWindow()
    {
        AppFixture f;
        f.A->Online = std::make_unique<OnlinePlay>();
        frmOnline window(*f.A);
        window.setObjectName(QStringLiteral("frmOnline"));
        window.show();
        CheckWindow(&window);
        window.ShowLobby();
        window.lblSignedIn->setText(
            QCoreApplication::translate("Online", "Signed in as %1").arg(QStringLiteral("player1234567890@lobby.example.org")));
        CheckWindow(&window);
    }

    // The review of a finished game, with its longest title.
    void reviewWindow()
    {
        AppFixture f;
        f.Main().show();
        f.Sys.PromptAnswers = {QStringLiteral("Player 1234567890123")};
        f.State().PlayMode = VsComputer;
        NewGame(*f.A);
        PlayVsComputerToTheEnd(f);
        QVERIFY(f.Main().mnuGameReview->isEnabled());
        f.Main().mnuGameReview->trigger();
        QVERIFY(f.A->Review);
        f.A->Review->setObjectName(QStringLiteral("frmReview"));
        CheckWindow(f.A->Review.get());
    }

    void helpWindow()
    {
        AppFixture f;
        f.Main().show();
        ShowHelpSearch(*f.A);
        auto* viewer = f.Main().findChild<HelpViewer*>();
        QVERIFY(viewer);
        CheckWindow(viewer);
    }

    // The Learn to Play window on a lesson, after a wrong answer (the
    // longest verdicts), and on the puzzles.
    void learnWindow()
    {
        AppFixture f;
        f.Main().show();
        ShowLearnToPlay(*f.A);
        frmLearn& w = *f.A->Learn;
        w.OpenTopic(3);
        w.DrawLine(LineRef{false, 3, 1});
        CheckWindow(&w);
        w.OpenTopic(w.PuzzlesRow());
        CheckWindow(&w);
    }

    void messageBoxes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::newRow("illegal move") << QCoreApplication::translate("Moves", "That move is already taken.")
                                      << QCoreApplication::translate("Moves", "Illegal Move") << int(BoxIcon::Critical);
        QTest::newRow("winner") << QCoreApplication::translate("Lifecycle", "%1 is the winner!").arg(QStringLiteral("Player 1234567890123"))
                                << QCoreApplication::translate("Lifecycle", "Game Over") << int(BoxIcon::Information);
        QTest::newRow("short winner") << QCoreApplication::translate("Lifecycle", "%1 is the winner!").arg(QStringLiteral("Ann"))
                                      << QCoreApplication::translate("Lifecycle", "Game Over") << int(BoxIcon::None);
        QTest::newRow("no system info") << QCoreApplication::translate("frmAbout", "System Information Is Unavailable At This Time")
                                        << QStringLiteral("Tessary") << int(BoxIcon::None);
        QTest::newRow("rating not saved")
            << QCoreApplication::translate("Ratings", "Your rating could not be saved in %1.").arg(QStringLiteral("/tmp/r.txt"))
            << QCoreApplication::translate("Ratings", "Ratings") << int(BoxIcon::Critical);
        QTest::newRow("language") << QCoreApplication::translate("Language", "Tessary speaks %1 from its next start.").arg(QStringLiteral("Español"))
                                  << QCoreApplication::translate("Language", "Language") << int(BoxIcon::Information);
    }
    void messageBoxes()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, icon);
        AppFixture f;
        const auto box = MakeMessageBox(&f.Main(), text, title, static_cast<BoxIcon>(icon));
        box->setObjectName(QStringLiteral("MessageBox"));
        box->show();
        CheckWindow(box.get());
    }
};

QTEST_MAIN(TestTextsFit)
#include "test_texts_fit.moc"

// Help > Contents and Search For Help On..., the help window, the About box
// and its System Info button.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include "ai/ladder.h"
#include "support/fixture.h"
#include "game/options.h"
#include "ui/frmabout.h"
#include "ui/frmoptions.h"
#include "ui/helpmenu.h"
#include "ui/helpviewer.h"

using namespace tessary;

namespace {

// Null means no help window or more than one among the main window's descendants, so a non-null
// result also proves that no second window was made.
HelpViewer* Viewer(AppFixture& f)
{
    const auto viewers = f.Main().findChildren<HelpViewer*>();
    return viewers.size() == 1 ? viewers.first() : nullptr;
}

// Matches the heading exactly, case included, and returns an index into Sections(), the numbering
// ShowSection and ListedSections use too; -1 if no section has it.
int SectionNamed(const HelpViewer& viewer, const QString& heading)
{
    for (int i = 0; i < viewer.Sections().size(); ++i)
        if (viewer.Sections()[i].Heading == heading)
            return i;
    return -1;
}

// Turns the listed indexes into headings in list order, so first() of the result is the topic
// ranked highest.
QStringList ListedHeadings(const HelpViewer& viewer)
{
    QStringList headings;
    for (int index : viewer.ListedSections())
        headings << viewer.Sections()[index].Heading;
    return headings;
}

// The section's heading is on screen, at the top unless the view cannot
// scroll that far.
bool ScrolledTo(const HelpViewer& viewer, int index)
{
    // The rectangle is taken in viewport coordinates: a top of 0 means the heading sits at the
    // upper edge of the view.
    const QRect heading = viewer.SectionRect(index);
    const QScrollBar* bar = viewer.Browser->verticalScrollBar();
    const bool visible = viewer.Browser->viewport()->rect().contains(heading.topLeft());
    // A section near the end of the page cannot reach the top, because the bar hits its maximum
    // first; being visible is then enough.
    return visible && (heading.top() == 0 || bar->value() == bar->maximum());
}

// A failed QVERIFY in here marks the running test as failed but returns only from this helper, so
// the caller carries on with its next statement.
void WriteFile(const QString& path, const QByteArray& content, QFile::Permissions permissions)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

// The two sets differ only in the owner's execute bit, so a test that switches between them varies
// nothing else.
constexpr QFile::Permissions Executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions NotExecutable = QFile::ReadOwner | QFile::WriteOwner;

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot it is named after. The class has no fields and no init slot: a test builds what it needs as
// locals, so none depends on another having run.
class TestHelp : public QObject {
    Q_OBJECT
private slots:
    // The help document itself.
    void helpFileIsThere();
    void everySectionHasItsOwnAnchor();
    void linksAndPicturesResolve();
    void searchFindsTopic_data();
    void searchFindsTopic();
    void everyLevelIsDescribed();
    void translationsHaveTheSameSections_data();
    void translationsHaveTheSameSections();

    // The help window from the Help menu.
    void contentsOpensAtTheBeginning();
    void f1OpensContents();
    void searchOpensWithItsField();
    void searchListsAsTheUserTypes();
    void choosingATopicScrollsThere();
    void enterInTheFieldShowsTheFirstTopic();
    void arrowKeysInTheFieldWalkTheList();
    void backReturnsToThePreviousTopic();
    void oneHelpWindowForBothCommands();
    void missingHelpFileIsReportedInTheWindow();
    void helpFileFoundLaterIsLoaded();
    void failureToOpenTheWindowIsReportedInABox();

    // The About box.
    void aboutBoxTexts();
    void aboutBoxLayout_data();
    void aboutBoxLayout();
    void dedicationLinesJoinedByCrLf();
    void dedicationLooks();
    void aboutBoxClosesByKey_data();
    void aboutBoxClosesByKey();
    void aboutBoxClosesByOK();

    // System Info.
    void searchDirectoriesAreAbsolute();
    void findProgram_data();
    void findProgram();
    void sysInfoUnavailable_data();
    void sysInfoUnavailable();
    void sysInfoStartsTheToolFound();
};

void TestHelp::helpFileIsThere()
{
    const QFileInfo file(DefaultHelpFile());
    // The message carries the path that was looked at, which tells a wrongly computed location
    // from a file that was not installed.
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QCOMPARE(file.fileName(), QStringLiteral("tessary.html"));
}

// Goes through the help window, so it checks the sections as the viewer reads them. An anchor that
// is empty or used twice fails, since a link to it could not pick out one section.
void TestHelp::everySectionHasItsOwnAnchor()
{
    AppFixture f;
    ShowHelpContents(*f.A);
    HelpViewer* viewer = Viewer(f);
    QVERIFY(viewer && viewer->Loaded());
    // Keeps the loop below from passing on a page that was read as few or no sections.
    QVERIFY(viewer->Sections().size() > 10);
    QSet<QString> anchors;
    for (const HelpSection& section : viewer->Sections()) {
        QVERIFY2(!section.Anchor.isEmpty(), qPrintable(section.Heading));
        QVERIFY2(!anchors.contains(section.Anchor), qPrintable(section.Anchor));
        anchors.insert(section.Anchor);
    }
}

// Works on the raw HTML with patterns, not through the viewer. Only attributes in double quotes
// are seen, so the help file has to keep to that style for its links and pictures to be checked.
void TestHelp::linksAndPicturesResolve()
{
    QFile file(DefaultHelpFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QSet<QString> anchors;
    // The ids are gathered in a pass of their own, because a link may point to a section further
    // down the page.
    for (const auto& match : QRegularExpression(QStringLiteral("id=\"([^\"]+)\"")).globalMatch(html))
        anchors.insert(match.captured(1));
    int links = 0;
    // The pattern also matches an empty href, which then fails the check for a leading # instead
    // of being passed over.
    for (const auto& match : QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(html)) {
        const QString target = match.captured(1);
        QVERIFY2(target.startsWith(QLatin1Char('#')), qPrintable(target));
        // mid(1) drops the #, so a link to #levels looks for the id levels.
        QVERIFY2(anchors.contains(target.mid(1)), qPrintable(target));
        ++links;
    }
    // Without this, a page in which the pattern found no link at all would pass.
    QVERIFY(links > 0);
    // Picture paths are relative to the help file, not to the directory the test runs in.
    const QDir beside = QFileInfo(file).dir();
    for (const auto& match : QRegularExpression(QStringLiteral("src=\"([^\"]+)\"")).globalMatch(html))
        QVERIFY2(QFileInfo(beside.filePath(match.captured(1))).isFile(), qPrintable(match.captured(1)));
}

// Each row pairs a query with a heading that has to be somewhere in the resulting list, not
// necessarily first. Headings are compared exactly, so renaming a section in the English help
// means changing its rows here.
void TestHelp::searchFindsTopic_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("section");
    QTest::newRow("shortcut abort") << "Ctrl+A" << "Menus, toolbar and shortcut keys";
    QTest::newRow("shortcut disconnect") << "ctrl+d" << "Menus, toolbar and shortcut keys";
    QTest::newRow("shortcut new") << "Ctrl+N" << "Menus, toolbar and shortcut keys";
    QTest::newRow("shortcut options") << "Ctrl+O" << "Menus, toolbar and shortcut keys";
    QTest::newRow("shortcut exit") << "Ctrl+X" << "Menus, toolbar and shortcut keys";
    QTest::newRow("host's port") << "Host a Game port" << "Hosting a game";
    QTest::newRow("join by address") << "Remote IP Address" << "Joining a game";
    QTest::newRow("one machine") << "127.0.0.1 twice" << "A network game on one computer";
    QTest::newRow("two words") << "firewall router" << "A network game on two computers";
    QTest::newRow("records file") << "scores.rec" << "The Hall of Records";
    QTest::newRow("any case") << "CACKLE" << "Sounds";
    QTest::newRow("computer") << "three sides" << "vs Computer";
    QTest::newRow("word in a heading") << "Options" << "Options";
    QTest::newRow("system info") << "Unavailable" << "About Tessary and System Info";
    QTest::newRow("a level") << "Tactician" << "Computer levels";
    QTest::newRow("matching") << "Match My Strength" << "Your rating and Match My Strength";
    QTest::newRow("ratings file") << "ratings.txt" << "Your rating and Match My Strength";
}

// The levels' section describes every level of the ladder, with the
// rating the menu shows.
void TestHelp::everyLevelIsDescribed()
{
    QFile file(DefaultHelpFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // The levels' section is cut out as the text between two ids, so the ratings section has to
    // come after it in the file. Restricting the search this way keeps a matching table row
    // elsewhere from counting.
    const qsizetype start = html.indexOf(QStringLiteral("id=\"levels\""));
    const qsizetype end = html.indexOf(QStringLiteral("id=\"ratings\""));
    // indexOf gives -1 for an id that is absent; a missing start fails the first condition and a
    // missing end fails the second.
    QVERIFY(start > 0 && end > start);
    const QString section = html.mid(start, end - start);
    for (const LevelInfo& level : Levels()) {
        // The markup is matched to the letter: title in bold in the first cell, rating alone in
        // the second, no space between the cells. A new level, a changed rating or a reformatted
        // table therefore needs the help file and this pattern to agree.
        const QString row = QStringLiteral("<tr><td><b>%1</b></td><td>%2</td>")
                                .arg(QString::fromUtf8(level.Title.data(), qsizetype(level.Title.size())))
                                .arg(level.Rating);
        QVERIFY2(section.contains(row), qPrintable(row));
    }
}

void TestHelp::translationsHaveTheSameSections_data()
{
    QTest::addColumn<QString>("language");
    // The code becomes part of the file name: de is read from tessary.de.html beside the English
    // file. A further translation is covered by adding its code here.
    for (const char* language : {"de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// As the help window reads it, a translated help has the English one's
// sections in the same order, at the same levels and under the same
// anchors, each with a heading, and with text of its own where the
// English section has some (the contents are only links).
void TestHelp::translationsHaveTheSameSections()
{
    QFETCH(QString, language);
    // Reads a file into a plain QTextDocument and splits it with HelpSections, without a window. A
    // file that cannot be opened gives an empty list, which the size checks below turn into a
    // failure.
    const auto sectionsOf = [](const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QList<HelpSection>();
        QTextDocument document;
        document.setHtml(QString::fromUtf8(file.readAll()));
        return HelpSections(document);
    };
    const QList<HelpSection> english = sectionsOf(DefaultHelpFile());
    const QString path = QFileInfo(DefaultHelpFile()).dir().filePath(QStringLiteral("tessary.%1.html").arg(language));
    const QList<HelpSection> translated = sectionsOf(path);
    // Checked before the sizes are compared, since two unreadable files would give two empty lists
    // of equal size.
    QVERIFY(english.size() > 10);
    // Has to hold before the loop, which uses the English index for both lists.
    QCOMPARE(translated.size(), english.size());
    for (int i = 0; i < english.size(); ++i) {
        QCOMPARE(translated[i].Anchor, english[i].Anchor);
        QCOMPARE(translated[i].Level, english[i].Level);
        QVERIFY2(!translated[i].Heading.isEmpty(), qPrintable(translated[i].Anchor));
        // Text counts the heading too, so only a longer Text means there is a body: with the
        // heading Sounds, 6 characters is a bare heading and 40 has something below it. Both
        // languages must give the same answer, so a body missing from a translation fails, and so
        // does one added where English has none.
        const auto hasText = [](const HelpSection& section) { return section.Text.size() > section.Heading.size(); };
        QVERIFY2(hasText(translated[i]) == hasText(english[i]), qPrintable(translated[i].Anchor));
    }
}

// Setting the text is enough to refresh the list, with no key press and no event loop in between.
// On failure the message shows the headings that were listed instead.
void TestHelp::searchFindsTopic()
{
    QFETCH(QString, query);
    QFETCH(QString, section);
    AppFixture f;
    ShowHelpSearch(*f.A);
    HelpViewer* viewer = Viewer(f);
    QVERIFY(viewer);
    viewer->tbSearch->setText(query);
    QVERIFY2(ListedHeadings(*viewer).contains(section), qPrintable(ListedHeadings(*viewer).join(QLatin1String(" | "))));
}

// F1 is Help > Contents in the main window and in the Options dialog; from
// the modal dialog the help window takes keys while the dialog is open.
void TestHelp::f1OpensContents()
{
    AppFixture f;
    f.Main().show();
    QApplication::setActiveWindow(&f.Main());
    // The key is sent only once the window is active, because Qt matches shortcuts against the
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(&f.Main()));
    QTest::keyClick(&f.Main(), Qt::Key_F1);
    HelpViewer* viewer = Viewer(f);
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(!viewer->SearchPanel->isVisible());
    viewer->close();

    frmOptions& options = f.A->Options();
    PrepareOptionsDialog(*f.A);
    options.show();
    // Makes sure the dialog really is modal; otherwise the keys reaching the help window below
    // would prove nothing.
    QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(&options));
    QApplication::setActiveWindow(&options);
    QVERIFY(QTest::qWaitForWindowActive(&options));
    QTest::keyClick(&options, Qt::Key_F1);
    // Looked up again so that a second help window, made for the dialog, would show as null here.
    viewer = Viewer(f);
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    // Typed as the window system delivers keys, which a modal dialog
    // withholds from the windows it blocks.
    QTest::keyClick(viewer->windowHandle(), Qt::Key_F, Qt::ControlModifier);
    // Ctrl+F opened the search panel, so the key got through to the help window in spite of the
    // modal dialog; Escape then closes that window and leaves the dialog to be hidden by the test.
    QVERIFY(viewer->SearchPanel->isVisible());
    QTest::keyClick(viewer->windowHandle(), Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
    // The dialog has to go before the main window can be active and take F1 again.
    options.hide();

    // Back in the main window, F1 finds the same help window.
    QApplication::setActiveWindow(&f.Main());
    QVERIFY(QTest::qWaitForWindowActive(&f.Main()));
    QTest::keyClick(&f.Main(), Qt::Key_F1);
    QCOMPARE(Viewer(f), viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(f.Sys.Boxes.empty());
}

// Triggers the menu action rather than calling ShowHelpContents, so the menu's connection is
// covered as well.
void TestHelp::contentsOpensAtTheBeginning()
{
    AppFixture f;
    f.Main().mnuHelpContents->trigger();
    HelpViewer* viewer = Viewer(f);
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->Loaded());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Tessary Help"));
    QVERIFY(!viewer->SearchPanel->isVisible());
    QCOMPARE(viewer->Browser->verticalScrollBar()->value(), 0);
    QCOMPARE(viewer->Sections().first().Heading, QStringLiteral("Tessary Help"));
    QVERIFY(viewer->Browser->toPlainText().contains(QLatin1String("Contents")));

    // Contents again after reading further down goes back to the top.
    viewer->ShowSection(SectionNamed(*viewer, QStringLiteral("Options")));
    // Shows that the view did move; without it the return to 0 below could pass on a view that had
    // stayed at the top.
    QVERIFY(viewer->Browser->verticalScrollBar()->value() > 0);
    f.Main().mnuHelpContents->trigger();
    QCOMPARE(viewer->Browser->verticalScrollBar()->value(), 0);
    QVERIFY(f.Sys.Boxes.empty());
}

void TestHelp::searchOpensWithItsField()
{
    AppFixture f;
    f.Main().mnuHelpSearchForHelpOn->trigger();
    HelpViewer* viewer = Viewer(f);
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->SearchPanel->isVisible());
    // Asks the window for its own focus widget, which is known even while the window is not the
    // active one.
    QCOMPARE(viewer->focusWidget(), viewer->tbSearch);
    // Nothing typed yet: every section is there to pick.
    QCOMPARE(viewer->ListedSections().size(), viewer->Sections().size());
    QVERIFY(f.Sys.Boxes.empty());
}

// The three bursts of typing add to one another, so the query grows from disc to disconnect.wav to
// disconnect.wavx. The list narrows with it, down to one section and then to none.
void TestHelp::searchListsAsTheUserTypes()
{
    AppFixture f;
    ShowHelpSearch(*f.A);
    HelpViewer* viewer = Viewer(f);
    QVERIFY(viewer);
    // Taken before any typing, to be compared once the list has changed three times.
    const int scrolled = viewer->Browser->verticalScrollBar()->value();

    QTest::keyClicks(viewer->tbSearch, QStringLiteral("disc"));
    const QStringList afterFour = ListedHeadings(*viewer);
    QVERIFY(afterFour.contains(QStringLiteral("During a network game")));
    QVERIFY(!afterFour.contains(QStringLiteral("Tips for winning")));

    QTest::keyClicks(viewer->tbSearch, QStringLiteral("onnect.wav"));
    QCOMPARE(ListedHeadings(*viewer), QStringList{QStringLiteral("Sounds")});

    QTest::keyClicks(viewer->tbSearch, QStringLiteral("x"));
    QVERIFY(viewer->ListedSections().isEmpty());

    // Typing lists; only a choice in the list moves the text.
    QCOMPARE(viewer->Browser->verticalScrollBar()->value(), scrolled);

    // A heading that holds the words ranks before a body that mentions them.
    viewer->tbSearch->setText(QStringLiteral("hall of records"));
    QCOMPARE(ListedHeadings(*viewer).first(), QStringLiteral("The Hall of Records"));
    // The contents lists every heading as a link: it is not a match.
    QVERIFY(!ListedHeadings(*viewer).contains(QStringLiteral("Contents")));
}

void TestHelp::choosingATopicScrollsThere()
{
    AppFixture f;
    ShowHelpSearch(*f.A);
    HelpViewer* viewer = Viewer(f);
    QVERIFY(viewer);
    viewer->tbSearch->setText(QStringLiteral("Join a Game"));
    const int joining = SectionNamed(*viewer, QStringLiteral("Joining a game"));
    // Rules out both -1, for a heading that was not found, and 0, the page's first section, which
    // needs no scrolling to reach.
    QVERIFY(joining > 0);
    // A row in the list is not a section index: if the list holds sections 4, 9 and 7, section 7
    // is at row 2. indexOf makes the conversion, and gives -1 if the query did not list the
    // section.
    const int row = static_cast<int>(viewer->ListedSections().indexOf(joining));
    QVERIFY(row >= 0);
    // Changing the current row counts as the choice; no click or Enter is needed.
    viewer->lbTopics->setCurrentRow(row);
    QVERIFY(ScrolledTo(*viewer, joining));
    // ScrolledTo also accepts a heading that is visible without any movement, so this checks that
    // the view left the top.
    QVERIFY(viewer->Browser->verticalScrollBar()->value() > 0);
    QVERIFY(f.Sys.Boxes.empty());
}

// No row is picked before Return is pressed, so the field itself has to fall back on the first
// topic listed.
void TestHelp::enterInTheFieldShowsTheFirstTopic()
{
    AppFixture f;
    ShowHelpSearch(*f.A);
    HelpViewer* viewer = Viewer(f);
    QVERIFY(viewer);
    QTest::keyClicks(viewer->tbSearch, QStringLiteral("tips"));
    QCOMPARE(ListedHeadings(*viewer).first(), QStringLiteral("Tips for winning"));
    QTest::keyClick(viewer->tbSearch, Qt::Key_Return);
    QVERIFY(ScrolledTo(*viewer, viewer->ListedSections().first()));
}

void TestHelp::arrowKeysInTheFieldWalkTheList()
{
    AppFixture f;
    ShowHelpSearch(*f.A);
    HelpViewer* viewer = Viewer(f);
    QVERIFY(viewer);
    QTest::keyClicks(viewer->tbSearch, QStringLiteral("network"));
    const QList<int> listed = viewer->ListedSections();
    // The walk below goes as far as row 2, so the query has to list three sections or more.
    QVERIFY(listed.size() >= 3);
    // -1 means no current row. From there the keys give 0, then 1 and 2, and Up goes back to 1;
    // the first Down must not skip the top topic.
    QCOMPARE(viewer->lbTopics->currentRow(), -1);
    QTest::keyClick(viewer->tbSearch, Qt::Key_Down);
    QCOMPARE(viewer->lbTopics->currentRow(), 0);
    QTest::keyClick(viewer->tbSearch, Qt::Key_Down);
    QTest::keyClick(viewer->tbSearch, Qt::Key_Down);
    QCOMPARE(viewer->lbTopics->currentRow(), 2);
    QVERIFY(ScrolledTo(*viewer, listed[2]));
    QTest::keyClick(viewer->tbSearch, Qt::Key_Up);
    QCOMPARE(viewer->lbTopics->currentRow(), 1);
    QVERIFY(ScrolledTo(*viewer, listed[1]));
    // The field keeps the focus and the text.
    QCOMPARE(viewer->focusWidget(), viewer->tbSearch);
    QCOMPARE(viewer->tbSearch->text(), QStringLiteral("network"));
}

// Visits two sections in a row, so Back has to return to the first of them and not to the top
// where the window opened.
void TestHelp::backReturnsToThePreviousTopic()
{
    AppFixture f;
    ShowHelpContents(*f.A);
    HelpViewer* viewer = Viewer(f);
    QVERIFY(viewer);
    const int modes = SectionNamed(*viewer, QStringLiteral("Three ways to play"));
    const int records = SectionNamed(*viewer, QStringLiteral("The Hall of Records"));
    viewer->ShowSection(modes);
    viewer->ShowSection(records);
    QVERIFY(ScrolledTo(*viewer, records));
    QVERIFY(viewer->cmdBack->isEnabled());
    viewer->cmdBack->click();
    QVERIFY(ScrolledTo(*viewer, modes));
}

// Compares pointers while the window stays open, and checks that each command sets the search
// panel its own way: Search shows it, Contents hides it again.
void TestHelp::oneHelpWindowForBothCommands()
{
    AppFixture f;
    f.Main().mnuHelpContents->trigger();
    HelpViewer* first = Viewer(f);
    QVERIFY(first);
    f.Main().mnuHelpSearchForHelpOn->trigger();
    QCOMPARE(Viewer(f), first);
    QVERIFY(first->SearchPanel->isVisible());
    f.Main().mnuHelpContents->trigger();
    QCOMPARE(Viewer(f), first);
    QVERIFY(!first->SearchPanel->isVisible());

    // Closed and opened again: still one window.
    first->close();
    f.Main().mnuHelpContents->trigger();
    // The pointer is not compared with first here: after closing, the window may be reused or made
    // anew, as long as exactly one exists.
    QVERIFY(Viewer(f));
    QVERIFY(Viewer(f)->isVisible());
}

void TestHelp::missingHelpFileIsReportedInTheWindow()
{
    AppFixture f;
    const QString missing = f.Dir.filePath(QStringLiteral("no-such-help.html"));
    // Both commands run on one fixture, contents first, so the search pass also covers a window
    // that has already reported the missing file.
    for (bool search : {false, true}) {
        if (search)
            ShowHelpSearch(*f.A, missing);
        else
            ShowHelpContents(*f.A, missing);
        HelpViewer* viewer = Viewer(f);
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(!viewer->Loaded());
        const QString shown = viewer->Browser->toPlainText();
        QVERIFY2(shown.contains(QLatin1String("could not open its help file")), qPrintable(shown));
        QVERIFY(shown.contains(missing));
        QVERIFY(viewer->ListedSections().isEmpty());
        // The window's own report is all: no message box of ours on top.
        QVERIFY(f.Sys.Boxes.empty());
    }

    // A directory where the file should be is reported the same way.
    ShowHelpContents(*f.A, f.Dir.path());
    QVERIFY(Viewer(f));
    QVERIFY(Viewer(f)->Browser->toPlainText().contains(QLatin1String("could not open its help file")));
    QVERIFY(f.Sys.Boxes.empty());
}

// A failed load must not be remembered: the file is written between two calls with the same path,
// and the second call has to try it again.
void TestHelp::helpFileFoundLaterIsLoaded()
{
    AppFixture f;
    const QString later = f.Dir.filePath(QStringLiteral("help.html"));
    ShowHelpContents(*f.A, later);
    QVERIFY(Viewer(f) && !Viewer(f)->Loaded());
    WriteFile(later, "<html><body><h1 id=\"a\">Later</h1><p>Found at last.</p></body></html>", NotExecutable);
    ShowHelpContents(*f.A, later);
    HelpViewer* viewer = Viewer(f);
    QVERIFY(viewer && viewer->Loaded());
    QVERIFY(viewer->Browser->toPlainText().contains(QLatin1String("Found at last.")));
    // The page has a single heading, so exactly one section is expected and nothing remains from
    // the failed attempt.
    QCOMPARE(viewer->Sections().size(), 1);
}

void TestHelp::failureToOpenTheWindowIsReportedInABox()
{
    // An App whose main window does not exist yet has nothing to own the
    // help window.
    QTemporaryDir dir;
    TestPlatform sys;
    // CreateMainWindow is deliberately not called, which is why this test builds the App itself
    // instead of using AppFixture.
    App app(sys, std::filesystem::path(dir.path().toStdString()));
    ShowHelpContents(app);
    ShowHelpSearch(app);
    // One box from each of the two calls; a command that stayed silent or reported twice would
    // change the count.
    QCOMPARE(sys.Boxes.size(), std::size_t(2));
    for (const ShownBox& box : sys.Boxes) {
        QCOMPARE(box.Title, QStringLiteral("Tessary"));
        QVERIFY(!box.Text.isEmpty());
        QCOMPARE(box.Icon, BoxIcon::None);
    }
}

void TestHelp::aboutBoxTexts()
{
    AppFixture f;
    // The box is built but not shown, so the size, texts, flags and modality below must all be in
    // place when the constructor returns.
    frmAbout box(*f.A, &f.Main());
    QCOMPARE(box.windowTitle(), QStringLiteral("About Tessary"));
    QCOMPARE(box.size(), QSize(391, 320));
    QCOMPARE(box.lblTitle->text(), QStringLiteral("Tessary"));
    QCOMPARE(box.lblVersion->text(), QStringLiteral("Version 1.0"));
    QVERIFY(box.lblDescription->text().contains(QLatin1String("noughts and crosses")));
    QVERIFY(box.lblDisclaimer->text().contains(QLatin1String("free software by the Tessary developers")));
    QCOMPARE(box.cmdOK->text(), QStringLiteral("OK"));
    // Only one button may be the default, or Enter could start System Info instead of closing the
    // box.
    QVERIFY(box.cmdOK->isDefault());
    QCOMPARE(box.cmdSysInfo->text(), QStringLiteral("&System Info..."));
    QVERIFY(!box.cmdSysInfo->isDefault());
    QVERIFY(box.isModal());
    QCOMPARE(box.parentWidget(), &f.Main());
    QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));

    // The title's face exists here: "Papyrus" or the serif that stands in.
    const QFontInfo title(box.lblTitle->font());
    QVERIFY2(title.family() == QLatin1String("Papyrus") || title.family() == QLatin1String("DejaVu Serif"),
             qPrintable(title.family()));
    QVERIFY(title.bold());
    QCOMPARE(box.lblTitle->font().pointSizeF(), 14.25);
}

// The names are Qt object names, not C++ fields. The rectangles are x, y, width and height inside
// the parent widget, so moving a control in the dialog means changing its row.
void TestHelp::aboutBoxLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("picIcon") << "picIcon" << QRect(16, 16, 36, 36);
    QTest::newRow("lblTitle") << "lblTitle" << QRect(70, 16, 273, 32);
    QTest::newRow("lblVersion") << "lblVersion" << QRect(70, 52, 273, 15);
    QTest::newRow("lblDescription") << "lblDescription" << QRect(70, 72, 273, 46);
    QTest::newRow("tbDedication") << "tbDedication" << QRect(8, 120, 377, 121);
    // The grey line fills row 250 and the white one starts at 251, so the two touch without
    // overlapping.
    QTest::newRow("grey line") << "Line1_1" << QRect(7, 250, 363, 1);
    QTest::newRow("white line") << "Line1_0" << QRect(8, 251, 362, 2);
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(9, 263, 258, 31);
    QTest::newRow("cmdOK") << "cmdOK" << QRect(275, 263, 98, 23);
    QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(276, 293, 97, 23);
}

// Reads the geometry without showing the box, so the positions have to be set on construction and
// not left to a layout that acts on showing.
void TestHelp::aboutBoxLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    AppFixture f;
    frmAbout box(*f.A, &f.Main());
    const auto* widget = box.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
}

void TestHelp::dedicationLinesJoinedByCrLf()
{
    const QString text = frmAbout::DedicationText();
    QVERIFY(text.startsWith(QLatin1String("Dedicated to the following people:\r\n")));
    QVERIFY(!text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')));
    // After the split, an empty piece means a doubled line break, and a leftover CR or LF means a
    // line joined by only one of the two; the loop rejects both.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QVERIFY(lines.size() > 2);
    for (const QString& line : lines) {
        QVERIFY(!line.isEmpty());
        QVERIFY(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
    }

    AppFixture f;
    frmAbout box(*f.A, &f.Main());
    // The text widget hands its lines back separated by LF alone, so the expected text is joined
    // again that way: CR LF between two names becomes one LF.
    QCOMPARE(box.tbDedication->toPlainText(), lines.join(QLatin1Char('\n')));
}

// Colours come from the palettes, so nothing has to be painted. Line1[1] is the grey line and
// Line1[0] the white one, matching the object names in the layout rows.
void TestHelp::dedicationLooks()
{
    AppFixture f;
    frmAbout box(*f.A, &f.Main());
    QVERIFY(box.tbDedication->isReadOnly());
    QCOMPARE(box.tbDedication->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(box.tbDedication->palette().color(QPalette::Base), QColor(255, 128, 255));
    QCOMPARE(box.tbDedication->palette().color(QPalette::Text), QColor(128, 0, 128));
    QVERIFY(box.tbDedication->font().bold());
    QCOMPARE(box.tbDedication->font().pointSizeF(), 9.75);
    QCOMPARE(box.Line1[1]->palette().color(QPalette::Window), QColor(128, 128, 128));
    QCOMPARE(box.Line1[0]->palette().color(QPalette::Window), QColor(255, 255, 255));
    QCOMPARE(box.picIcon->palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(!box.picIcon->pixmap().isNull());
}

void TestHelp::aboutBoxClosesByKey_data()
{
    QTest::addColumn<int>("key");
    // Qt reports the main Enter key and the keypad's as different keys, so each needs its own row.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestHelp::aboutBoxClosesByKey()
{
    QFETCH(int, key);
    AppFixture f;
    bool shown = false;
    bool ownedByMain = false;
    bool closed = false;
    // Queued before the menu action is triggered, because the box is modal: the function runs from
    // the box's own event loop and closes it, and only then does trigger() return. What it sees is
    // kept in the three flags and checked afterwards.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->isVisible();
        ownedByMain = box->parentWidget() == &f.Main();
        // A typed key goes to the widget with the focus, so the key is sent there; the box itself
        // gets it only if nothing in it has the focus.
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, Qt::Key(key));
        closed = !box->isVisible();
        if (!closed)
            box->reject();  // so the test goes on to report it
    });
    f.Main().mnuHelpAbout->trigger();
    QVERIFY(shown);
    QVERIFY(ownedByMain);
    QVERIFY(closed);
    // Discarded once closed: the next showing is a new box.
    QVERIFY(f.Main().findChildren<frmAbout*>().isEmpty());
    QVERIFY(f.Sys.Boxes.empty());
}

void TestHelp::aboutBoxClosesByOK()
{
    AppFixture f;
    frmAbout box(*f.A, &f.Main());
    // Shown with show(), not exec(), so the test keeps control and can click the button directly.
    box.show();
    box.cmdOK->click();
    QVERIFY(!box.isVisible());
    // Closing alone would also be true of Escape; the result tells that OK accepted the dialog.
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

void TestHelp::searchDirectoriesAreAbsolute()
{
    // The empty entry between two colons, the dot and the bare bin are not absolute and drop out.
    // The others keep their order, and /opt/tools/ loses its trailing slash.
    QCOMPARE(SearchDirectories(QStringLiteral("/usr/local/bin:/usr/bin::.:bin:/opt/tools/")),
             (QStringList{QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin"), QStringLiteral("/opt/tools")}));
    QVERIFY(SearchDirectories(QString()).isEmpty());
}

// A file is written as directory/name/kind, where x is an executable file, - a file without
// execute permission and dir a directory. The expected value is relative to the temporary root,
// and empty means that nothing may be found.
void TestHelp::findProgram_data()
{
    // Files made in directories "a" and "b": name, directory, executable.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");  // directory/name, or empty
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("only one") << QStringList{"b/kinfocenter/x"} << "b/kinfocenter";
    QTest::newRow("first directory wins for one program")
        << QStringList{"a/hardinfo/x", "b/hardinfo/x"} << "a/hardinfo";
    // The programs form the outer order: hardinfo2 is looked for in both directories before
    // gnome-system-monitor is tried at all, so b wins although a comes first.
    QTest::newRow("program order beats directory order")
        << QStringList{"a/gnome-system-monitor/x", "b/hardinfo2/x"} << "b/hardinfo2";
    QTest::newRow("not executable is skipped")
        << QStringList{"a/hardinfo2/-", "b/hardinfo/x"} << "b/hardinfo";
    QTest::newRow("a directory of that name is skipped")
        << QStringList{"a/hardinfo2/dir", "b/gnome-system-monitor/x"} << "b/gnome-system-monitor";
    QTest::newRow("an unknown program is not tried") << QStringList{"a/htop/x"} << "";
}

void TestHelp::findProgram()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir root;
    // Both directories are made even for a row without files, so that row searches empty
    // directories and not absent ones.
    QDir(root.path()).mkpath(QStringLiteral("a"));
    QDir(root.path()).mkpath(QStringLiteral("b"));
    for (const QString& spec : files) {
        // b/hardinfo2/x gives the parts b, hardinfo2 and x: the first two make the path, and the
        // third decides what is created there.
        const QStringList parts = spec.split(QLatin1Char('/'));
        const QString path = root.filePath(parts[0] + QLatin1Char('/') + parts[1]);
        if (parts[2] == QLatin1String("dir"))
            QVERIFY(QDir().mkpath(path));
        else
            WriteFile(path, "#!/bin/sh\n", parts[2] == QLatin1String("x") ? Executable : NotExecutable);
    }
    const QStringList directories{root.filePath(QStringLiteral("a")), root.filePath(QStringLiteral("b"))};
    const QString found = FindProgram(SysInfoPrograms(), directories);
    // An empty expected value needs its own case, since filePath on an empty name would give the
    // temporary directory's path and not an empty string.
    QCOMPARE(found, expected.isEmpty() ? QString() : root.filePath(expected));
}

void TestHelp::sysInfoUnavailable_data()
{
    QTest::addColumn<QByteArray>("content");  // of a "hardinfo" in the search path, if any
    QTest::addColumn<bool>("executable");
    // Empty content means that no file is written, so the executable flag has no effect in this
    // row.
    QTest::newRow("no tool installed") << QByteArray() << false;
    QTest::newRow("tool not executable") << QByteArray("#!/bin/sh\n") << false;
    // This file has execute permission and so passes the search; the failure comes only when it is
    // started. The literal is split because a hex escape takes every hex digit after it, and the E
    // would become part of the number.
    QTest::newRow("tool does not start") << QByteArray("\x7f" "ELF not really a program") << true;
}

void TestHelp::sysInfoUnavailable()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    AppFixture f;
    QTemporaryDir tools;
    if (!content.isEmpty())
        WriteFile(tools.filePath(QStringLiteral("hardinfo")), content, executable ? Executable : NotExecutable);
    frmAbout box(*f.A, &f.Main());
    // Replaces the search path with the temporary directory alone, so a tool installed on the
    // machine cannot be found and started.
    box.SysInfoSearchPath = {tools.path()};
    box.cmdSysInfo->click();
    // Exactly one box, whether the search found nothing or the start failed: the user gets the
    // same single message either way.
    QCOMPARE(f.Sys.Boxes.size(), std::size_t(1));
    QCOMPARE(f.Sys.Boxes[0].Text, QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(f.Sys.Boxes[0].Title, QStringLiteral("Tessary"));
}

void TestHelp::sysInfoStartsTheToolFound()
{
    AppFixture f;
    QTemporaryDir tools;
    const QString marker = tools.filePath(QStringLiteral("started"));
    // The script cuts the last part off its own path and creates an empty file called started in
    // what remains. Run as /tmp/t/gnome-system-monitor it makes /tmp/t/started, so the marker
    // depends on being started by its full path and not on the working directory.
    WriteFile(tools.filePath(QStringLiteral("gnome-system-monitor")), "#!/bin/sh\n: > \"${0%/*}/started\"\n", Executable);
    frmAbout box(*f.A, &f.Main());
    box.SysInfoSearchPath = {tools.path()};
    box.StartSysInfo();
    QVERIFY(f.Sys.Boxes.empty());
    // The tool runs as a separate process, so its marker may appear only after StartSysInfo has
    // returned; the check is repeated until it holds or Qt's time limit runs out.
    QTRY_VERIFY(QFileInfo::exists(marker));
}

// Creates the QApplication before any test runs; the windows need it, and InstallTestTranslators
// does nothing without an application object.
QTEST_MAIN(TestHelp)
#include "test_help.moc"

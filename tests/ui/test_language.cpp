// The program in the player's language: the saved choice and the system's
// locale pick the translation, Qt's own texts follow, plurals read right in
// English, the help follows the language, and what goes on the wire or
// into the records stays English.
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QStackedWidget>
#include <QtTest>

#include "game/language.h"
#include "game/lifecycle.h"
#include "game/online.h"
#include "game/records.h"
#include "net/connection.h"
#include "net/netfixture.h"
#include "net/register_text.h"
#include "net/xmppuri_text.h"
#include "records/recordsfile.h"
#include "support/fixture.h"
#include "ui/frmoptions.h"
#include "ui/frmonline.h"
#include "ui/helpmenu.h"

using namespace tessary;

namespace {
constexpr int WaitMs = 10000;

QString Translate(const char* context, const char* text, int n = -1)
{
    return QCoreApplication::translate(context, text, nullptr, n);
}

// What goes each way while Ann hosts Bob, starts a 6 x 6 game and draws
// one line, in the language installed now.
struct Wire {
    QByteArray HostToJoiner;
    QByteArray JoinerToHost;
    QString HostStatus;
};
Wire OpeningExchange()
{
    NetSide host;
    NetSide joiner;
    const quint16 port = FreePort();
    host.Host(port, QStringLiteral("Ann"));
    Relay relay(port);
    joiner.Join(QStringLiteral("127.0.0.1"), relay.Port(), QStringLiteral("Bob"));
    // Each side names the other once the opening exchange is done.
    if (!QTest::qWaitFor([&] { return host.Status().contains(QLatin1String("Bob")) && joiner.Status().contains(QLatin1String("Ann")); },
                         WaitMs))
        return {};
    const QString ready = host.Status();
    NewGame(*host.A);
    if (!QTest::qWaitFor([&] { return host.FieldEnabled(); }, WaitMs))
        return {};
    host.PressLine(true, 1, 1);
    QTest::qWaitFor([&] { return joiner.State().LinesLeft == host.State().LinesLeft; }, WaitMs);
    return {relay.HostToJoiner, relay.JoinerToHost, ready};
}
}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        SaveLanguage(QString());
        InstallTranslators(*QCoreApplication::instance(), QLocale(QLocale::English));
    }

    // Each shipped language: the program's texts, the core's marked texts
    // and Qt's own dialog texts come out translated.
    void shippedLanguagesTranslate_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("qtCancel");
        QTest::newRow("en") << "en" << "&Game" << "Ann's Turn" << "Beginner" << "Cancel";
        QTest::newRow("de") << "de" << "&Spiel" << "Ann ist am Zug" << "Anfänger" << "Abbrechen";
        QTest::newRow("fr") << "fr" << "&Jeu" << "Au tour de Ann" << "Débutant" << "Annuler";
        QTest::newRow("es") << "es" << "&Juego" << "Turno de Ann" << "Principiante" << "Cancelar";
    }
    void shippedLanguagesTranslate()
    {
        QFETCH(QString, code);
        QFETCH(QString, menu);
        QFETCH(QString, turn);
        QFETCH(QString, level);
        QFETCH(QString, qtCancel);
        QCOMPARE(InstallTranslators(*QCoreApplication::instance(), QLocale(code)), code);
        QCOMPARE(SpokenLanguage(), code);
        QCOMPARE(Translate("frmMain", "&Game"), menu);
        QCOMPARE(Translate("Moves", "%1's Turn").arg(QStringLiteral("Ann")), turn);
        QCOMPARE(CoreText("Ladder", "Beginner"), level);
        QCOMPARE(Translate("QPlatformTheme", "Cancel"), qtCancel);
        // The help window opens the help in the same language.
        const QString help = code == QLatin1String("en") ? QStringLiteral("tessary.html")
                                                         : QStringLiteral("tessary.%1.html").arg(code);
        QCOMPARE(QFileInfo(SpokenHelpFile()).fileName(), help);

        AppFixture f;
        QCOMPARE(f.Main().mnuGame->title(), menu);
        f.StartVsComputer();
        QCOMPARE(f.Status(), turn);
    }

    // Online: our own words reach the player translated, a server's stay as
    // it wrote them (a data form's label, even one that reads like ours).
    void serverWordsStayAsWritten()
    {
        InstallTranslators(*QCoreApplication::instance(), QLocale(QStringLiteral("de")));
        const auto answer = [](XmlNode query) {
            XmlNode iq = MakeNode("iq");
            iq.Set("type", "result");
            iq.Add(std::move(query));
            return iq;
        };
        XmlNode plain = RegisterQuery();
        plain.Add(MakeNode("username"));
        plain.Add(MakeNode("password"));
        const std::optional<RegisterForm> ours = ReadRegisterForm(answer(plain));
        QVERIFY(ours);
        QCOMPARE(RegisterFieldLabel(*ours, ours->Fields.at(1)), QStringLiteral("Passwort"));

        XmlNode withForm = RegisterQuery();
        XmlNode& x = withForm.Add(MakeNode("x", std::string(DataFormNamespace)));
        x.Set("type", "form");
        for (const char* var : {"username", "password"}) {
            XmlNode& field = x.Add(MakeNode("field"));
            field.Set("var", var);
            field.Set("label", var == std::string("password") ? "Password" : "Name");
        }
        const std::optional<RegisterForm> theirs = ReadRegisterForm(answer(withForm));
        QVERIFY(theirs && theirs->DataForm);
        QCOMPARE(RegisterFieldLabel(*theirs, theirs->Fields.at(1)), QStringLiteral("Password"));

        QCOMPARE(CoreText("LobbyAddress", ReadLobbyAddress("").Error),
                 QStringLiteral("es wurde keine Lobby angegeben"));
    }

    // A language the program does not carry falls back to English, plural
    // forms included.
    void unknownLanguageSpeaksEnglish()
    {
        QCOMPARE(InstallTranslators(*QCoreApplication::instance(), QLocale(QLocale::Japanese)), QStringLiteral("en"));
        QCOMPARE(Translate("frmMain", "&Game"), QStringLiteral("&Game"));
        QCOMPARE(Translate("frmReview", "Start (%n lines given)", 1), QStringLiteral("Start (1 line given)"));
    }

    void pluralForms_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("en 1") << "en" << 1 << "7. Ann: h 1 1, takes 1 box";
        QTest::newRow("en 2") << "en" << 2 << "7. Ann: h 1 1, takes 2 boxes";
        QTest::newRow("de 1") << "de" << 1 << "7. Ann: h 1 1, nimmt 1 Kästchen";
        QTest::newRow("de 2") << "de" << 2 << "7. Ann: h 1 1, nimmt 2 Kästchen";
        QTest::newRow("fr 1") << "fr" << 1 << "7. Ann\u00a0: h 1 1, prend 1 case";
        QTest::newRow("fr 2") << "fr" << 2 << "7. Ann\u00a0: h 1 1, prend 2 cases";
        QTest::newRow("es 1") << "es" << 1 << "7. Ann: h 1 1, toma 1 caja";
        QTest::newRow("es 2") << "es" << 2 << "7. Ann: h 1 1, toma 2 cajas";
    }
    void pluralForms()
    {
        QFETCH(QString, code);
        QFETCH(int, n);
        QFETCH(QString, text);
        InstallTranslators(*QCoreApplication::instance(), QLocale(code));
        QCOMPARE(Translate("frmReview", "%1. %2: %3, takes %n box(es)", n)
                     .arg(QStringLiteral("7"), QStringLiteral("Ann"), QStringLiteral("h 1 1")),
                 text);
    }

    // The saved choice wins over the system's locale; an unknown saved
    // word is no choice at all.
    void savedChoiceWins()
    {
        SaveLanguage(QStringLiteral("fr"));
        QCOMPARE(SavedLanguage(), QStringLiteral("fr"));
        QCOMPARE(ChosenLocale().language(), QLocale::French);
        SaveLanguage(QStringLiteral("../../etc"));
        QCOMPARE(SavedLanguage(), QString());
        QCOMPARE(ChosenLocale(), QLocale::system());
    }

    // Game > Language saves the choice, checks it and says when it applies;
    // choosing the language already chosen says nothing.
    void languageMenu()
    {
        AppFixture f;
        const std::vector<QAction*>& items = f.Main().mnuGameLanguages;
        QCOMPARE(items.size(), std::size_t(5));
        QVERIFY(items[0]->isChecked());
        QAction* german = f.Main().findChild<QAction*>(QStringLiteral("mnuGameLanguage_de"));
        QVERIFY(german);
        QCOMPARE(german->text().remove(QLatin1Char('&')), QStringLiteral("Deutsch"));
        german->trigger();
        QCOMPARE(SavedLanguage(), QStringLiteral("de"));
        QVERIFY(german->isChecked() && !items[0]->isChecked());
        QCOMPARE(f.Sys.Boxes.size(), std::size_t(1));
        QCOMPARE(f.Sys.Boxes[0].Text, QStringLiteral("Tessary speaks Deutsch from its next start."));
        german->trigger();
        QCOMPARE(f.Sys.Boxes.size(), std::size_t(1));
        items[0]->trigger();
        QCOMPARE(SavedLanguage(), QString());
        QCOMPARE(f.Sys.Boxes.back().Text, QStringLiteral("Tessary follows the system's language from its next start."));
        // The menu takes no access key or shortcut the Game menu already has.
        QStringList seen;
        for (QAction* a : f.Main().mnuGame->actions()) {
            const qsizetype at = a->text().indexOf(QLatin1Char('&'));
            if (at < 0)
                continue;
            const QString key = a->text().mid(at + 1, 1).toLower();
            QVERIFY2(!seen.contains(key), qPrintable(a->text()));
            seen << key;
        }
    }

    // Each page of the Play Online window gives every access key once, in
    // every language (a translation picks its own letters).
    void onlineAccessKeysDiffer_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"en", "de", "fr", "es"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void onlineAccessKeysDiffer()
    {
        QFETCH(QString, language);
        // Each labelled control's text, page by page, in findChildren's
        // (fixed) order.
        const auto pageTexts = [](const QString& code) {
            InstallTranslators(*QCoreApplication::instance(), QLocale(code));
            AppFixture f;
            ShowOnlineWindow(*f.A);
            const frmOnline* w = f.A->Online->Window.get();
            std::vector<QStringList> pages;
            for (int i = 0; w && i < w->Pages->count(); ++i) {
                const QWidget* page = w->Pages->widget(i);
                QStringList texts;
                for (const QLabel* label : page->findChildren<QLabel*>())
                    if (label->buddy())
                        texts << label->text();
                for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
                    texts << button->text();
                pages.push_back(texts);
            }
            return pages;
        };
        const std::vector<QStringList> english = pageTexts(QStringLiteral("en"));
        const std::vector<QStringList> pages = pageTexts(language);
        QVERIFY(!pages.empty());
        QCOMPARE(pages.size(), english.size());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            QStringList seen;
            for (qsizetype j = 0; j < pages[i].size(); ++j) {
                QString text = pages[i][j];
                // The lobby's Challenges, Games and Friends tabs speak
                // English in every language so far: their letters are not
                // the translation's to choose yet.
                if (language != QLatin1String("en") && j < english[i].size() && text == english[i][j])
                    continue;
                text.replace(QStringLiteral("&&"), QString());
                const qsizetype at = text.indexOf(QLatin1Char('&'));
                if (at < 0 || at + 1 >= text.size())
                    continue;
                const QString key = text.mid(at + 1, 1).toLower();
                QVERIFY2(!seen.contains(key), qPrintable(QStringLiteral("page %1: %2 takes a key already used (%3)")
                                                             .arg(QString::number(i), text, seen.join(QLatin1Char(' ')))));
                seen << key;
            }
        }
    }

    // In German the windows speak German, and the wire carries exactly what
    // it carries in English.
    void wireStaysEnglish()
    {
        const Wire english = OpeningExchange();
        QVERIFY(!english.HostToJoiner.isEmpty() && !english.JoinerToHost.isEmpty());
        QCOMPARE(english.HostStatus, QStringLiteral("Bob is ready to start a game."));
        InstallTranslators(*QCoreApplication::instance(), QLocale(QLocale::German));
        const Wire german = OpeningExchange();
        QCOMPARE(german.HostStatus, QStringLiteral("Bob ist bereit für eine Partie."));
        QCOMPARE(german.HostToJoiner, english.HostToJoiner);
        QCOMPARE(german.JoinerToHost, english.JoinerToHost);
    }

    // The records file's complaint, in English, is the core's own text.
    void recordsComplaintInEnglish_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        for (SaveStatus s : {SaveStatus::Saved, SaveStatus::Full, SaveStatus::Busy, SaveStatus::CannotOpen,
                             SaveStatus::CannotRead, SaveStatus::CannotWrite})
            for (const char* reason : {"", "Permission denied"})
                QTest::addRow("%d %s", int(s), reason) << int(s) << QString::fromLatin1(reason);
    }
    void recordsComplaintInEnglish()
    {
        QFETCH(int, status);
        QFETCH(QString, reason);
        const SaveReport report{static_cast<SaveStatus>(status), reason.toStdString()};
        QCOMPARE(NotSavedText(report, QString::fromLatin1(RecordsFileName)),
                 QString::fromStdString(NotSavedMessage(report, RecordsFileName)));
    }

    // The help in the language spoken when it is there; English otherwise,
    // and a language code never leads out of the help's folder.
    void helpFollowsTheLanguage()
    {
        QTemporaryDir dir;
        const QString english = dir.filePath(QStringLiteral("tessary.html"));
        for (const QString& name : {english, dir.filePath(QStringLiteral("tessary.de.html"))}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(HelpFileFor(english, QStringLiteral("de")), dir.filePath(QStringLiteral("tessary.de.html")));
        QCOMPARE(HelpFileFor(english, QStringLiteral("fr")), english);
        QCOMPARE(HelpFileFor(english, QStringLiteral("en")), english);
        QCOMPARE(HelpFileFor(english, QStringLiteral("../de")), english);
        // The shipped translations of the help sit beside the English one.
        for (const ShippedLanguage& language : ShippedLanguages())
            if (language.Code != QLatin1String("en") && QFileInfo::exists(HelpFileFor(DefaultHelpFile(), language.Code)))
                QVERIFY(HelpFileFor(DefaultHelpFile(), language.Code).endsWith(language.Code + QStringLiteral(".html")));
    }

    // The real program follows the system's locale: its --help in French.
    void programFollowsTheSystemLocale()
    {
        QTemporaryDir config;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fr"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESSARY_PROGRAM), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(10000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("Des points et des cases, sur un ordinateur ou deux.")), qPrintable(out));
        // Qt's own option texts come from Qt's translation.
        QVERIFY2(out.contains(QStringLiteral("Affiche")), qPrintable(out));
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"

/*
 * Chooses the program's language, installs its translators and turns marked source texts into that
 * language. At start-up the locale from ChosenLocale is meant for InstallTranslators, which
 * records the language it really got as a property of the application object; SpokenLanguage and
 * TranslatorsInstalled read that property back. ChooseLanguage only changes the saved setting, so
 * the spoken and the saved language can differ until the next start. JudgeText builds on CoreText
 * and Sentences to make whole passages from the judge's output.
 */
#include "game/language.h"

#include <QAction>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QVariant>

#include "game/app.h"
#include "game/settings.h"
#include "ui/frmmain.h"

namespace tessary {

namespace {
const QString LanguageKey = QStringLiteral("Language");
// Where InstallTranslators leaves its translators and its choice: on the
// application object itself, which owns them, so a second call replaces
// them and no state of ours outlives the application.
constexpr char SpokenProperty[] = "tessarySpokenLanguage";
const QString OwnTranslator = QStringLiteral("tessaryTranslator");
const QString QtTranslator = QStringLiteral("tessaryQtTranslator");

// Finds the translator by the object name Install gave it. Without this step a second
// InstallTranslators call would leave the old translator installed beside the new one.
void RemoveTranslator(QCoreApplication& application, const QString& name)
{
    if (auto* old = application.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
}

bool Install(QCoreApplication& application, const QString& name, const QLocale& locale, const QString& file,
             const QString& directory)
{
    auto* translator = new QTranslator(&application);
    translator->setObjectName(name);
    // The locale overload of load tries file names from the more specific to the more general, so
    // de_AT can end at tessary_de.qm. On failure the named object is deleted at once, and a later
    // findChild by that name can't meet an empty translator.
    if (!translator->load(locale, file, QStringLiteral("_"), directory) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}
}  // namespace

QList<ShippedLanguage> ShippedLanguages()
{
    return {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
    };
}

QString SavedLanguage()
{
    // Checked against the shipped codes, so a word left in the settings by hand can't reach
    // QLocale in ChosenLocale.
    const QString saved = Settings().value(LanguageKey).toString();
    for (const ShippedLanguage& language : ShippedLanguages())
        if (language.Code == saved)
            return saved;
    return {};
}

void SaveLanguage(const QString& code)
{
    QSettings settings = Settings();
    if (code.isEmpty())
        settings.remove(LanguageKey);
    else
        settings.setValue(LanguageKey, code);
}

QLocale ChosenLocale()
{
    const QString saved = SavedLanguage();
    return saved.isEmpty() ? QLocale::system() : QLocale(saved);
}

QString InstallTranslators(QCoreApplication& application, const QLocale& locale)
{
    RemoveTranslator(application, OwnTranslator);
    RemoveTranslator(application, QtTranslator);
    const QString resources = QStringLiteral(":/i18n");
    QString spoken = QStringLiteral("en");
    if (Install(application, OwnTranslator, locale, QStringLiteral("tessary"), resources)) {
        spoken = application.findChild<QTranslator*>(OwnTranslator, Qt::FindDirectChildrenOnly)->language();
        // Cuts the translation's own language name down to its code: "de" becomes the locale name
        // "de_DE", and the part before the underscore is "de". It may differ from the locale asked
        // for, since load falls back.
        spoken = QLocale(spoken).name().section(QLatin1Char('_'), 0, 0);
        QLocale::setDefault(locale);
    } else {
        Install(application, OwnTranslator, QLocale(QLocale::English), QStringLiteral("tessary"), resources);
    }
    // Qt's own texts are English already, so they need a translator only for other languages. Its
    // result is ignored: if the system lacks the file, Qt's dialogs stay English while the
    // program's texts are translated.
    if (spoken != QLatin1String("en"))
        Install(application, QtTranslator, QLocale(spoken), QStringLiteral("qtbase"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    application.setProperty(SpokenProperty, spoken);
    return spoken;
}

QString SpokenLanguage()
{
    const QVariant spoken = QCoreApplication::instance() ? QCoreApplication::instance()->property(SpokenProperty)
                                                         : QVariant();
    return spoken.isValid() ? spoken.toString() : QStringLiteral("en");
}

QString CoreText(const char* context, std::string_view text)
{
    // A string_view need not end in a zero byte, but translate() reads up to one; the QByteArray
    // copy supplies it.
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate(context, source.constData());
}

QString JudgeText(const Sentence& sentence)
{
    if (sentence.Empty())
        return {};
    QString text = CoreText("Judge", sentence.Text);
    // Numbers[0] fills %1, Numbers[1] fills %2, and so on, so a translation may put the numbers in
    // another order or repeat one.
    for (std::size_t k = 0; k < sentence.Numbers.size(); ++k)
        text.replace(QLatin1Char('%') + QString::number(k + 1), QString::number(sentence.Numbers[k]));
    return text;
}

QString JudgeText(const std::vector<Sentence>& sentences)
{
    QStringList parts;
    for (const Sentence& s : sentences)
        parts << JudgeText(s);
    return Sentences(parts);
}

QString Sentences(const QStringList& sentences)
{
    QStringList whole;
    for (const QString& s : sentences)
        if (!s.isEmpty())
            whole << s;
    return whole.join(QLatin1Char(' '));
}

bool TranslatorsInstalled()
{
    return QCoreApplication::instance() && QCoreApplication::instance()->property(SpokenProperty).isValid();
}



void ShowLanguageChoice(App& app)
{
    const QString saved = SavedLanguage();
    for (QAction* item : app.MainWindow->mnuGameLanguages)
        item->setChecked(item->data().toString() == saved);
}

void ChooseLanguage(App& app, const QString& code)
{
    // Compared before SaveLanguage overwrites the old choice; afterwards the two would agree and
    // the message would not appear. The menu marks are set again even when nothing changed.
    const bool changed = code != SavedLanguage();
    SaveLanguage(code);
    ShowLanguageChoice(app);
    if (!changed)
        return;
    QString text = QCoreApplication::translate("Language", "Tessary follows the system's language from its next start.");
    for (const ShippedLanguage& language : ShippedLanguages())
        if (language.Code == code)
            text = QCoreApplication::translate("Language", "Tessary speaks %1 from its next start.").arg(language.NativeName);
    app.Sys.MessageBox(app.MainWindow.get(), text, QCoreApplication::translate("Language", "Language"),
                       BoxIcon::Information);
}

}  // namespace tessary

// The language the program speaks: the system's, unless the player chose
// another (remembered in Settings(), applied at the next start). The
// program's translations are built into it (":/i18n/tessary_<code>.qm");
// Qt's own dialog texts come from Qt's translations on the system.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <string_view>
#include <vector>

#include "ai/judge.h"

class QCoreApplication;

namespace tessary {
struct App;

struct ShippedLanguage {
    QString Code;        // "de"; empty for "follow the system"
    QString NativeName;  // in its own language, so a player finds it in any
};

// English first, then the translations the program carries.
QList<ShippedLanguage> ShippedLanguages();

// The player's choice: a code of ShippedLanguages(), or empty to follow
// the system's locale. An unknown saved word counts as empty.
QString SavedLanguage();
void SaveLanguage(const QString& code);

// The saved language, else the system's locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG).
QLocale ChosenLocale();

// Installs the program's and Qt's translators for `locale`, replacing any
// installed before, and makes it the default locale when the program
// speaks it. English is the source text, but its plural forms ("1 box")
// come from a translation too, so English is installed when nothing else
// fits. Returns the code of the language now spoken ("en", "de", ...).
QString InstallTranslators(QCoreApplication& application, const QLocale& locale);

// The language InstallTranslators chose last ("en" before it is called).
QString SpokenLanguage();
bool TranslatorsInstalled();

// Game > Language: checks the saved choice.
void ShowLanguageChoice(App& app);
// Saves the choice (empty: the system's language) and tells the player it
// takes effect at the next start: every window, menu and text would have
// to be made again, and a game in progress keeps its texts.
void ChooseLanguage(App& app, const QString& code);

// A text the pure core marked with QT_TRANSLATE_NOOP(context, text), in
// the language spoken.
QString CoreText(const char* context, std::string_view text);
// The judge's sentences in the language spoken, numbers filled in.
QString JudgeText(const Sentence& sentence);
QString JudgeText(const std::vector<Sentence>& sentences);
// Whole sentences one after the other; empty ones left out.
QString Sentences(const QStringList& sentences);

}  // namespace tessary

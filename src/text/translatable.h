// Marks a player's text in the pure core for translation without Qt.
// lupdate finds QT_TRANSLATE_NOOP by name, so the core spells it that way;
// here it is the plain English text, and the Qt layer translates it with
// QCoreApplication::translate(context, text). The definition is Qt's own
// (token for token), so a file that also includes Qt sees no clash.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

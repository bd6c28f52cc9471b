<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Artwork</name>
    <message>
        <source>Free software by the Tessary developers</source>
        <translation>Freie Software der Tessary-Entwickler</translation>
    </message>
</context>
<context>
    <name>BoardAccess</name>
    <message>
        <source>dot (%1, %2)</source>
        <translation>Punkt (%1, %2)</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>box at %1</source>
        <translation>Kästchen bei %1</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, frei</translation>
    </message>
    <message>
        <source>%1, taken by %2</source>
        <translation>%1, genommen von %2</translation>
    </message>
    <message>
        <source>line from %1 to %2</source>
        <translation>Linie von %1 nach %2</translation>
    </message>
    <message>
        <source>%1, drawn by %2</source>
        <translation>%1, gezogen von %2</translation>
    </message>
    <message>
        <source>%1, drawn</source>
        <translation>%1, gezogen</translation>
    </message>
    <message>
        <source>%1, newest</source>
        <translation>%1, neueste</translation>
    </message>
    <message>
        <source>Draws the line</source>
        <translation>Zieht die Linie</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Could not host on port %1: %2.</source>
        <translation>Partie auf Port %1 nicht eröffnet: %2.</translation>
    </message>
    <message>
        <source>Hosting...</source>
        <translation>Warte auf Mitspieler...</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>Der Port muss eine ganze Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2.</source>
        <translation>Keine Verbindung zu %1 möglich: %2.</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Verbindung getrennt.</translation>
    </message>
    <message>
        <source>Waiting on %1 to start a game.</source>
        <translation>Warte darauf, dass %1 eine Partie beginnt.</translation>
    </message>
    <message>
        <source>%1 is ready to start a game.</source>
        <translation>%1 ist bereit für eine Partie.</translation>
    </message>
    <message>
        <source>Ignored a new game from the host: its board size is not one of the four.</source>
        <translation>Neue Partie des Gastgebers ignoriert: Die Spielfeldgröße ist keine der vier.</translation>
    </message>
    <message>
        <source>Waiting on the host...</source>
        <translation>Warte auf den Gastgeber...</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The help window cannot open before the main window.</source>
        <translation>Das Hilfefenster kann nicht vor dem Hauptfenster geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>Ideas</name>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>The rules and the extra move</source>
        <translation>Die Regeln und der Extrazug</translation>
    </message>
    <message>
        <source>Safe lines</source>
        <translation>Sichere Linien</translation>
    </message>
    <message>
        <source>Handing over the fewest</source>
        <translation>So wenig wie möglich hergeben</translation>
    </message>
    <message>
        <source>Declining the last two</source>
        <translation>Die letzten zwei ablehnen</translation>
    </message>
    <message>
        <source>The long-chain rule</source>
        <translation>Die Lange-Ketten-Regel</translation>
    </message>
    <message>
        <source>Sacrifices</source>
        <translation>Opfer</translation>
    </message>
    <message>
        <source>Chains and loops</source>
        <translation>Ketten und Ringe</translation>
    </message>
</context>
<context>
    <name>Judge</name>
    <message>
        <source>That line is already drawn.</source>
        <translation>Diese Linie ist bereits gezogen.</translation>
    </message>
    <message>
        <source>Right: this keeps the best result.</source>
        <translation>Richtig: Das hält das beste Ergebnis.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Take the box on offer first: here that keeps the best result, and you move again.</source>
        <translation>Nehmen Sie zuerst das angebotene Kästchen: Hier hält das das beste Ergebnis, und Sie ziehen noch einmal.</translation>
    </message>
    <message>
        <source>Taking here hands control away: decline the last four boxes, and your opponent must open the next string.</source>
        <translation>Wer hier nimmt, gibt die Kontrolle ab: Lehnen Sie die letzten vier Kästchen ab, dann muss Ihr Gegner die nächste Reihe öffnen.</translation>
    </message>
    <message>
        <source>Decline the last four boxes instead of taking them.</source>
        <translation>Lehnen Sie die letzten vier Kästchen ab, statt sie zu nehmen.</translation>
    </message>
    <message>
        <source>Taking here hands control away: decline the last two boxes, and your opponent must open the next string.</source>
        <translation>Wer hier nimmt, gibt die Kontrolle ab: Lehnen Sie die letzten zwei Kästchen ab, dann muss Ihr Gegner die nächste Reihe öffnen.</translation>
    </message>
    <message>
        <source>Decline the last two boxes instead of taking them.</source>
        <translation>Lehnen Sie die letzten zwei Kästchen ab, statt sie zu nehmen.</translation>
    </message>
    <message>
        <source>Declining now gives away more than you must: take a box first.</source>
        <translation>Jetzt abzulehnen gibt mehr her als nötig: Nehmen Sie zuerst ein Kästchen.</translation>
    </message>
    <message>
        <source>This gives away 1 box while a safe line was left.</source>
        <translation>Das gibt 1 Kästchen her, obwohl noch eine sichere Linie frei war.</translation>
    </message>
    <message>
        <source>This gives away %1 boxes while a safe line was left.</source>
        <translation>Das gibt %1 Kästchen her, obwohl noch eine sichere Linie frei war.</translation>
    </message>
    <message>
        <source>This hands over a long string while a sacrifice of 1 box does better.</source>
        <translation>Das liefert eine lange Reihe aus, obwohl ein Opfer von 1 Kästchen besser ist.</translation>
    </message>
    <message>
        <source>This hands over a long string while a sacrifice of %1 boxes does better.</source>
        <translation>Das liefert eine lange Reihe aus, obwohl ein Opfer von %1 Kästchen besser ist.</translation>
    </message>
    <message>
        <source>Two boxes given from an end can be declined: give them by the line between them.</source>
        <translation>Zwei Kästchen, die vom Ende her hergegeben werden, kann der Gegner ablehnen: Geben Sie sie mit der Linie zwischen ihnen her.</translation>
    </message>
    <message>
        <source>This hands over more boxes than it must: giving only 1 box does better.</source>
        <translation>Das gibt mehr Kästchen her als nötig: Nur 1 Kästchen herzugeben ist besser.</translation>
    </message>
    <message>
        <source>This hands over more boxes than it must: giving only %1 boxes does better.</source>
        <translation>Das gibt mehr Kästchen her als nötig: Nur %1 Kästchen herzugeben ist besser.</translation>
    </message>
    <message>
        <source>Every safe line does worse here than a sacrifice of 1 box.</source>
        <translation>Jede sichere Linie ist hier schlechter als ein Opfer von 1 Kästchen.</translation>
    </message>
    <message>
        <source>Every safe line does worse here than a sacrifice of %1 boxes.</source>
        <translation>Jede sichere Linie ist hier schlechter als ein Opfer von %1 Kästchen.</translation>
    </message>
    <message>
        <source>With best play after this safe line, you are the first to open a long chain; after the best one, your opponent is.</source>
        <translation>Bei bestem Spiel nach dieser sicheren Linie müssen Sie als Erster eine lange Kette öffnen; nach der besten muss es Ihr Gegner.</translation>
    </message>
    <message>
        <source>Another safe line keeps a better result.</source>
        <translation>Eine andere sichere Linie hält ein besseres Ergebnis.</translation>
    </message>
    <message>
        <source>Open another string first: the order of opening decides here.</source>
        <translation>Öffnen Sie zuerst eine andere Reihe: Hier entscheidet die Reihenfolge.</translation>
    </message>
    <message>
        <source>Not the best: this costs 1 box with best play.</source>
        <translation>Nicht die beste: Das kostet bei bestem Spiel 1 Kästchen.</translation>
    </message>
    <message>
        <source>Not the best: this costs %1 boxes with best play.</source>
        <translation>Nicht die beste: Das kostet bei bestem Spiel %1 Kästchen.</translation>
    </message>
    <message>
        <source>Decline the last four boxes: your opponent must then open the next string.</source>
        <translation>Lehnen Sie die letzten vier Kästchen ab: Dann muss Ihr Gegner die nächste Reihe öffnen.</translation>
    </message>
    <message>
        <source>Decline the last four boxes.</source>
        <translation>Lehnen Sie die letzten vier Kästchen ab.</translation>
    </message>
    <message>
        <source>Decline the last two boxes: your opponent must then open the next string.</source>
        <translation>Lehnen Sie die letzten zwei Kästchen ab: Dann muss Ihr Gegner die nächste Reihe öffnen.</translation>
    </message>
    <message>
        <source>Decline the last two boxes.</source>
        <translation>Lehnen Sie die letzten zwei Kästchen ab.</translation>
    </message>
    <message>
        <source>Take the box: it costs nothing and you move again.</source>
        <translation>Nehmen Sie das Kästchen: Es kostet nichts, und Sie ziehen noch einmal.</translation>
    </message>
    <message>
        <source>A safe line: it gives nothing away.</source>
        <translation>Eine sichere Linie: Sie gibt nichts her.</translation>
    </message>
    <message>
        <source>A safe line that leaves your opponent to open the first long chain, with best play on both sides.</source>
        <translation>Eine sichere Linie, nach der bei bestem Spiel beider Seiten Ihr Gegner die erste lange Kette öffnen muss.</translation>
    </message>
    <message>
        <source>Of the safe lines, this one keeps the best result.</source>
        <translation>Von den sicheren Linien hält diese das beste Ergebnis.</translation>
    </message>
    <message>
        <source>A sacrifice: giving 1 box now does better than any safe line.</source>
        <translation>Ein Opfer: Jetzt 1 Kästchen herzugeben ist besser als jede sichere Linie.</translation>
    </message>
    <message>
        <source>A sacrifice: giving %1 boxes now does better than any safe line.</source>
        <translation>Ein Opfer: Jetzt %1 Kästchen herzugeben ist besser als jede sichere Linie.</translation>
    </message>
    <message>
        <source>No safe line is left: this gives away the fewest boxes.</source>
        <translation>Keine sichere Linie mehr: Diese gibt die wenigsten Kästchen her.</translation>
    </message>
    <message>
        <source>Not the smallest handout, but the best: the order of opening decides here.</source>
        <translation>Nicht die kleinste Gabe, aber die beste: Hier entscheidet die Reihenfolge.</translation>
    </message>
    <message>
        <source>Take the box: you move again.</source>
        <translation>Nehmen Sie das Kästchen: Sie ziehen noch einmal.</translation>
    </message>
    <message>
        <source>the top side of the box in row 1, column %1</source>
        <translation>die obere Seite des Kästchens in Zeile 1, Spalte %1</translation>
    </message>
    <message>
        <source>the bottom side of the box in row %1, column %2</source>
        <translation>die untere Seite des Kästchens in Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>the line between rows %1 and %2 in column %3</source>
        <translation>die Linie zwischen den Zeilen %1 und %2 in Spalte %3</translation>
    </message>
    <message>
        <source>the left side of the box in row %1, column 1</source>
        <translation>die linke Seite des Kästchens in Zeile %1, Spalte 1</translation>
    </message>
    <message>
        <source>the right side of the box in row %1, column %2</source>
        <translation>die rechte Seite des Kästchens in Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>the line between columns %1 and %2 in row %3</source>
        <translation>die Linie zwischen den Spalten %1 und %2 in Zeile %3</translation>
    </message>
</context>
<context>
    <name>Ladder</name>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Plays like Standard, but now and then it overlooks a box it could take, as a first-time player does.</source>
        <translation>Spielt wie Standard, übersieht aber ab und zu ein Kästchen, das es nehmen könnte, wie jemand, der zum ersten Mal spielt.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Always takes a box it can and never draws a third side while another line is safe; when every line gives something away it draws any of them, even one that hands over a long chain.</source>
        <translation>Nimmt immer ein Kästchen, wenn es kann, und zieht nie eine dritte Seite, solange eine andere Linie sicher ist; wenn jede Linie etwas hergibt, zieht es irgendeine, auch eine, die eine lange Kette ausliefert.</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Neuling</translation>
    </message>
    <message>
        <source>Like Standard, but when every line gives something away it gives a single box if it can. It cannot tell two boxes from a long chain, and it takes every box on offer.</source>
        <translation>Wie Standard, aber wenn jede Linie etwas hergibt, gibt es möglichst nur ein einzelnes Kästchen her. Es unterscheidet zwei Kästchen nicht von einer langen Kette und nimmt jedes angebotene Kästchen.</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Vorsichtig</translation>
    </message>
    <message>
        <source>Like the Novice, and it gives two boxes rather than a long chain. It does not tell one long chain from another, and it takes every box on offer, so it never keeps control.</source>
        <translation>Wie der Neuling, und es gibt lieber zwei Kästchen her als eine lange Kette. Es unterscheidet lange Ketten nicht voneinander und nimmt jedes angebotene Kästchen, behält also nie die Kontrolle.</translation>
    </message>
    <message>
        <source>Tactician</source>
        <translation>Taktiker</translation>
    </message>
    <message>
        <source>Like Careful, and it keeps control: it declines the last two boxes of a chain while a long chain is still to come, and gives two boxes so that they cannot be declined. It takes all four of an opened loop, and it does not count chains, so it cannot fight for control before the safe lines run out.</source>
        <translation>Wie Vorsichtig, und es behält die Kontrolle: Es lehnt die letzten zwei Kästchen einer Kette ab, solange noch eine lange Kette kommt, und gibt zwei Kästchen so her, dass sie nicht abgelehnt werden können. Von einem geöffneten Ring nimmt es alle vier, und es zählt keine Ketten, kann also nicht um die Kontrolle kämpfen, bevor die sicheren Linien ausgehen.</translation>
    </message>
    <message>
        <source>Strategist</source>
        <translation>Stratege</translation>
    </message>
    <message>
        <source>Knows the whole theory (the long-chain rule, the value of every endgame of chains and loops, when control is worth keeping) but looks at only about 270 positions a move on 6 x 6, fewer on bigger boards: it sees the fight for control a line or two ahead.</source>
        <translation>Kennt die ganze Theorie (die Lange-Ketten-Regel, den Wert jedes Endspiels aus Ketten und Ringen, wann sich die Kontrolle lohnt), betrachtet aber auf 6 x 6 nur etwa 270 Stellungen pro Zug, auf größeren Feldern weniger: Es sieht den Kampf um die Kontrolle ein, zwei Linien voraus.</translation>
    </message>
    <message>
        <source>Thinker</source>
        <translation>Denker</translation>
    </message>
    <message>
        <source>Knows what the Strategist knows and looks half as far again: about 400 positions a move on 6 x 6.</source>
        <translation>Weiß, was der Stratege weiß, und schaut anderthalbmal so weit: etwa 400 Stellungen pro Zug auf 6 x 6.</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Knows what the Strategist knows and looks at about 800 positions a move on 6 x 6: it finds the simpler sacrifices that win control.</source>
        <translation>Weiß, was der Stratege weiß, und betrachtet etwa 800 Stellungen pro Zug auf 6 x 6: Es findet die einfacheren Opfer, die die Kontrolle gewinnen.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Searches the fight for control several lines ahead, about 6,000 positions a move on 6 x 6 (700 on 8 x 8): it misses only the deeper sacrifices.</source>
        <translation>Durchsucht den Kampf um die Kontrolle mehrere Linien voraus, etwa 6.000 Stellungen pro Zug auf 6 x 6 (700 auf 8 x 8): Es übersieht nur die tieferen Opfer.</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Herausforderer</translation>
    </message>
    <message>
        <source>Searches like the Expert with a small part of its work: about 30,000 positions a move on 6 x 6, 5,000 on 8 x 8.</source>
        <translation>Sucht wie der Experte, mit einem kleinen Teil seiner Arbeit: etwa 30.000 Stellungen pro Zug auf 6 x 6, 5.000 auf 8 x 8.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>The game&apos;s theory searched as deep as it can in about a third of a second: chains, loops, the fight for control and exact play of every endgame it can reach.</source>
        <translation>Die Theorie des Spiels, so tief durchsucht, wie es in etwa einer drittel Sekunde geht: Ketten, Ringe, der Kampf um die Kontrolle und genaues Spiel in jedem Endspiel, das es erreicht.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a level&apos;s name and its rating</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Tessary follows the system&apos;s language from its next start.</source>
        <translation>Tessary folgt ab dem nächsten Start der Sprache des Systems.</translation>
    </message>
    <message>
        <source>Tessary speaks %1 from its next start.</source>
        <translation>Tessary spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>Learning</name>
    <message>
        <source>Your learning progress could not be read. The file was set aside as &quot;%1&quot;; progress starts afresh.</source>
        <translation>Ihr Lernfortschritt konnte nicht gelesen werden. Die Datei wurde als „%1“ beiseitegelegt; der Fortschritt beginnt von vorn.</translation>
    </message>
    <message>
        <source>Your learning progress could not be read (&quot;%1&quot;); progress starts afresh.</source>
        <translation>Ihr Lernfortschritt konnte nicht gelesen werden („%1“); der Fortschritt beginnt von vorn.</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Spielen lernen</translation>
    </message>
    <message>
        <source>%1 v %2, before move %3</source>
        <translation>%1 gegen %2, vor Zug %3</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>1. The rules and the extra move</source>
        <translation>1. Die Regeln und der Extrazug</translation>
    </message>
    <message>
        <source>Players take turns drawing one line between two neighbouring dots. Whoever draws the fourth side of a box takes it, and then must draw another line at once: taking a box never ends your turn.</source>
        <translation>Die Spieler ziehen abwechselnd eine Linie zwischen zwei benachbarten Punkten. Wer die vierte Seite eines Kästchens zieht, bekommt es und muss sofort noch eine Linie ziehen: Ein Kästchen zu nehmen beendet den Zug nie.</translation>
    </message>
    <message>
        <source>So a box with three sides drawn is a gift to the player to move. Taking it is almost always right (lesson 4 shows when it is not), but remember that after taking you must still move: the extra move is a duty as well as a prize.</source>
        <translation>Ein Kästchen mit drei gezogenen Seiten ist also ein Geschenk für den Spieler am Zug. Es zu nehmen ist fast immer richtig (Lektion 4 zeigt, wann nicht), aber denken Sie daran, dass Sie danach weiterziehen müssen: Der Extrazug ist Pflicht und Preis zugleich.</translation>
    </message>
    <message>
        <source>The game ends when every line is drawn; whoever holds more boxes wins.</source>
        <translation>Die Partie endet, wenn alle Linien gezogen sind; wer mehr Kästchen hat, gewinnt.</translation>
    </message>
    <message>
        <source>The top-left box has three sides: the player to move takes it.</source>
        <translation>Das Kästchen oben links hat drei Seiten: Der Spieler am Zug nimmt es.</translation>
    </message>
    <message>
        <source>A box is on offer. Take it.</source>
        <translation>Ein Kästchen wird angeboten. Nehmen Sie es.</translation>
    </message>
    <message>
        <source>Two boxes of the top row are on offer. Make two good moves in a row.</source>
        <translation>Zwei Kästchen der oberen Reihe werden angeboten. Machen Sie zwei gute Züge hintereinander.</translation>
    </message>
    <message>
        <source>All nine boxes can be yours: one line takes two at once. Start taking.</source>
        <translation>Alle neun Kästchen können Ihnen gehören: Eine Linie nimmt zwei auf einmal. Fangen Sie an.</translation>
    </message>
    <message>
        <source>2. Safe lines and when they run out</source>
        <translation>2. Sichere Linien und wann sie ausgehen</translation>
    </message>
    <message>
        <source>A line is safe when it gives no box a third side: your opponent then gets nothing from it.</source>
        <translation>Eine Linie ist sicher, wenn sie keinem Kästchen eine dritte Seite gibt: Ihr Gegner bekommt dann nichts davon.</translation>
    </message>
    <message>
        <source>Early in the game most lines are safe. Each safe line drawn uses up at least one, and often more: once a box has two sides drawn, its other two sides are no longer safe. Sooner or later none is left: then whoever must move has to give boxes away.</source>
        <translation>Am Anfang der Partie sind die meisten Linien sicher. Jede gezogene sichere Linie verbraucht mindestens eine, oft mehr: Sobald ein Kästchen zwei gezogene Seiten hat, sind seine anderen beiden nicht mehr sicher. Früher oder später ist keine mehr übrig: Dann muss, wer am Zug ist, Kästchen hergeben.</translation>
    </message>
    <message>
        <source>Until then, play a safe line rather than one that hands boxes over.</source>
        <translation>Bis dahin spielen Sie lieber eine sichere Linie als eine, die Kästchen ausliefert.</translation>
    </message>
    <message>
        <source>The top-left box has two sides drawn: the two lines beside it would give it a third, so they are not safe.</source>
        <translation>Das Kästchen oben links hat zwei gezogene Seiten: Die beiden Linien daneben gäben ihm eine dritte, sie sind also nicht sicher.</translation>
    </message>
    <message>
        <source>Eight lines are safe here, but after any one of them only five or three are left.</source>
        <translation>Hier sind acht Linien sicher, aber nach jeder von ihnen bleiben nur fünf oder drei übrig.</translation>
    </message>
    <message>
        <source>Several lines are safe, but only one keeps the best result. Find it.</source>
        <translation>Mehrere Linien sind sicher, aber nur eine hält das beste Ergebnis. Finden Sie sie.</translation>
    </message>
    <message>
        <source>Every free line is safe, but some keep a better result than others. Draw the safe line that keeps the best result.</source>
        <translation>Jede freie Linie ist sicher, aber manche halten ein besseres Ergebnis als andere. Ziehen Sie die sichere Linie, die das beste Ergebnis hält.</translation>
    </message>
    <message>
        <source>Some lines are no longer safe. Draw the safe line that keeps the best result.</source>
        <translation>Manche Linien sind nicht mehr sicher. Ziehen Sie die sichere Linie, die das beste Ergebnis hält.</translation>
    </message>
    <message>
        <source>3. Handing over the fewest boxes</source>
        <translation>3. So wenig Kästchen wie möglich hergeben</translation>
    </message>
    <message>
        <source>When no safe line is left, every line gives something away. The boxes fall into strings: chains, where each box leads to the next, and loops, chains that close on themselves.</source>
        <translation>Wenn keine sichere Linie mehr übrig ist, gibt jede Linie etwas her. Die Kästchen zerfallen in Reihen: Ketten, in denen jedes Kästchen zum nächsten führt, und Ringe, Ketten, die sich schließen.</translation>
    </message>
    <message>
        <source>Drawing a line inside a string offers the whole string: your opponent takes every box of it in a row. When you must give, the smallest string is usually the cheapest to give, but not always.</source>
        <translation>Eine Linie in einer Reihe bietet die ganze Reihe an: Ihr Gegner nimmt alle ihre Kästchen hintereinander. Wenn Sie hergeben müssen, ist die kleinste Reihe meist die billigste, aber nicht immer.</translation>
    </message>
    <message>
        <source>Give two boxes by drawing the line between them, not at an end: your opponent then cannot decline them and must take both and open the next string for you. A loop costs its taker more to keep control of (four boxes, not two), so a small loop often goes before a chain.</source>
        <translation>Geben Sie zwei Kästchen mit der Linie zwischen ihnen her, nicht an einem Ende: Dann kann Ihr Gegner sie nicht ablehnen, muss beide nehmen und Ihnen die nächste Reihe öffnen. Bei einem Ring kostet es den Nehmenden mehr, die Kontrolle zu behalten (vier Kästchen statt zwei), deshalb kommt ein kleiner Ring oft vor einer Kette dran.</translation>
    </message>
    <message>
        <source>No safe line: a chain of two at the top left, a chain of seven around it.</source>
        <translation>Keine sichere Linie: eine Zweierkette oben links, eine Siebenerkette darum herum.</translation>
    </message>
    <message>
        <source>A loop of four and a chain of three: open the loop and you get 3 of the 7 boxes; open the smaller chain and you get only 2.</source>
        <translation>Ein Viererring und eine Dreierkette: Öffnen Sie den Ring, bekommen Sie 3 der 7 Kästchen; öffnen Sie die kleinere Kette, nur 2.</translation>
    </message>
    <message>
        <source>Every line gives boxes away. Give the two, so that they cannot be declined.</source>
        <translation>Jede Linie gibt Kästchen her. Geben Sie die zwei her, und zwar so, dass sie nicht abgelehnt werden können.</translation>
    </message>
    <message>
        <source>A single box in the corner and a chain of eight. Give away as little as you can.</source>
        <translation>Ein einzelnes Kästchen in der Ecke und eine Achterkette. Geben Sie so wenig her wie möglich.</translation>
    </message>
    <message>
        <source>A loop of four and a chain of five. Choose the smaller handout.</source>
        <translation>Ein Viererring und eine Fünferkette. Wählen Sie die kleinere Gabe.</translation>
    </message>
    <message>
        <source>4. Declining the last two boxes</source>
        <translation>4. Die letzten zwei Kästchen ablehnen</translation>
    </message>
    <message>
        <source>Taking every box of a chain means you must then open the next one. Often it is better to take all but the last two and then draw the line at the far end of the chain: your opponent takes those two and must open the next chain for you.</source>
        <translation>Wer alle Kästchen einer Kette nimmt, muss danach die nächste öffnen. Oft ist es besser, alle bis auf die letzten zwei zu nehmen und dann die Linie am anderen Ende der Kette zu ziehen: Ihr Gegner nimmt diese zwei und muss Ihnen die nächste Kette öffnen.</translation>
    </message>
    <message>
        <source>This is the double-dealing move. It costs two boxes, but it keeps control: you decide who opens each of the long chains that are left.</source>
        <translation>Das ist der Doppelzug. Er kostet zwei Kästchen, aber er behält die Kontrolle: Sie bestimmen, wer jede der übrigen langen Ketten öffnet.</translation>
    </message>
    <message>
        <source>A loop is declined the same way with its last four boxes.</source>
        <translation>Einen Ring lehnt man genauso ab, mit seinen letzten vier Kästchen.</translation>
    </message>
    <message>
        <source>Two boxes of the top chain are left; a chain of six waits below.</source>
        <translation>Zwei Kästchen der oberen Kette sind übrig; darunter wartet eine Sechserkette.</translation>
    </message>
    <message>
        <source>Keep control: decline the last two boxes.</source>
        <translation>Behalten Sie die Kontrolle: Lehnen Sie die letzten zwei Kästchen ab.</translation>
    </message>
    <message>
        <source>Your opponent opened a chain of three. Take one, then decline the last two.</source>
        <translation>Ihr Gegner hat eine Dreierkette geöffnet. Nehmen Sie eins, dann lehnen Sie die letzten zwei ab.</translation>
    </message>
    <message>
        <source>Your opponent opened the loop of four; a chain of five is left. Keep control: decline all four.</source>
        <translation>Ihr Gegner hat den Viererring geöffnet; eine Fünferkette bleibt. Behalten Sie die Kontrolle: Lehnen Sie alle vier ab.</translation>
    </message>
    <message>
        <source>5. The long-chain rule</source>
        <translation>5. Die Lange-Ketten-Regel</translation>
    </message>
    <message>
        <source>A chain of three or more boxes is long. The player who must move when only long chains are left loses them: whichever one they open, the other player keeps control by declining and takes the larger share.</source>
        <translation>Eine Kette aus drei oder mehr Kästchen ist lang. Wer am Zug ist, wenn nur noch lange Ketten übrig sind, verliert sie: Welche er auch öffnet, der andere behält durch Ablehnen die Kontrolle und bekommt den größeren Teil.</translation>
    </message>
    <message>
        <source>So count. On a board with an even number of dots in all (4 x 4, 6 x 6), the first player wants an even number of long chains and the second player an odd number; on a board with an odd number of dots (3 x 3, 5 x 5) the first player wants an odd number and the second an even one. Loops do not count.</source>
        <translation>Also zählen Sie. Auf einem Feld mit einer geraden Gesamtzahl von Punkten (4 x 4, 6 x 6) will der erste Spieler eine gerade Zahl langer Ketten und der zweite eine ungerade; auf einem Feld mit ungerader Punktzahl (3 x 3, 5 x 5) will der erste eine ungerade und der zweite eine gerade. Ringe zählen nicht.</translation>
    </message>
    <message>
        <source>Each double-cross (a line that takes two boxes at once, as after a decline) changes whose count it is, as if the count had one chain more. While safe lines are left, play the one that leaves the number of long chains in your favour.</source>
        <translation>Jeder Doppelschlag (eine Linie, die zwei Kästchen auf einmal nimmt, wie nach einem Ablehnen) ändert, wem die Zählung nützt, als hätte sie eine Kette mehr. Solange sichere Linien übrig sind, spielen Sie die, nach der die Zahl der langen Ketten für Sie spricht.</translation>
    </message>
    <message>
        <source>Safe lines are left. Pick the one that makes the chain count yours.</source>
        <translation>Es gibt noch sichere Linien. Wählen Sie die, mit der die Kettenzahl für Sie spricht.</translation>
    </message>
    <message>
        <source>Count the long chains, then play.</source>
        <translation>Zählen Sie die langen Ketten, dann spielen Sie.</translation>
    </message>
    <message>
        <source>Which safe line wins the count?</source>
        <translation>Welche sichere Linie gewinnt die Zählung?</translation>
    </message>
    <message>
        <source>6. Sacrificing boxes early</source>
        <translation>6. Früh Kästchen opfern</translation>
    </message>
    <message>
        <source>Sometimes the count of long chains is wrong for you and no safe line can fix it: whichever safe line you draw, best play leaves you to open the first long chain. Then give a box or two away on purpose, early: the sacrifice changes whose turn it is when the safe lines run out.</source>
        <translation>Manchmal spricht die Zahl der langen Ketten gegen Sie, und keine sichere Linie ändert das: Welche sichere Linie Sie auch ziehen, bei bestem Spiel müssen Sie die erste lange Kette öffnen. Dann geben Sie früh und mit Absicht ein oder zwei Kästchen her: Das Opfer ändert, wer am Zug ist, wenn die sicheren Linien ausgehen.</translation>
    </message>
    <message>
        <source>A sacrifice of one or two boxes is cheap beside a long chain handed over later. A well placed sacrifice can also cut a long chain in two or stop one from forming.</source>
        <translation>Ein Opfer von ein oder zwei Kästchen ist billig im Vergleich zu einer langen Kette, die später ausgeliefert wird. Ein gut gesetztes Opfer kann auch eine lange Kette teilen oder verhindern, dass eine entsteht.</translation>
    </message>
    <message>
        <source>From a real game: six safe lines are left and every one of them loses; giving two boxes wins.</source>
        <translation>Aus einer echten Partie: Sechs sichere Linien sind übrig, und jede verliert; zwei Kästchen herzugeben gewinnt.</translation>
    </message>
    <message>
        <source>Every safe line loses here. Find the sacrifice that wins.</source>
        <translation>Jede sichere Linie verliert hier. Finden Sie das Opfer, das gewinnt.</translation>
    </message>
    <message>
        <source>Five safe lines are left, and each of them loses. Find a line that wins.</source>
        <translation>Fünf sichere Linien sind übrig, und jede verliert. Finden Sie eine Linie, die gewinnt.</translation>
    </message>
    <message>
        <source>Two safe lines are left, and both lose. Give a little now to win later.</source>
        <translation>Zwei sichere Linien sind übrig, und beide verlieren. Geben Sie jetzt wenig her, um später zu gewinnen.</translation>
    </message>
    <message>
        <source>7. Chains and loops in the endgame</source>
        <translation>7. Ketten und Ringe im Endspiel</translation>
    </message>
    <message>
        <source>Loops cost more to keep control of: declining a loop gives away four boxes, not two. With several loops and short chains left, keeping control may cost more than it wins.</source>
        <translation>Bei Ringen kostet die Kontrolle mehr: Einen Ring abzulehnen gibt vier Kästchen her, nicht zwei. Sind mehrere Ringe und kurze Ketten übrig, kann die Kontrolle mehr kosten, als sie einbringt.</translation>
    </message>
    <message>
        <source>When you must give, compare what each string costs you: your opponent keeps control of a loop only by giving back four, of a chain by giving back two, so a loop often goes first; but a short chain can cost less than a big loop.</source>
        <translation>Wenn Sie hergeben müssen, vergleichen Sie, was jede Reihe Sie kostet: Ihr Gegner behält die Kontrolle bei einem Ring nur, indem er vier zurückgibt, bei einer Kette, indem er zwei zurückgibt; deshalb kommt ein Ring oft zuerst dran, aber eine kurze Kette kann weniger kosten als ein großer Ring.</translation>
    </message>
    <message>
        <source>When boxes are offered to you, decline only when control of what is left is worth more than the two (or four) you give; otherwise take everything. The exact judge counts it all for you; try to see why its best line is best.</source>
        <translation>Wenn Ihnen Kästchen angeboten werden, lehnen Sie nur ab, wenn die Kontrolle über den Rest mehr wert ist als die zwei (oder vier), die Sie hergeben; sonst nehmen Sie alles. Der genaue Schiedsrichter rechnet alles für Sie aus; versuchen Sie zu sehen, warum seine beste Linie die beste ist.</translation>
    </message>
    <message>
        <source>From a real game: no safe line is left; a loop of four, a chain of nine and a chain of three remain.</source>
        <translation>Aus einer echten Partie: Keine sichere Linie ist übrig; ein Viererring, eine Neunerkette und eine Dreierkette bleiben.</translation>
    </message>
    <message>
        <source>A loop of four and a chain of twelve, and you must give. Which do you open?</source>
        <translation>Ein Viererring und eine Zwölferkette, und Sie müssen hergeben. Was öffnen Sie?</translation>
    </message>
    <message>
        <source>Your opponent opened the loop of four; chains of nine and three are left. Keep control, or take the four?</source>
        <translation>Ihr Gegner hat den Viererring geöffnet; Ketten aus neun und drei bleiben. Kontrolle behalten oder die vier nehmen?</translation>
    </message>
    <message>
        <source>Your opponent opened the loop of four; chains of eight, three and one are left. Keep control, or take the four?</source>
        <translation>Ihr Gegner hat den Viererring geöffnet; Ketten aus acht, drei und einem bleiben. Kontrolle behalten oder die vier nehmen?</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>%1&apos;s Turn, against %2</source>
        <translation>%1 ist am Zug, gegen %2</translation>
    </message>
</context>
<context>
    <name>Lifecycle</name>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>%1 is the winner!</source>
        <translation>%1 hat gewonnen!</translation>
    </message>
    <message>
        <source>Game Aborted</source>
        <translation>Partie abgebrochen</translation>
    </message>
    <message>
        <source>Only the host can start a network game.</source>
        <translation>Nur der Gastgeber kann eine Netzwerkpartie beginnen.</translation>
    </message>
    <message>
        <source>No opponent is connected.</source>
        <translation>Kein Gegner ist verbunden.</translation>
    </message>
</context>
<context>
    <name>LobbyAddress</name>
    <message>
        <source>a lobby&apos;s address has no &quot;/&quot; (that names a person in the room)</source>
        <translation>die Adresse einer Lobby enthält nie ein „/“ (das bezeichnet eine Person im Raum)</translation>
    </message>
    <message>
        <source>a lobby&apos;s address is room@service, for example lobby@rooms.example.org</source>
        <translation>die Adresse einer Lobby lautet raum@dienst, zum Beispiel lobby@rooms.example.org</translation>
    </message>
    <message>
        <source>the room&apos;s name is too long</source>
        <translation>der Name des Raums ist zu lang</translation>
    </message>
    <message>
        <source>the address holds bytes that are no text</source>
        <translation>die Adresse enthält Bytes, die kein Text sind</translation>
    </message>
    <message>
        <source>the room&apos;s name holds a character an address cannot have</source>
        <translation>der Name des Raums enthält ein Zeichen, das in keiner Adresse stehen darf</translation>
    </message>
    <message>
        <source>the part after &quot;@&quot; is not a server&apos;s name</source>
        <translation>der Teil nach „@“ ist kein Servername</translation>
    </message>
    <message>
        <source>no lobby was given</source>
        <translation>es wurde keine Lobby angegeben</translation>
    </message>
    <message>
        <source>the address is too long</source>
        <translation>die Adresse ist zu lang</translation>
    </message>
    <message>
        <source>only xmpp: links name a lobby</source>
        <translation>nur xmpp:-Links bezeichnen eine Lobby</translation>
    </message>
    <message>
        <source>the link names an account but no room</source>
        <translation>der Link nennt ein Konto, aber keinen Raum</translation>
    </message>
    <message>
        <source>the link is not one to join a group chat (it has no &quot;?join&quot;)</source>
        <translation>der Link dient nicht zum Betreten eines Gruppenchats (ihm fehlt „?join“)</translation>
    </message>
    <message>
        <source>the link&apos;s &quot;?join&quot; part is malformed</source>
        <translation>der Teil „?join“ des Links ist fehlerhaft</translation>
    </message>
    <message>
        <source>the link holds a character that must be escaped</source>
        <translation>der Link enthält ein Zeichen, das maskiert werden muss</translation>
    </message>
    <message>
        <source>the link holds a broken %-escape</source>
        <translation>der Link enthält eine fehlerhafte %-Maskierung</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>%1&apos;s Turn</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>That move is already taken.</source>
        <translation>Diese Linie ist bereits gezogen.</translation>
    </message>
    <message>
        <source>Illegal Move</source>
        <translation>Ungültiger Zug</translation>
    </message>
</context>
<context>
    <name>NetConnection</name>
    <message>
        <source>the connection was refused</source>
        <translation>die Verbindung wurde abgewiesen</translation>
    </message>
    <message>
        <source>the host was not found</source>
        <translation>der Host wurde nicht gefunden</translation>
    </message>
    <message>
        <source>the network is unreachable</source>
        <translation>das Netz ist nicht erreichbar</translation>
    </message>
    <message>
        <source>there was no answer</source>
        <translation>es kam keine Antwort</translation>
    </message>
    <message>
        <source>the port is in use</source>
        <translation>der Port ist belegt</translation>
    </message>
    <message>
        <source>the host did not answer</source>
        <translation>der Host hat nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>blocked</source>
        <translation>blockiert</translation>
    </message>
    <message>
        <source>in a game</source>
        <translation>in einer Partie</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>%1 - %2 - %3</source>
        <translation>%1 - %2 - %3</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>No keyring runs: the password is asked each time</source>
        <translation>Kein Schlüsselbund aktiv: Das Passwort wird jedes Mal abgefragt</translation>
    </message>
    <message>
        <source>The address must be name@server.</source>
        <translation>Die Adresse muss die Form name@server haben.</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>Creating the account...</source>
        <translation>Konto wird angelegt...</translation>
    </message>
    <message>
        <source>Finish the network game first.</source>
        <translation>Beenden Sie zuerst die Netzwerkpartie.</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer...</source>
        <translation>Warte auf die Antwort von %1...</translation>
    </message>
    <message>
        <source>Choose a player or type an address to block.</source>
        <translation>Wählen Sie einen Spieler oder geben Sie eine Adresse zum Blockieren ein.</translation>
    </message>
    <message>
        <source>%1 is blocked: their invitations and chat are ignored.</source>
        <translation>%1 ist blockiert: Einladungen und Nachrichten werden ignoriert.</translation>
    </message>
    <message>
        <source>The account was created.</source>
        <translation>Das Konto wurde angelegt.</translation>
    </message>
    <message>
        <source>Could not create the account: %1.</source>
        <translation>Das Konto konnte nicht angelegt werden: %1.</translation>
    </message>
    <message>
        <source>Signed out.</source>
        <translation>Abgemeldet.</translation>
    </message>
    <message>
        <source>The invitation was cancelled.</source>
        <translation>Die Einladung wurde zurückgezogen.</translation>
    </message>
    <message>
        <source>Declined: finish the network game first.</source>
        <translation>Abgelehnt: Beenden Sie zuerst die Netzwerkpartie.</translation>
    </message>
    <message>
        <source>The invitation was declined.</source>
        <translation>Die Einladung wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Angemeldet als %1</translation>
    </message>
    <message>
        <source>In the lobby %1.</source>
        <translation>In der Lobby %1.</translation>
    </message>
    <message>
        <source>Could not sign in: %1.</source>
        <translation>Anmeldung fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>The connection to the server was lost: %1.</source>
        <translation>Die Verbindung zum Server ist abgebrochen: %1.</translation>
    </message>
    <message>
        <source>Playing with %1.</source>
        <translation>Partie mit %1.</translation>
    </message>
    <message>
        <source>%1 invites you to a game on %2 x %2 dots</source>
        <translation>%1 lädt Sie zu einer Partie auf %2 x %2 Punkten ein</translation>
    </message>
    <message>
        <source>That lobby cannot be entered: %1.</source>
        <translation>Diese Lobby kann nicht betreten werden: %1.</translation>
    </message>
    <message>
        <source>Type the account&apos;s password.</source>
        <translation>Geben Sie das Passwort des Kontos ein.</translation>
    </message>
    <message>
        <source>Choose a password for the new account.</source>
        <translation>Wählen Sie ein Passwort für das neue Konto.</translation>
    </message>
    <message>
        <source>Asking %1 for its form for new accounts...</source>
        <translation>%1 wird nach seinem Formular für neue Konten gefragt...</translation>
    </message>
    <message>
        <source>Could not create the account: the server&apos;s form for new accounts cannot be filled in here (make the account on the server&apos;s web page or with another program).</source>
        <translation>Das Konto konnte nicht angelegt werden: Das Formular des Servers für neue Konten lässt sich hier nicht ausfüllen (legen Sie das Konto auf der Webseite des Servers oder mit einem anderen Programm an).</translation>
    </message>
    <message>
        <source>The server says this account exists already: sign in instead.</source>
        <translation>Laut Server gibt es dieses Konto bereits: Melden Sie sich stattdessen an.</translation>
    </message>
    <message>
        <source>Fill in the server&apos;s form (* marks what it needs) and press Create Account.</source>
        <translation>Füllen Sie das Formular des Servers aus (* kennzeichnet Pflichtfelder) und klicken Sie auf Konto anlegen.</translation>
    </message>
    <message>
        <source>Fill in &quot;%1&quot; first.</source>
        <translation>Füllen Sie zuerst „%1“ aus.</translation>
    </message>
    <message>
        <source>found on the server: %1@its group chat</source>
        <translation>auf dem Server gesucht: %1@sein Gruppenchat</translation>
    </message>
    <message>
        <source>The lobby %1 is entered after signing in.</source>
        <translation>Die Lobby %1 wird nach der Anmeldung betreten.</translation>
    </message>
    <message>
        <source>Extra Trusted Certificates</source>
        <translation>Zusätzliche vertrauenswürdige Zertifikate</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Zertifikate (*.pem *.crt *.cer);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No account was made.</source>
        <translation>Es wurde kein Konto angelegt.</translation>
    </message>
    <message>
        <source>Finding the lobby...</source>
        <translation>Lobby wird gesucht...</translation>
    </message>
    <message>
        <source>Entering the lobby %1...</source>
        <translation>Lobby %1 wird betreten...</translation>
    </message>
    <message>
        <source>Signed in, but not in a lobby: %1. A player can still be invited by address.</source>
        <translation>Angemeldet, aber in keiner Lobby: %1. Mitspieler lassen sich trotzdem über ihre Adresse einladen.</translation>
    </message>
</context>
<context>
    <name>OnlineChannel</name>
    <message>
        <source>You are not signed in.</source>
        <translation>Sie sind nicht angemeldet.</translation>
    </message>
    <message>
        <source>Finish the current invitation or game first.</source>
        <translation>Beenden Sie zuerst die laufende Einladung oder Partie.</translation>
    </message>
    <message>
        <source>The address must be name@server.</source>
        <translation>Die Adresse muss die Form name@server haben.</translation>
    </message>
    <message>
        <source>The board must be 6, 8, 10 or 12 dots a side.</source>
        <translation>Das Spielfeld muss 6, 8, 10 oder 12 Punkte breit sein.</translation>
    </message>
    <message>
        <source>%1 declined the invitation.</source>
        <translation>%1 hat die Einladung abgelehnt.</translation>
    </message>
    <message>
        <source>%1 cancelled the invitation.</source>
        <translation>%1 hat die Einladung zurückgezogen.</translation>
    </message>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 hat die Partie verlassen.</translation>
    </message>
    <message>
        <source>%1 sent too much; the game ended.</source>
        <translation>%1 hat zu viel gesendet; die Partie ist beendet.</translation>
    </message>
    <message>
        <source>%1 went offline.</source>
        <translation>%1 ist offline gegangen.</translation>
    </message>
    <message>
        <source>The connection to the server was lost: %1.</source>
        <translation>Die Verbindung zum Server ist abgebrochen: %1.</translation>
    </message>
    <message>
        <source>%1 did not answer within 60 seconds.</source>
        <translation>%1 hat nicht innerhalb von 60 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The invitation from %1 timed out.</source>
        <translation>Die Einladung von %1 ist abgelaufen.</translation>
    </message>
    <message>
        <source>%1 did not answer.</source>
        <translation>%1 hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>OnlineLobby</name>
    <message>
        <source>the server did not say where its group chat is</source>
        <translation>der Server hat nicht mitgeteilt, wo sein Gruppenchat ist</translation>
    </message>
    <message>
        <source>the lobby %1 did not answer</source>
        <translation>die Lobby %1 hat nicht geantwortet</translation>
    </message>
    <message>
        <source>not signed in</source>
        <translation>nicht angemeldet</translation>
    </message>
    <message>
        <source>the server %1 offers no group chat, so it has no lobby (choose another lobby under Advanced, or ask the server&apos;s keeper to add a group-chat service)</source>
        <translation>der Server %1 bietet keinen Gruppenchat und hat daher keine Lobby (wählen Sie unter Erweitert eine andere Lobby oder bitten Sie den Betreiber des Servers, einen Gruppenchat-Dienst einzurichten)</translation>
    </message>
    <message>
        <source>%1 (the server says: &quot;%2&quot;)</source>
        <translation>%1 (der Server sagt: „%2“)</translation>
    </message>
    <message>
        <source>%1 would not let us in: %2</source>
        <translation>%1 hat uns nicht hereingelassen: %2</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Your IP address is %1</source>
        <translation>Ihre IP-Adresse ist %1</translation>
    </message>
    <message>
        <source>You are not currently online.</source>
        <translation>Sie sind zurzeit nicht online.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>The ratings file %1 could not be read, so it was set aside as %2. Ratings start afresh; the Hall of Records is not affected.</source>
        <translation>Die Wertungsdatei %1 konnte nicht gelesen werden und wurde als %2 beiseitegelegt. Die Wertungen beginnen von vorn; die Ruhmeshalle ist nicht betroffen.</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Wertungen</translation>
    </message>
    <message>
        <source>The ratings file %1 could not be read or set aside. Ratings are not kept until it is moved away; the Hall of Records is not affected.</source>
        <translation>Die Wertungsdatei %1 konnte weder gelesen noch beiseitegelegt werden. Bis sie entfernt ist, werden keine Wertungen geführt; die Ruhmeshalle ist nicht betroffen.</translation>
    </message>
    <message>
        <source>%1&apos;s rating against the computer&apos;s levels (Standard is 1000); Game &gt; Computer &gt; Ratings lists every player&apos;s</source>
        <translation>Wertung von %1 gegen die Stufen des Computers (Standard ist 1000); Spiel &gt; Computer &gt; Wertungen zeigt die aller Spieler</translation>
    </message>
    <message>
        <source>Rating %1 (%2), provisional</source>
        <translation>Wertung %1 (%2), vorläufig</translation>
    </message>
    <message>
        <source>Rating %1 (%2)</source>
        <translation>Wertung %1 (%2)</translation>
    </message>
    <message>
        <source>Rating %1, provisional</source>
        <translation>Wertung %1, vorläufig</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Wertung %1</translation>
    </message>
    <message>
        <source>Your rating could not be saved in %1.</source>
        <translation>Ihre Wertung konnte nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>RegisterField</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Given name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Family name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>RegisterRefusal</name>
    <message>
        <source>that name is taken</source>
        <translation>dieser Name ist bereits vergeben</translation>
    </message>
    <message>
        <source>the server did not accept what was filled in</source>
        <translation>der Server hat die Angaben nicht angenommen</translation>
    </message>
    <message>
        <source>the server asks to wait before another account is made</source>
        <translation>der Server bittet zu warten, bevor ein weiteres Konto angelegt wird</translation>
    </message>
    <message>
        <source>the server does not allow new accounts here</source>
        <translation>der Server erlaubt hier keine neuen Konten</translation>
    </message>
    <message>
        <source>the server does not allow new accounts from here</source>
        <translation>der Server erlaubt von hier aus keine neuen Konten</translation>
    </message>
    <message>
        <source>the server failed to make the account; try again later</source>
        <translation>der Server konnte das Konto nicht anlegen; versuchen Sie es später noch einmal</translation>
    </message>
    <message>
        <source>the server refused to make the account</source>
        <translation>der Server hat das Anlegen des Kontos abgelehnt</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>The game file cannot be opened:
%1
%2</source>
        <translation>Die Partiedatei kann nicht geöffnet werden:
%1
%2</translation>
    </message>
    <message>
        <source>The game could not be saved as:
%1</source>
        <translation>Die Partie konnte nicht gespeichert werden als:
%1</translation>
    </message>
</context>
<context>
    <name>RoomRefusal</name>
    <message>
        <source>the room does not exist and this server lets no player make it</source>
        <translation>den Raum gibt es nicht, und dieser Server lässt Spieler keine Räume anlegen</translation>
    </message>
    <message>
        <source>this server lets no player make the room</source>
        <translation>dieser Server lässt Spieler keine Räume anlegen</translation>
    </message>
    <message>
        <source>the room is for its members only</source>
        <translation>der Raum ist nur für seine Mitglieder</translation>
    </message>
    <message>
        <source>the room has banned this account</source>
        <translation>der Raum hat dieses Konto gesperrt</translation>
    </message>
    <message>
        <source>the room asks for a password</source>
        <translation>der Raum verlangt ein Passwort</translation>
    </message>
    <message>
        <source>the room is full</source>
        <translation>der Raum ist voll</translation>
    </message>
    <message>
        <source>someone in the room already uses this name</source>
        <translation>jemand im Raum verwendet diesen Namen bereits</translation>
    </message>
    <message>
        <source>the room&apos;s server cannot be reached</source>
        <translation>der Server des Raums ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the room&apos;s address is not valid</source>
        <translation>die Adresse des Raums ist ungültig</translation>
    </message>
    <message>
        <source>the room refused us</source>
        <translation>der Raum hat uns abgewiesen</translation>
    </message>
</context>
<context>
    <name>RouterPort</name>
    <message>
        <source>Join my Tessary game: address %1, port %2</source>
        <translation>Komm in meine Tessary-Partie: Adresse %1, Port %2</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n box(es)</source>
        <translation>
            <numerusform>%n Kästchen</numerusform>
            <numerusform>%n Kästchen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmppClient</name>
    <message>
        <source>the account signed in somewhere else</source>
        <translation>das Konto hat sich anderswo angemeldet</translation>
    </message>
    <message>
        <source>the server refused the address or the password</source>
        <translation>der Server hat die Adresse oder das Passwort abgelehnt</translation>
    </message>
    <message>
        <source>the server does not serve this address</source>
        <translation>der Server ist für diese Adresse nicht zuständig</translation>
    </message>
    <message>
        <source>the server is shutting down</source>
        <translation>der Server fährt herunter</translation>
    </message>
    <message>
        <source>the server refused us for its policy</source>
        <translation>der Server hat uns nach seinen Regeln abgewiesen</translation>
    </message>
    <message>
        <source>the server ended the connection (%1)</source>
        <translation>der Server hat die Verbindung beendet (%1)</translation>
    </message>
    <message>
        <source>the server ended the connection</source>
        <translation>der Server hat die Verbindung beendet</translation>
    </message>
    <message>
        <source>it is for another server name</source>
        <translation>es gilt für einen anderen Servernamen</translation>
    </message>
    <message>
        <source>it is not signed by an authority this computer trusts</source>
        <translation>es ist von keiner Stelle signiert, der dieser Computer vertraut</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>es ist abgelaufen</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>es ist noch nicht gültig</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>es wurde widerrufen</translation>
    </message>
    <message>
        <source>it could not be verified (%1)</source>
        <translation>es konnte nicht geprüft werden (%1)</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused: %1</source>
        <translation>das Zertifikat des Servers wurde abgelehnt: %1</translation>
    </message>
    <message>
        <source>the secure connection failed (%1)</source>
        <translation>die sichere Verbindung ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>the server refused the sign-in (wrong address or password, or no secure sign-in offered)</source>
        <translation>der Server hat die Anmeldung abgelehnt (falsche Adresse oder falsches Passwort, oder keine sichere Anmeldung angeboten)</translation>
    </message>
    <message>
        <source>the server offers no encryption</source>
        <translation>der Server bietet keine Verschlüsselung an</translation>
    </message>
    <message>
        <source>the secure connection failed</source>
        <translation>die sichere Verbindung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>it could not be verified</source>
        <translation>es konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>der Server war nicht erreichbar</translation>
    </message>
    <message>
        <source>the address must be name@server</source>
        <translation>die Adresse muss die Form name@server haben</translation>
    </message>
    <message>
        <source>the server stopped answering</source>
        <translation>der Server antwortet nicht mehr</translation>
    </message>
    <message>
        <source>the server says: &quot;%1&quot;</source>
        <translation>der Server sagt: „%1“</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tessary</source>
        <translation>Über Tessary</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>We fell in love with this game on squared paper at school: noughts and crosses without the draws. Read the source and change it!</source>
        <translation>In der Schule verliebten wir uns auf Karopapier in dieses Spiel: Tic-Tac-Toe ohne Remis. Lesen und ändern Sie den Quelltext!</translation>
    </message>
    <message>
        <source>Tessary is free software by the Tessary developers. Share it, study it, improve it.</source>
        <translation>Freie Software der Tessary-Entwickler: weitergeben, studieren, verbessern!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Dedicated to the following people:</source>
        <translation>Gewidmet:</translation>
    </message>
    <message>
        <source>Everyone who ever drew dots on squared paper in the back of a classroom,</source>
        <translation>allen, die je in der letzten Bank Punkte auf Karopapier gemalt haben,</translation>
    </message>
    <message>
        <source>the teachers who pretended not to see,</source>
        <translation>den Lehrerinnen und Lehrern, die so taten, als sähen sie nichts,</translation>
    </message>
    <message>
        <source>the friends who always spotted the long chain before we did,</source>
        <translation>den Freunden, die die lange Kette immer vor uns gesehen haben,</translation>
    </message>
    <message>
        <source>our families, who lost graciously and won without mercy,</source>
        <translation>unseren Familien, die mit Anstand verloren und ohne Gnade gewonnen haben,</translation>
    </message>
    <message>
        <source>and you, for reading all the way down here.</source>
        <translation>und Ihnen, weil Sie bis hierher gelesen haben.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Dedication</source>
        <translation>Widmung</translation>
    </message>
</context>
<context>
    <name>frmInput</name>
    <message>
        <source>Enter a Name for Player %1</source>
        <translation>Namen für Spieler %1 eingeben</translation>
    </message>
    <message>
        <source>Player %1&apos;s Name:</source>
        <translation>Name Spieler %1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmLearn</name>
    <message>
        <source>red</source>
        <comment>you play red</comment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>you play blue</comment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Spielen lernen</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>My Mistakes</source>
        <translation>Meine Fehler</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Any theme</source>
        <translation>Alle Themen</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>&amp;Show Me</source>
        <translation>&amp;Zeig es mir</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Puzzles&lt;/h2&gt;&lt;p&gt;Positions cut from real games, where the line that looks natural loses at least two boxes. Find a best line for the player to move: every line that keeps the best result counts.&lt;/p&gt;&lt;p&gt;Puzzles come near your puzzle rating, which rises when you solve one at the first try and falls when you do not. Choose a theme to practise one idea.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Aufgaben&lt;/h2&gt;&lt;p&gt;Stellungen aus echten Partien, in denen die naheliegende Linie mindestens zwei Kästchen verliert. Finden Sie eine beste Linie für den Spieler am Zug: Jede Linie, die das beste Ergebnis hält, zählt.&lt;/p&gt;&lt;p&gt;Die Aufgaben liegen nahe Ihrer Aufgabenwertung, die steigt, wenn Sie eine im ersten Versuch lösen, und sonst fällt. Wählen Sie ein Thema, um eine Idee zu üben.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Then try the %n exercise(s) on the board: draw a line with the mouse.&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;Versuchen Sie dann die %n Übung auf dem Spielfeld: Ziehen Sie eine Linie mit der Maus.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;Versuchen Sie dann die %n Übungen auf dem Spielfeld: Ziehen Sie eine Linie mit der Maus.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>Exercise %1 of %2 (you play %3): %4</source>
        <translation>Übung %1 von %2 (Sie spielen %3): %4</translation>
    </message>
    <message>
        <source>Every puzzle of this theme is solved. Choose another theme.</source>
        <translation>Jede Aufgabe dieses Themas ist gelöst. Wählen Sie ein anderes Thema.</translation>
    </message>
    <message>
        <source>Puzzle %1, %2, rating %3 (you play %4): find the best line.</source>
        <translation>Aufgabe %1, %2, Wertung %3 (Sie spielen %4): Finden Sie die beste Linie.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;My Mistakes&lt;/h2&gt;&lt;p&gt;No position is saved yet. In the review window (Game &amp;gt; Review Game), step to a move marked as a mistake and choose &lt;b&gt;Practise This Position&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Meine Fehler&lt;/h2&gt;&lt;p&gt;Noch ist keine Stellung gespeichert. Gehen Sie im Durchsichtsfenster (Spiel &amp;gt; Partie durchsehen) zu einem als Fehler markierten Zug und wählen Sie &lt;b&gt;Diese Stellung üben&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>From your game %1 (you play %2): find a better line.</source>
        <translation>Aus Ihrer Partie %1 (Sie spielen %2): Finden Sie eine bessere Linie.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Sie sind am Zug.</translation>
    </message>
    <message>
        <source>Try another line, or Show Me.</source>
        <translation>Versuchen Sie eine andere Linie oder „Zeig es mir“.</translation>
    </message>
    <message>
        <source>The computer answered with its best line.</source>
        <translation>Der Computer hat mit seiner besten Linie geantwortet.</translation>
    </message>
    <message>
        <source>Your move again.</source>
        <translation>Sie sind wieder am Zug.</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Gelöst!</translation>
    </message>
    <message>
        <source>Done, though not at the first try.</source>
        <translation>Geschafft, wenn auch nicht im ersten Versuch.</translation>
    </message>
    <message>
        <source>A best line, move by move:</source>
        <translation>Eine beste Linie, Zug um Zug:</translation>
    </message>
    <message>
        <source>Try Again to play it yourself.</source>
        <translation>Mit „Noch einmal“ spielen Sie sie selbst.</translation>
    </message>
    <message>
        <source>Draw %1.</source>
        <translation>Ziehen Sie %1.</translation>
    </message>
    <message>
        <source>Puzzle rating %1 · streak %2 · solved %3 · failed %4 of %5</source>
        <translation>Aufgabenwertung %1 · Serie %2 · gelöst %3 · verfehlt %4 von %5</translation>
    </message>
    <message>
        <source>The progress file could not be written.</source>
        <translation>Die Fortschrittsdatei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Tessary games (*%1);;All files (*)</source>
        <translation>Tessary-Partien (*%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Verbindung &amp;trennen</translation>
    </message>
    <message>
        <source>Copy &amp;Invitation</source>
        <translation>Einladung &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>T&amp;ipp</translation>
    </message>
    <message>
        <source>Re&amp;view Game</source>
        <translation>Partie &amp;durchsehen</translation>
    </message>
    <message>
        <source>&amp;Save Game As...</source>
        <translation>Partie &amp;speichern unter...</translation>
    </message>
    <message>
        <source>O&amp;pen Game...</source>
        <translation>Partie ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Keep Finished Games</source>
        <translation>Beendete Partien be&amp;halten</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Play On&amp;line...</source>
        <translation>On&amp;line spielen...</translation>
    </message>
    <message>
        <source>&amp;Computer</source>
        <translation>&amp;Computer</translation>
    </message>
    <message>
        <source>Match M&amp;y Strength</source>
        <translation>An meine Stärke an&amp;passen</translation>
    </message>
    <message>
        <source>&amp;Ratings...</source>
        <translation>&amp;Wertungen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>Hilfe &amp;durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Learn to Play...</source>
        <translation>&amp;Spielen lernen...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>Ü&amp;ber Tessary</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Spieloptionen</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>First player&apos;s name</source>
        <translation>Name des ersten Spielers</translation>
    </message>
    <message>
        <source>Second player&apos;s name</source>
        <translation>Name des zweiten Spielers</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Punkte des ersten Spielers</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Punkte des zweiten Spielers</translation>
    </message>
    <message>
        <source>Hall of Records</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Ihre Wertung</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Partie speichern unter</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Partie öffnen</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>Accessibili&amp;ty</source>
        <translation>Barri&amp;erefreiheit</translation>
    </message>
    <message>
        <source>&amp;Initials in Taken Boxes</source>
        <translation>&amp;Initialen in genommenen Kästchen</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
</context>
<context>
    <name>frmOnline</name>
    <message>
        <source>Play Online</source>
        <translation>Online spielen</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>name@server</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Remember the password in the keyring</source>
        <translation>Passwort im &amp;Schlüsselbund speichern</translation>
    </message>
    <message>
        <source>the address&apos;s server</source>
        <translation>der Server der Adresse</translation>
    </message>
    <message>
        <source>Connect &amp;to:</source>
        <translation>&amp;Verbinden mit:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Extra trusted &amp;certificates:</source>
        <translation>Zusätzliche vertrauenswürdige &amp;Zertifikate:</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>A&amp;nmelden</translation>
    </message>
    <message>
        <source>Create Acc&amp;ount</source>
        <translation>K&amp;onto anlegen</translation>
    </message>
    <message>
        <source>Sign O&amp;ut</source>
        <translation>Ab&amp;melden</translation>
    </message>
    <message>
        <source>Sa&amp;y</source>
        <translation>Sa&amp;gen</translation>
    </message>
    <message>
        <source>name@server, or choose a player</source>
        <translation>name@server, oder einen Spieler wählen</translation>
    </message>
    <message>
        <source>&amp;Invite</source>
        <translation>&amp;Einladen</translation>
    </message>
    <message>
        <source>&amp;Cancel Invitation</source>
        <translation>Einladung &amp;zurückziehen</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Blockieren</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Annehmen</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>Ab&amp;lehnen</translation>
    </message>
    <message>
        <source>Ad&amp;vanced</source>
        <translation>&amp;Erweitert</translation>
    </message>
    <message>
        <source>found on the server</source>
        <translation>auf dem Server gesucht</translation>
    </message>
    <message>
        <source>Another lobby: a room&apos;s address (room@service) or an xmpp: link to it</source>
        <translation>Eine andere Lobby: die Adresse eines Raums (raum@dienst) oder ein xmpp:-Link darauf</translation>
    </message>
    <message>
        <source>&amp;Lobby:</source>
        <translation>&amp;Lobby:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Ein Konto anlegen</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Game Grid Size</source>
        <translation>Gittergröße</translation>
    </message>
    <message>
        <source>Two Player Methods:</source>
        <translation>Spielweise:</translation>
    </message>
    <message>
        <source>Internet Options</source>
        <translation>Internet-Optionen</translation>
    </message>
    <message>
        <source>Host a Game</source>
        <translation>Partie eröffnen</translation>
    </message>
    <message>
        <source>Join a Game</source>
        <translation>Partie beitreten</translation>
    </message>
    <message>
        <source>Your IP Address: 000.000.000.000</source>
        <translation>Ihre IP-Adresse: 000.000.000.000</translation>
    </message>
    <message>
        <source>Remote IP Address:</source>
        <translation>IP-Adresse der Gegenseite:</translation>
    </message>
    <message>
        <source>Enter a TCP/IP Port:</source>
        <translation>TCP/IP-Port eingeben:</translation>
    </message>
    <message>
        <source>Open the port on my &amp;router</source>
        <translation>Port an meinem &amp;Router öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Share Mouse on this PC</source>
        <translation>Maus an diesem PC teilen</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>vs Computer</source>
        <translation>Gegen den Computer</translation>
    </message>
</context>
<context>
    <name>frmRatings</name>
    <message>
        <source>Players&apos; ratings</source>
        <translation>Wertungen der Spieler</translation>
    </message>
    <message>
        <source>The computer&apos;s levels</source>
        <translation>Die Stufen des Computers</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Wertungen</translation>
    </message>
    <message>
        <source>Each player&apos;s rating from their games against the computer. A name is provisional until it has played %1 games.</source>
        <translation>Die Wertung jedes Spielers aus seinen Partien gegen den Computer. Ein Name ist vorläufig, bis er %1 Partien gespielt hat.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partien</translation>
    </message>
    <message>
        <source>The computer&apos;s levels on the same scale:</source>
        <translation>Die Stufen des Computers auf derselben Skala:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Plays as</source>
        <translation>Spielt als</translation>
    </message>
    <message>
        <source>provisional</source>
        <translation>vorläufig</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
</context>
<context>
    <name>frmReview</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>First position (Home)</source>
        <translation>Anfangsstellung (Pos1)</translation>
    </message>
    <message>
        <source>Previous move (Left)</source>
        <translation>Voriger Zug (Links)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Nächster Zug (Rechts)</translation>
    </message>
    <message>
        <source>Last move (End)</source>
        <translation>Letzter Zug (Ende)</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Player 1&apos;s final margin with best play from each move (filled: exact; hollow: estimate; ringed: a mistake, dashed where estimated)</source>
        <translation>Endvorsprung von Spieler 1 bei bestem Spiel ab jedem Zug (gefüllt: genau; hohl: geschätzt; umringt: ein Fehler, gestrichelt, wo geschätzt)</translation>
    </message>
    <message>
        <source>Play on</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>Two players sharing the mouse</source>
        <translation>Zwei Spieler teilen die Maus</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Gegen den Computer</translation>
    </message>
    <message>
        <source>&amp;Play On From Here</source>
        <translation>Von hier &amp;weiterspielen</translation>
    </message>
    <message>
        <source>Review: %1 vs %2</source>
        <translation>Durchsicht: %1 gegen %2</translation>
    </message>
    <message numerus="yes">
        <source>Start (%n lines given)</source>
        <translation>
            <numerusform>Anfang (%n Linie vorgegeben)</numerusform>
            <numerusform>Anfang (%n Linien vorgegeben)</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2: %3, takes %n box(es)</source>
        <translation>
            <numerusform>%1. %2: %3, nimmt %n Kästchen</numerusform>
            <numerusform>%1. %2: %3, nimmt %n Kästchen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>%1 (given)</source>
        <comment>a move given at the start</comment>
        <translation>%1 (vorgegeben)</translation>
    </message>
    <message>
        <source>%1  — mistake, %2</source>
        <comment>a move, and what it lost</comment>
        <translation>%1  — Fehler, %2</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>Zug %1 von %2</translation>
    </message>
    <message>
        <source>the game is over</source>
        <translation>die Partie ist zu Ende</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>thinking…</source>
        <translation>denkt nach…</translation>
    </message>
    <message>
        <source>exact values</source>
        <translation>genaue Werte</translation>
    </message>
    <message>
        <source>estimates (≈)</source>
        <translation>Schätzungen (≈)</translation>
    </message>
    <message>
        <source>Too early in the game to judge exactly at once</source>
        <translation>Zu früh in der Partie, um sofort genau zu urteilen</translation>
    </message>
    <message>
        <source>Against the computer (Match My Strength)</source>
        <translation>Gegen den Computer (an meine Stärke angepasst)</translation>
    </message>
    <message>
        <source>Against the computer (%1)</source>
        <translation>Gegen den Computer (%1)</translation>
    </message>
    <message>
        <source>P&amp;ractise This Position</source>
        <translation>Diese Stellung ü&amp;ben</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Dots and boxes for one computer or two.</source>
        <translation>Käsekästchen für einen Computer oder zwei.</translation>
    </message>
    <message>
        <source>A game file to open in the review window.</source>
        <translation>Eine Partiedatei, die im Durchsichtsfenster geöffnet wird.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
</context>
<context>
    <name>tessary::HelpViewer</name>
    <message>
        <source>Tessary Help</source>
        <translation>Tessary-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Words to find</source>
        <translation>Gesuchte Wörter</translation>
    </message>
    <message>
        <source>&amp;Type the words to find:</source>
        <translation>Gesuchte Wörter &amp;eingeben:</translation>
    </message>
    <message>
        <source>Sections that hold &amp;them:</source>
        <translation>Abschnitte, die sie &amp;enthalten:</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Das ist keine Datei.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;Tessary could not open its help file:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;The help file is installed with the game; installing Tessary again should bring it back.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Die Hilfe ist nicht verfügbar&lt;/h2&gt;&lt;p&gt;Tessary konnte seine Hilfedatei nicht öffnen:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Die Hilfedatei wird mit dem Spiel installiert; eine erneute Installation von Tessary sollte sie zurückbringen.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tessary::ReviewBoard</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>tessary::ReviewPlot</name>
    <message>
        <source>Plot of the game</source>
        <translation>Verlauf der Partie</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>Zug %1</translation>
    </message>
</context>
</TS>

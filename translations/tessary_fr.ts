<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Artwork</name>
    <message>
        <source>Free software by the Tessary developers</source>
        <translation>Logiciel libre des développeurs de Tessary</translation>
    </message>
</context>
<context>
    <name>BoardAccess</name>
    <message>
        <source>dot (%1, %2)</source>
        <translation>point (%1, %2)</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>joueur %1</translation>
    </message>
    <message>
        <source>box at %1</source>
        <translation>case au %1</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, libre</translation>
    </message>
    <message>
        <source>%1, taken by %2</source>
        <translation>%1, prise par %2</translation>
    </message>
    <message>
        <source>line from %1 to %2</source>
        <translation>trait du %1 au %2</translation>
    </message>
    <message>
        <source>%1, drawn by %2</source>
        <translation>%1, tracé par %2</translation>
    </message>
    <message>
        <source>%1, drawn</source>
        <translation>%1, tracé</translation>
    </message>
    <message>
        <source>%1, newest</source>
        <translation>%1, le plus récent</translation>
    </message>
    <message>
        <source>Draws the line</source>
        <translation>Trace le trait</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Could not host on port %1: %2.</source>
        <translation>Impossible d&apos;héberger sur le port %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Hosting...</source>
        <translation>En attente d&apos;un adversaire...</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>Le port doit être un nombre entier de 1 à 65535.</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Connecté à %1</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2.</source>
        <translation>Impossible de se connecter à %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Déconnecté.</translation>
    </message>
    <message>
        <source>Waiting on %1 to start a game.</source>
        <translation>En attente que %1 commence une partie.</translation>
    </message>
    <message>
        <source>%1 is ready to start a game.</source>
        <translation>%1 est prêt à commencer une partie.</translation>
    </message>
    <message>
        <source>Ignored a new game from the host: its board size is not one of the four.</source>
        <translation>Nouvelle partie de l&apos;hôte ignorée&#xa0;: sa taille de grille n&apos;est pas l&apos;une des quatre.</translation>
    </message>
    <message>
        <source>Waiting on the host...</source>
        <translation>En attente de l&apos;hôte...</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The help window cannot open before the main window.</source>
        <translation>La fenêtre d&apos;aide ne peut pas s&apos;ouvrir avant la fenêtre principale.</translation>
    </message>
</context>
<context>
    <name>Ideas</name>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>The rules and the extra move</source>
        <translation>Les règles et le coup supplémentaire</translation>
    </message>
    <message>
        <source>Safe lines</source>
        <translation>Les traits sûrs</translation>
    </message>
    <message>
        <source>Handing over the fewest</source>
        <translation>Donner le moins possible</translation>
    </message>
    <message>
        <source>Declining the last two</source>
        <translation>Refuser les deux dernières</translation>
    </message>
    <message>
        <source>The long-chain rule</source>
        <translation>La règle des longues chaînes</translation>
    </message>
    <message>
        <source>Sacrifices</source>
        <translation>Les sacrifices</translation>
    </message>
    <message>
        <source>Chains and loops</source>
        <translation>Chaînes et boucles</translation>
    </message>
</context>
<context>
    <name>Judge</name>
    <message>
        <source>That line is already drawn.</source>
        <translation>Ce trait est déjà tracé.</translation>
    </message>
    <message>
        <source>Right: this keeps the best result.</source>
        <translation>Juste&#xa0;: cela garde le meilleur résultat.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>Take the box on offer first: here that keeps the best result, and you move again.</source>
        <translation>Prenez d&apos;abord la case offerte&#xa0;: ici, cela garde le meilleur résultat, et vous rejouez.</translation>
    </message>
    <message>
        <source>Taking here hands control away: decline the last four boxes, and your opponent must open the next string.</source>
        <translation>Prendre ici vous fait perdre le contrôle&#xa0;: refusez les quatre dernières cases, et votre adversaire devra ouvrir la série suivante.</translation>
    </message>
    <message>
        <source>Decline the last four boxes instead of taking them.</source>
        <translation>Refusez les quatre dernières cases au lieu de les prendre.</translation>
    </message>
    <message>
        <source>Taking here hands control away: decline the last two boxes, and your opponent must open the next string.</source>
        <translation>Prendre ici vous fait perdre le contrôle&#xa0;: refusez les deux dernières cases, et votre adversaire devra ouvrir la série suivante.</translation>
    </message>
    <message>
        <source>Decline the last two boxes instead of taking them.</source>
        <translation>Refusez les deux dernières cases au lieu de les prendre.</translation>
    </message>
    <message>
        <source>Declining now gives away more than you must: take a box first.</source>
        <translation>Refuser maintenant donne plus que nécessaire&#xa0;: prenez d&apos;abord une case.</translation>
    </message>
    <message>
        <source>This gives away 1 box while a safe line was left.</source>
        <translation>Cela donne 1 case alors qu&apos;il restait un trait sûr.</translation>
    </message>
    <message>
        <source>This gives away %1 boxes while a safe line was left.</source>
        <translation>Cela donne %1 cases alors qu&apos;il restait un trait sûr.</translation>
    </message>
    <message>
        <source>This hands over a long string while a sacrifice of 1 box does better.</source>
        <translation>Cela livre une longue série alors qu&apos;un sacrifice de 1 case fait mieux.</translation>
    </message>
    <message>
        <source>This hands over a long string while a sacrifice of %1 boxes does better.</source>
        <translation>Cela livre une longue série alors qu&apos;un sacrifice de %1 cases fait mieux.</translation>
    </message>
    <message>
        <source>Two boxes given from an end can be declined: give them by the line between them.</source>
        <translation>Deux cases données par un bout peuvent être refusées&#xa0;: donnez-les par le trait qui les sépare.</translation>
    </message>
    <message>
        <source>This hands over more boxes than it must: giving only 1 box does better.</source>
        <translation>Cela donne plus de cases que nécessaire&#xa0;: n&apos;en donner que 1 fait mieux.</translation>
    </message>
    <message>
        <source>This hands over more boxes than it must: giving only %1 boxes does better.</source>
        <translation>Cela donne plus de cases que nécessaire&#xa0;: n&apos;en donner que %1 fait mieux.</translation>
    </message>
    <message>
        <source>Every safe line does worse here than a sacrifice of 1 box.</source>
        <translation>Ici, chaque trait sûr fait moins bien qu&apos;un sacrifice de 1 case.</translation>
    </message>
    <message>
        <source>Every safe line does worse here than a sacrifice of %1 boxes.</source>
        <translation>Ici, chaque trait sûr fait moins bien qu&apos;un sacrifice de %1 cases.</translation>
    </message>
    <message>
        <source>With best play after this safe line, you are the first to open a long chain; after the best one, your opponent is.</source>
        <translation>Avec le meilleur jeu après ce trait sûr, c&apos;est vous qui ouvrez la première longue chaîne&#xa0;; après le meilleur, c&apos;est votre adversaire.</translation>
    </message>
    <message>
        <source>Another safe line keeps a better result.</source>
        <translation>Un autre trait sûr garde un meilleur résultat.</translation>
    </message>
    <message>
        <source>Open another string first: the order of opening decides here.</source>
        <translation>Ouvrez d&apos;abord une autre série&#xa0;: ici, l&apos;ordre d&apos;ouverture décide.</translation>
    </message>
    <message>
        <source>Not the best: this costs 1 box with best play.</source>
        <translation>Pas le meilleur&#xa0;: cela coûte 1 case avec le meilleur jeu.</translation>
    </message>
    <message>
        <source>Not the best: this costs %1 boxes with best play.</source>
        <translation>Pas le meilleur&#xa0;: cela coûte %1 cases avec le meilleur jeu.</translation>
    </message>
    <message>
        <source>Decline the last four boxes: your opponent must then open the next string.</source>
        <translation>Refusez les quatre dernières cases&#xa0;: votre adversaire devra alors ouvrir la série suivante.</translation>
    </message>
    <message>
        <source>Decline the last four boxes.</source>
        <translation>Refusez les quatre dernières cases.</translation>
    </message>
    <message>
        <source>Decline the last two boxes: your opponent must then open the next string.</source>
        <translation>Refusez les deux dernières cases&#xa0;: votre adversaire devra alors ouvrir la série suivante.</translation>
    </message>
    <message>
        <source>Decline the last two boxes.</source>
        <translation>Refusez les deux dernières cases.</translation>
    </message>
    <message>
        <source>Take the box: it costs nothing and you move again.</source>
        <translation>Prenez la case&#xa0;: cela ne coûte rien et vous rejouez.</translation>
    </message>
    <message>
        <source>A safe line: it gives nothing away.</source>
        <translation>Un trait sûr&#xa0;: il ne donne rien.</translation>
    </message>
    <message>
        <source>A safe line that leaves your opponent to open the first long chain, with best play on both sides.</source>
        <translation>Un trait sûr qui laisse votre adversaire ouvrir la première longue chaîne, avec le meilleur jeu des deux côtés.</translation>
    </message>
    <message>
        <source>Of the safe lines, this one keeps the best result.</source>
        <translation>Parmi les traits sûrs, celui-ci garde le meilleur résultat.</translation>
    </message>
    <message>
        <source>A sacrifice: giving 1 box now does better than any safe line.</source>
        <translation>Un sacrifice&#xa0;: donner 1 case maintenant fait mieux que tout trait sûr.</translation>
    </message>
    <message>
        <source>A sacrifice: giving %1 boxes now does better than any safe line.</source>
        <translation>Un sacrifice&#xa0;: donner %1 cases maintenant fait mieux que tout trait sûr.</translation>
    </message>
    <message>
        <source>No safe line is left: this gives away the fewest boxes.</source>
        <translation>Il ne reste aucun trait sûr&#xa0;: celui-ci donne le moins de cases.</translation>
    </message>
    <message>
        <source>Not the smallest handout, but the best: the order of opening decides here.</source>
        <translation>Pas le plus petit don, mais le meilleur&#xa0;: ici, l&apos;ordre d&apos;ouverture décide.</translation>
    </message>
    <message>
        <source>Take the box: you move again.</source>
        <translation>Prenez la case&#xa0;: vous rejouez.</translation>
    </message>
    <message>
        <source>the top side of the box in row 1, column %1</source>
        <translation>le côté haut de la case en ligne 1, colonne %1</translation>
    </message>
    <message>
        <source>the bottom side of the box in row %1, column %2</source>
        <translation>le côté bas de la case en ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>the line between rows %1 and %2 in column %3</source>
        <translation>le trait entre les lignes %1 et %2 dans la colonne %3</translation>
    </message>
    <message>
        <source>the left side of the box in row %1, column 1</source>
        <translation>le côté gauche de la case en ligne %1, colonne 1</translation>
    </message>
    <message>
        <source>the right side of the box in row %1, column %2</source>
        <translation>le côté droit de la case en ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>the line between columns %1 and %2 in row %3</source>
        <translation>le trait entre les colonnes %1 et %2 dans la ligne %3</translation>
    </message>
</context>
<context>
    <name>Ladder</name>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Plays like Standard, but now and then it overlooks a box it could take, as a first-time player does.</source>
        <translation>Joue comme Standard, mais laisse passer de temps en temps une case qu&apos;il pourrait prendre, comme quelqu&apos;un qui joue pour la première fois.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Always takes a box it can and never draws a third side while another line is safe; when every line gives something away it draws any of them, even one that hands over a long chain.</source>
        <translation>Prend toujours une case quand il le peut et ne trace jamais un troisième côté tant qu&apos;un autre trait est sûr&#xa0;; quand chaque trait donne quelque chose, il en trace un au hasard, même s&apos;il livre une longue chaîne.</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Like Standard, but when every line gives something away it gives a single box if it can. It cannot tell two boxes from a long chain, and it takes every box on offer.</source>
        <translation>Comme Standard, mais quand chaque trait donne quelque chose, il ne donne qu&apos;une seule case s&apos;il le peut. Il ne distingue pas deux cases d&apos;une longue chaîne et prend toutes les cases offertes.</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Prudent</translation>
    </message>
    <message>
        <source>Like the Novice, and it gives two boxes rather than a long chain. It does not tell one long chain from another, and it takes every box on offer, so it never keeps control.</source>
        <translation>Comme le Novice, et il donne deux cases plutôt qu&apos;une longue chaîne. Il ne distingue pas les longues chaînes entre elles et prend toutes les cases offertes, si bien qu&apos;il ne garde jamais le contrôle.</translation>
    </message>
    <message>
        <source>Tactician</source>
        <translation>Tacticien</translation>
    </message>
    <message>
        <source>Like Careful, and it keeps control: it declines the last two boxes of a chain while a long chain is still to come, and gives two boxes so that they cannot be declined. It takes all four of an opened loop, and it does not count chains, so it cannot fight for control before the safe lines run out.</source>
        <translation>Comme Prudent, et il garde le contrôle&#xa0;: il refuse les deux dernières cases d&apos;une chaîne tant qu&apos;une longue chaîne reste à venir, et donne deux cases de façon qu&apos;on ne puisse pas les refuser. Il prend les quatre cases d&apos;une boucle ouverte et ne compte pas les chaînes, si bien qu&apos;il ne peut pas se battre pour le contrôle avant que les traits sûrs s&apos;épuisent.</translation>
    </message>
    <message>
        <source>Strategist</source>
        <translation>Stratège</translation>
    </message>
    <message>
        <source>Knows the whole theory (the long-chain rule, the value of every endgame of chains and loops, when control is worth keeping) but looks at only about 270 positions a move on 6 x 6, fewer on bigger boards: it sees the fight for control a line or two ahead.</source>
        <translation>Connaît toute la théorie (la règle des longues chaînes, la valeur de chaque fin de partie de chaînes et de boucles, quand le contrôle vaut la peine) mais n&apos;examine qu&apos;environ 270 positions par coup en 6 x 6, moins sur les grandes grilles&#xa0;: il voit la lutte pour le contrôle un ou deux traits à l&apos;avance.</translation>
    </message>
    <message>
        <source>Thinker</source>
        <translation>Penseur</translation>
    </message>
    <message>
        <source>Knows what the Strategist knows and looks half as far again: about 400 positions a move on 6 x 6.</source>
        <translation>Sait ce que sait le Stratège et regarde moitié plus loin&#xa0;: environ 400 positions par coup en 6 x 6.</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Knows what the Strategist knows and looks at about 800 positions a move on 6 x 6: it finds the simpler sacrifices that win control.</source>
        <translation>Sait ce que sait le Stratège et examine environ 800 positions par coup en 6 x 6&#xa0;: il trouve les sacrifices simples qui gagnent le contrôle.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Searches the fight for control several lines ahead, about 6,000 positions a move on 6 x 6 (700 on 8 x 8): it misses only the deeper sacrifices.</source>
        <translation>Explore la lutte pour le contrôle plusieurs traits à l&apos;avance, environ 6 000 positions par coup en 6 x 6 (700 en 8 x 8)&#xa0;: il ne manque que les sacrifices les plus profonds.</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Challenger</translation>
    </message>
    <message>
        <source>Searches like the Expert with a small part of its work: about 30,000 positions a move on 6 x 6, 5,000 on 8 x 8.</source>
        <translation>Cherche comme l&apos;Expert, avec une petite partie de son travail&#xa0;: environ 30 000 positions par coup en 6 x 6, 5 000 en 8 x 8.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>The game&apos;s theory searched as deep as it can in about a third of a second: chains, loops, the fight for control and exact play of every endgame it can reach.</source>
        <translation>La théorie du jeu, explorée aussi loin que possible en un tiers de seconde environ&#xa0;: chaînes, boucles, lutte pour le contrôle et jeu exact de chaque fin de partie qu&apos;il peut atteindre.</translation>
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
        <translation>Tessary suivra la langue du système à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Tessary speaks %1 from its next start.</source>
        <translation>Tessary parlera %1 à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>Learning</name>
    <message>
        <source>Your learning progress could not be read. The file was set aside as &quot;%1&quot;; progress starts afresh.</source>
        <translation>Votre progression n&apos;a pas pu être lue. Le fichier a été mis de côté sous le nom «&#xa0;%1&#xa0;»&#xa0;; la progression repart de zéro.</translation>
    </message>
    <message>
        <source>Your learning progress could not be read (&quot;%1&quot;); progress starts afresh.</source>
        <translation>Votre progression n&apos;a pas pu être lue («&#xa0;%1&#xa0;»)&#xa0;; elle repart de zéro.</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Apprendre à jouer</translation>
    </message>
    <message>
        <source>%1 v %2, before move %3</source>
        <translation>%1 contre %2, avant le coup %3</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>1. The rules and the extra move</source>
        <translation>1. Les règles et le coup supplémentaire</translation>
    </message>
    <message>
        <source>Players take turns drawing one line between two neighbouring dots. Whoever draws the fourth side of a box takes it, and then must draw another line at once: taking a box never ends your turn.</source>
        <translation>Les joueurs tracent à tour de rôle un trait entre deux points voisins. Celui qui trace le quatrième côté d&apos;une case la prend, puis doit aussitôt tracer un autre trait&#xa0;: prendre une case ne termine jamais votre tour.</translation>
    </message>
    <message>
        <source>So a box with three sides drawn is a gift to the player to move. Taking it is almost always right (lesson 4 shows when it is not), but remember that after taking you must still move: the extra move is a duty as well as a prize.</source>
        <translation>Une case dont trois côtés sont tracés est donc un cadeau pour le joueur au trait. La prendre est presque toujours juste (la leçon 4 montre quand ce ne l&apos;est pas), mais n&apos;oubliez pas qu&apos;après avoir pris, vous devez encore jouer&#xa0;: le coup supplémentaire est un devoir autant qu&apos;une récompense.</translation>
    </message>
    <message>
        <source>The game ends when every line is drawn; whoever holds more boxes wins.</source>
        <translation>La partie se termine quand tous les traits sont tracés&#xa0;; celui qui a le plus de cases gagne.</translation>
    </message>
    <message>
        <source>The top-left box has three sides: the player to move takes it.</source>
        <translation>La case en haut à gauche a trois côtés&#xa0;: le joueur au trait la prend.</translation>
    </message>
    <message>
        <source>A box is on offer. Take it.</source>
        <translation>Une case est offerte. Prenez-la.</translation>
    </message>
    <message>
        <source>Two boxes of the top row are on offer. Make two good moves in a row.</source>
        <translation>Deux cases de la rangée du haut sont offertes. Jouez deux bons coups de suite.</translation>
    </message>
    <message>
        <source>All nine boxes can be yours: one line takes two at once. Start taking.</source>
        <translation>Les neuf cases peuvent être à vous&#xa0;: un trait en prend deux d&apos;un coup. Commencez à prendre.</translation>
    </message>
    <message>
        <source>2. Safe lines and when they run out</source>
        <translation>2. Les traits sûrs et leur épuisement</translation>
    </message>
    <message>
        <source>A line is safe when it gives no box a third side: your opponent then gets nothing from it.</source>
        <translation>Un trait est sûr quand il ne donne de troisième côté à aucune case&#xa0;: votre adversaire n&apos;en tire alors rien.</translation>
    </message>
    <message>
        <source>Early in the game most lines are safe. Each safe line drawn uses up at least one, and often more: once a box has two sides drawn, its other two sides are no longer safe. Sooner or later none is left: then whoever must move has to give boxes away.</source>
        <translation>En début de partie, la plupart des traits sont sûrs. Chaque trait sûr tracé en consomme au moins un, souvent plus&#xa0;: dès qu&apos;une case a deux côtés tracés, ses deux autres côtés ne sont plus sûrs. Tôt ou tard, il n&apos;en reste aucun&#xa0;: celui qui doit jouer doit alors donner des cases.</translation>
    </message>
    <message>
        <source>Until then, play a safe line rather than one that hands boxes over.</source>
        <translation>D&apos;ici là, jouez un trait sûr plutôt qu&apos;un trait qui livre des cases.</translation>
    </message>
    <message>
        <source>The top-left box has two sides drawn: the two lines beside it would give it a third, so they are not safe.</source>
        <translation>La case en haut à gauche a deux côtés tracés&#xa0;: les deux traits voisins lui en donneraient un troisième, ils ne sont donc pas sûrs.</translation>
    </message>
    <message>
        <source>Eight lines are safe here, but after any one of them only five or three are left.</source>
        <translation>Ici, huit traits sont sûrs, mais après n&apos;importe lequel d&apos;entre eux il n&apos;en reste que cinq ou trois.</translation>
    </message>
    <message>
        <source>Several lines are safe, but only one keeps the best result. Find it.</source>
        <translation>Plusieurs traits sont sûrs, mais un seul garde le meilleur résultat. Trouvez-le.</translation>
    </message>
    <message>
        <source>Every free line is safe, but some keep a better result than others. Draw the safe line that keeps the best result.</source>
        <translation>Tous les traits libres sont sûrs, mais certains gardent un meilleur résultat que d&apos;autres. Tracez le trait sûr qui garde le meilleur résultat.</translation>
    </message>
    <message>
        <source>Some lines are no longer safe. Draw the safe line that keeps the best result.</source>
        <translation>Certains traits ne sont plus sûrs. Tracez le trait sûr qui garde le meilleur résultat.</translation>
    </message>
    <message>
        <source>3. Handing over the fewest boxes</source>
        <translation>3. Donner le moins de cases possible</translation>
    </message>
    <message>
        <source>When no safe line is left, every line gives something away. The boxes fall into strings: chains, where each box leads to the next, and loops, chains that close on themselves.</source>
        <translation>Quand il ne reste aucun trait sûr, chaque trait donne quelque chose. Les cases forment des séries&#xa0;: des chaînes, où chaque case mène à la suivante, et des boucles, des chaînes qui se referment sur elles-mêmes.</translation>
    </message>
    <message>
        <source>Drawing a line inside a string offers the whole string: your opponent takes every box of it in a row. When you must give, the smallest string is usually the cheapest to give, but not always.</source>
        <translation>Tracer un trait dans une série offre toute la série&#xa0;: votre adversaire en prend toutes les cases d&apos;affilée. Quand vous devez donner, la plus petite série est en général la moins chère, mais pas toujours.</translation>
    </message>
    <message>
        <source>Give two boxes by drawing the line between them, not at an end: your opponent then cannot decline them and must take both and open the next string for you. A loop costs its taker more to keep control of (four boxes, not two), so a small loop often goes before a chain.</source>
        <translation>Donnez deux cases en traçant le trait qui les sépare, pas par un bout&#xa0;: votre adversaire ne peut alors pas les refuser, il doit prendre les deux et vous ouvrir la série suivante. Garder le contrôle d&apos;une boucle coûte plus cher à celui qui la prend (quatre cases, pas deux)&#xa0;: une petite boucle passe donc souvent avant une chaîne.</translation>
    </message>
    <message>
        <source>No safe line: a chain of two at the top left, a chain of seven around it.</source>
        <translation>Aucun trait sûr&#xa0;: une chaîne de deux en haut à gauche, une chaîne de sept autour.</translation>
    </message>
    <message>
        <source>A loop of four and a chain of three: open the loop and you get 3 of the 7 boxes; open the smaller chain and you get only 2.</source>
        <translation>Une boucle de quatre et une chaîne de trois&#xa0;: ouvrez la boucle et vous obtenez 3 des 7 cases&#xa0;; ouvrez la petite chaîne et vous n&apos;en avez que 2.</translation>
    </message>
    <message>
        <source>Every line gives boxes away. Give the two, so that they cannot be declined.</source>
        <translation>Chaque trait donne des cases. Donnez les deux, de façon qu&apos;on ne puisse pas les refuser.</translation>
    </message>
    <message>
        <source>A single box in the corner and a chain of eight. Give away as little as you can.</source>
        <translation>Une case seule dans le coin et une chaîne de huit. Donnez le moins possible.</translation>
    </message>
    <message>
        <source>A loop of four and a chain of five. Choose the smaller handout.</source>
        <translation>Une boucle de quatre et une chaîne de cinq. Choisissez le plus petit don.</translation>
    </message>
    <message>
        <source>4. Declining the last two boxes</source>
        <translation>4. Refuser les deux dernières cases</translation>
    </message>
    <message>
        <source>Taking every box of a chain means you must then open the next one. Often it is better to take all but the last two and then draw the line at the far end of the chain: your opponent takes those two and must open the next chain for you.</source>
        <translation>Prendre toutes les cases d&apos;une chaîne vous oblige ensuite à ouvrir la suivante. Il vaut souvent mieux tout prendre sauf les deux dernières, puis tracer le trait au bout de la chaîne&#xa0;: votre adversaire prend ces deux-là et doit vous ouvrir la chaîne suivante.</translation>
    </message>
    <message>
        <source>This is the double-dealing move. It costs two boxes, but it keeps control: you decide who opens each of the long chains that are left.</source>
        <translation>C&apos;est le coup du double abandon. Il coûte deux cases, mais il garde le contrôle&#xa0;: c&apos;est vous qui décidez qui ouvre chacune des longues chaînes restantes.</translation>
    </message>
    <message>
        <source>A loop is declined the same way with its last four boxes.</source>
        <translation>Une boucle se refuse de la même façon, avec ses quatre dernières cases.</translation>
    </message>
    <message>
        <source>Two boxes of the top chain are left; a chain of six waits below.</source>
        <translation>Il reste deux cases de la chaîne du haut&#xa0;; une chaîne de six attend en dessous.</translation>
    </message>
    <message>
        <source>Keep control: decline the last two boxes.</source>
        <translation>Gardez le contrôle&#xa0;: refusez les deux dernières cases.</translation>
    </message>
    <message>
        <source>Your opponent opened a chain of three. Take one, then decline the last two.</source>
        <translation>Votre adversaire a ouvert une chaîne de trois. Prenez-en une, puis refusez les deux dernières.</translation>
    </message>
    <message>
        <source>Your opponent opened the loop of four; a chain of five is left. Keep control: decline all four.</source>
        <translation>Votre adversaire a ouvert la boucle de quatre&#xa0;; il reste une chaîne de cinq. Gardez le contrôle&#xa0;: refusez les quatre.</translation>
    </message>
    <message>
        <source>5. The long-chain rule</source>
        <translation>5. La règle des longues chaînes</translation>
    </message>
    <message>
        <source>A chain of three or more boxes is long. The player who must move when only long chains are left loses them: whichever one they open, the other player keeps control by declining and takes the larger share.</source>
        <translation>Une chaîne de trois cases ou plus est longue. Le joueur qui doit jouer quand il ne reste que des longues chaînes les perd&#xa0;: quelle que soit celle qu&apos;il ouvre, l&apos;autre garde le contrôle en refusant et prend la plus grande part.</translation>
    </message>
    <message>
        <source>So count. On a board with an even number of dots in all (4 x 4, 6 x 6), the first player wants an even number of long chains and the second player an odd number; on a board with an odd number of dots (3 x 3, 5 x 5) the first player wants an odd number and the second an even one. Loops do not count.</source>
        <translation>Alors comptez. Sur une grille au nombre total de points pair (4 x 4, 6 x 6), le premier joueur veut un nombre pair de longues chaînes et le second un nombre impair&#xa0;; sur une grille au nombre de points impair (3 x 3, 5 x 5), le premier veut un nombre impair et le second un nombre pair. Les boucles ne comptent pas.</translation>
    </message>
    <message>
        <source>Each double-cross (a line that takes two boxes at once, as after a decline) changes whose count it is, as if the count had one chain more. While safe lines are left, play the one that leaves the number of long chains in your favour.</source>
        <translation>Chaque double prise (un trait qui prend deux cases d&apos;un coup, comme après un refus) change à qui profite le compte, comme s&apos;il y avait une chaîne de plus. Tant qu&apos;il reste des traits sûrs, jouez celui qui laisse le nombre de longues chaînes en votre faveur.</translation>
    </message>
    <message>
        <source>Safe lines are left. Pick the one that makes the chain count yours.</source>
        <translation>Il reste des traits sûrs. Choisissez celui qui met le compte des chaînes de votre côté.</translation>
    </message>
    <message>
        <source>Count the long chains, then play.</source>
        <translation>Comptez les longues chaînes, puis jouez.</translation>
    </message>
    <message>
        <source>Which safe line wins the count?</source>
        <translation>Quel trait sûr gagne le compte&#xa0;?</translation>
    </message>
    <message>
        <source>6. Sacrificing boxes early</source>
        <translation>6. Sacrifier des cases tôt</translation>
    </message>
    <message>
        <source>Sometimes the count of long chains is wrong for you and no safe line can fix it: whichever safe line you draw, best play leaves you to open the first long chain. Then give a box or two away on purpose, early: the sacrifice changes whose turn it is when the safe lines run out.</source>
        <translation>Parfois, le compte des longues chaînes vous est défavorable et aucun trait sûr n&apos;y remédie&#xa0;: quel que soit le trait sûr tracé, le meilleur jeu vous laisse ouvrir la première longue chaîne. Donnez alors exprès une ou deux cases, tôt&#xa0;: le sacrifice change à qui c&apos;est le tour quand les traits sûrs s&apos;épuisent.</translation>
    </message>
    <message>
        <source>A sacrifice of one or two boxes is cheap beside a long chain handed over later. A well placed sacrifice can also cut a long chain in two or stop one from forming.</source>
        <translation>Un sacrifice d&apos;une ou deux cases coûte peu à côté d&apos;une longue chaîne livrée plus tard. Un sacrifice bien placé peut aussi couper une longue chaîne en deux ou l&apos;empêcher de se former.</translation>
    </message>
    <message>
        <source>From a real game: six safe lines are left and every one of them loses; giving two boxes wins.</source>
        <translation>Tiré d&apos;une vraie partie&#xa0;: il reste six traits sûrs et chacun perd&#xa0;; donner deux cases gagne.</translation>
    </message>
    <message>
        <source>Every safe line loses here. Find the sacrifice that wins.</source>
        <translation>Ici, chaque trait sûr perd. Trouvez le sacrifice qui gagne.</translation>
    </message>
    <message>
        <source>Five safe lines are left, and each of them loses. Find a line that wins.</source>
        <translation>Il reste cinq traits sûrs, et chacun perd. Trouvez un trait qui gagne.</translation>
    </message>
    <message>
        <source>Two safe lines are left, and both lose. Give a little now to win later.</source>
        <translation>Il reste deux traits sûrs, et les deux perdent. Donnez un peu maintenant pour gagner plus tard.</translation>
    </message>
    <message>
        <source>7. Chains and loops in the endgame</source>
        <translation>7. Chaînes et boucles en fin de partie</translation>
    </message>
    <message>
        <source>Loops cost more to keep control of: declining a loop gives away four boxes, not two. With several loops and short chains left, keeping control may cost more than it wins.</source>
        <translation>Garder le contrôle d&apos;une boucle coûte plus cher&#xa0;: refuser une boucle donne quatre cases, pas deux. Avec plusieurs boucles et des chaînes courtes, garder le contrôle peut coûter plus qu&apos;il ne rapporte.</translation>
    </message>
    <message>
        <source>When you must give, compare what each string costs you: your opponent keeps control of a loop only by giving back four, of a chain by giving back two, so a loop often goes first; but a short chain can cost less than a big loop.</source>
        <translation>Quand vous devez donner, comparez ce que chaque série vous coûte&#xa0;: votre adversaire ne garde le contrôle d&apos;une boucle qu&apos;en rendant quatre cases, d&apos;une chaîne en en rendant deux&#xa0;; une boucle passe donc souvent en premier, mais une chaîne courte peut coûter moins qu&apos;une grande boucle.</translation>
    </message>
    <message>
        <source>When boxes are offered to you, decline only when control of what is left is worth more than the two (or four) you give; otherwise take everything. The exact judge counts it all for you; try to see why its best line is best.</source>
        <translation>Quand on vous offre des cases, ne refusez que si le contrôle de ce qui reste vaut plus que les deux (ou quatre) que vous donnez&#xa0;; sinon, prenez tout. Le juge exact fait tous les comptes pour vous&#xa0;; essayez de voir pourquoi son meilleur trait est le meilleur.</translation>
    </message>
    <message>
        <source>From a real game: no safe line is left; a loop of four, a chain of nine and a chain of three remain.</source>
        <translation>Tiré d&apos;une vraie partie&#xa0;: il ne reste aucun trait sûr&#xa0;; restent une boucle de quatre, une chaîne de neuf et une chaîne de trois.</translation>
    </message>
    <message>
        <source>A loop of four and a chain of twelve, and you must give. Which do you open?</source>
        <translation>Une boucle de quatre et une chaîne de douze, et vous devez donner. Laquelle ouvrez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Your opponent opened the loop of four; chains of nine and three are left. Keep control, or take the four?</source>
        <translation>Votre adversaire a ouvert la boucle de quatre&#xa0;; il reste des chaînes de neuf et de trois. Garder le contrôle, ou prendre les quatre&#xa0;?</translation>
    </message>
    <message>
        <source>Your opponent opened the loop of four; chains of eight, three and one are left. Keep control, or take the four?</source>
        <translation>Votre adversaire a ouvert la boucle de quatre&#xa0;; il reste des chaînes de huit, trois et une. Garder le contrôle, ou prendre les quatre&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>%1&apos;s Turn, against %2</source>
        <translation>Au tour de %1, contre %2</translation>
    </message>
</context>
<context>
    <name>Lifecycle</name>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>%1 is the winner!</source>
        <translation>%1 a gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Game Aborted</source>
        <translation>Partie interrompue</translation>
    </message>
    <message>
        <source>Only the host can start a network game.</source>
        <translation>Seul l&apos;hôte peut lancer une partie en réseau.</translation>
    </message>
    <message>
        <source>No opponent is connected.</source>
        <translation>Aucun adversaire n&apos;est connecté.</translation>
    </message>
</context>
<context>
    <name>LobbyAddress</name>
    <message>
        <source>a lobby&apos;s address has no &quot;/&quot; (that names a person in the room)</source>
        <translation>l&apos;adresse d&apos;un salon ne contient jamais de «&#xa0;/&#xa0;» (cela désigne une personne dans le salon)</translation>
    </message>
    <message>
        <source>a lobby&apos;s address is room@service, for example lobby@rooms.example.org</source>
        <translation>l&apos;adresse d&apos;un salon est salon@service, par exemple lobby@rooms.example.org</translation>
    </message>
    <message>
        <source>the room&apos;s name is too long</source>
        <translation>le nom du salon est trop long</translation>
    </message>
    <message>
        <source>the address holds bytes that are no text</source>
        <translation>l&apos;adresse contient des octets qui ne sont pas du texte</translation>
    </message>
    <message>
        <source>the room&apos;s name holds a character an address cannot have</source>
        <translation>le nom du salon contient un caractère interdit dans une adresse</translation>
    </message>
    <message>
        <source>the part after &quot;@&quot; is not a server&apos;s name</source>
        <translation>la partie après «&#xa0;@&#xa0;» n&apos;est pas un nom de serveur</translation>
    </message>
    <message>
        <source>no lobby was given</source>
        <translation>aucun salon n&apos;a été indiqué</translation>
    </message>
    <message>
        <source>the address is too long</source>
        <translation>l&apos;adresse est trop longue</translation>
    </message>
    <message>
        <source>only xmpp: links name a lobby</source>
        <translation>seuls les liens xmpp: désignent un salon</translation>
    </message>
    <message>
        <source>the link names an account but no room</source>
        <translation>le lien désigne un compte mais aucun salon</translation>
    </message>
    <message>
        <source>the link is not one to join a group chat (it has no &quot;?join&quot;)</source>
        <translation>ce lien ne sert pas à rejoindre un salon de discussion (il n&apos;a pas de «&#xa0;?join&#xa0;»)</translation>
    </message>
    <message>
        <source>the link&apos;s &quot;?join&quot; part is malformed</source>
        <translation>la partie «&#xa0;?join&#xa0;» du lien est mal formée</translation>
    </message>
    <message>
        <source>the link holds a character that must be escaped</source>
        <translation>le lien contient un caractère qui doit être échappé</translation>
    </message>
    <message>
        <source>the link holds a broken %-escape</source>
        <translation>le lien contient un échappement % incorrect</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>%1&apos;s Turn</source>
        <translation>Au tour de %1</translation>
    </message>
    <message>
        <source>That move is already taken.</source>
        <translation>Ce trait est déjà tracé.</translation>
    </message>
    <message>
        <source>Illegal Move</source>
        <translation>Coup interdit</translation>
    </message>
</context>
<context>
    <name>NetConnection</name>
    <message>
        <source>the connection was refused</source>
        <translation>la connexion a été refusée</translation>
    </message>
    <message>
        <source>the host was not found</source>
        <translation>hôte introuvable</translation>
    </message>
    <message>
        <source>the network is unreachable</source>
        <translation>le réseau est inaccessible</translation>
    </message>
    <message>
        <source>there was no answer</source>
        <translation>aucune réponse</translation>
    </message>
    <message>
        <source>the port is in use</source>
        <translation>le port est déjà utilisé</translation>
    </message>
    <message>
        <source>the host did not answer</source>
        <translation>l&apos;hôte n&apos;a pas répondu</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>blocked</source>
        <translation>bloqué</translation>
    </message>
    <message>
        <source>in a game</source>
        <translation>en partie</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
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
        <translation>Aucun trousseau actif&#xa0;: le mot de passe est demandé à chaque fois</translation>
    </message>
    <message>
        <source>The address must be name@server.</source>
        <translation>L&apos;adresse doit être de la forme nom@serveur.</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Creating the account...</source>
        <translation>Création du compte...</translation>
    </message>
    <message>
        <source>Finish the network game first.</source>
        <translation>Terminez d&apos;abord la partie en réseau.</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer...</source>
        <translation>En attente de la réponse de %1...</translation>
    </message>
    <message>
        <source>Choose a player or type an address to block.</source>
        <translation>Choisissez un joueur ou tapez une adresse à bloquer.</translation>
    </message>
    <message>
        <source>%1 is blocked: their invitations and chat are ignored.</source>
        <translation>%1 est bloqué&#xa0;: ses invitations et ses messages sont ignorés.</translation>
    </message>
    <message>
        <source>The account was created.</source>
        <translation>Le compte a été créé.</translation>
    </message>
    <message>
        <source>Could not create the account: %1.</source>
        <translation>Impossible de créer le compte&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Signed out.</source>
        <translation>Déconnecté.</translation>
    </message>
    <message>
        <source>The invitation was cancelled.</source>
        <translation>L&apos;invitation a été annulée.</translation>
    </message>
    <message>
        <source>Declined: finish the network game first.</source>
        <translation>Refusée&#xa0;: terminez d&apos;abord la partie en réseau.</translation>
    </message>
    <message>
        <source>The invitation was declined.</source>
        <translation>L&apos;invitation a été refusée.</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Connecté en tant que %1</translation>
    </message>
    <message>
        <source>In the lobby %1.</source>
        <translation>Dans le salon %1.</translation>
    </message>
    <message>
        <source>Could not sign in: %1.</source>
        <translation>Connexion impossible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The connection to the server was lost: %1.</source>
        <translation>La connexion au serveur a été perdue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Playing with %1.</source>
        <translation>Partie avec %1.</translation>
    </message>
    <message>
        <source>%1 invites you to a game on %2 x %2 dots</source>
        <translation>%1 vous invite à une partie sur %2 x %2 points</translation>
    </message>
    <message>
        <source>That lobby cannot be entered: %1.</source>
        <translation>Impossible d&apos;entrer dans ce salon&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Type the account&apos;s password.</source>
        <translation>Tapez le mot de passe du compte.</translation>
    </message>
    <message>
        <source>Choose a password for the new account.</source>
        <translation>Choisissez un mot de passe pour le nouveau compte.</translation>
    </message>
    <message>
        <source>Asking %1 for its form for new accounts...</source>
        <translation>Demande à %1 de son formulaire de création de compte...</translation>
    </message>
    <message>
        <source>Could not create the account: the server&apos;s form for new accounts cannot be filled in here (make the account on the server&apos;s web page or with another program).</source>
        <translation>Impossible de créer le compte&#xa0;: le formulaire de création de compte du serveur ne peut pas être rempli ici (créez le compte sur la page web du serveur ou avec un autre programme).</translation>
    </message>
    <message>
        <source>The server says this account exists already: sign in instead.</source>
        <translation>Le serveur indique que ce compte existe déjà&#xa0;: connectez-vous plutôt.</translation>
    </message>
    <message>
        <source>Fill in the server&apos;s form (* marks what it needs) and press Create Account.</source>
        <translation>Remplissez le formulaire du serveur (* marque ce qu&apos;il exige) et cliquez sur Créer un compte.</translation>
    </message>
    <message>
        <source>Fill in &quot;%1&quot; first.</source>
        <translation>Remplissez d&apos;abord «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>found on the server: %1@its group chat</source>
        <translation>trouvé sur le serveur&#xa0;: %1@son service de discussion</translation>
    </message>
    <message>
        <source>The lobby %1 is entered after signing in.</source>
        <translation>Le salon %1 sera rejoint après la connexion.</translation>
    </message>
    <message>
        <source>Extra Trusted Certificates</source>
        <translation>Certificats de confiance supplémentaires</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Certificats (*.pem *.crt *.cer);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No account was made.</source>
        <translation>Aucun compte n&apos;a été créé.</translation>
    </message>
    <message>
        <source>Finding the lobby...</source>
        <translation>Recherche du salon...</translation>
    </message>
    <message>
        <source>Entering the lobby %1...</source>
        <translation>Entrée dans le salon %1...</translation>
    </message>
    <message>
        <source>Signed in, but not in a lobby: %1. A player can still be invited by address.</source>
        <translation>Connecté, mais dans aucun salon&#xa0;: %1. Un joueur peut toujours être invité par son adresse.</translation>
    </message>
</context>
<context>
    <name>OnlineChannel</name>
    <message>
        <source>You are not signed in.</source>
        <translation>Vous n&apos;êtes pas connecté.</translation>
    </message>
    <message>
        <source>Finish the current invitation or game first.</source>
        <translation>Terminez d&apos;abord l&apos;invitation ou la partie en cours.</translation>
    </message>
    <message>
        <source>The address must be name@server.</source>
        <translation>L&apos;adresse doit être de la forme nom@serveur.</translation>
    </message>
    <message>
        <source>The board must be 6, 8, 10 or 12 dots a side.</source>
        <translation>La grille doit avoir 6, 8, 10 ou 12 points de côté.</translation>
    </message>
    <message>
        <source>%1 declined the invitation.</source>
        <translation>%1 a refusé l&apos;invitation.</translation>
    </message>
    <message>
        <source>%1 cancelled the invitation.</source>
        <translation>%1 a annulé l&apos;invitation.</translation>
    </message>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 a quitté la partie.</translation>
    </message>
    <message>
        <source>%1 sent too much; the game ended.</source>
        <translation>%1 a envoyé trop de données&#xa0;; la partie est terminée.</translation>
    </message>
    <message>
        <source>%1 went offline.</source>
        <translation>%1 s&apos;est déconnecté.</translation>
    </message>
    <message>
        <source>The connection to the server was lost: %1.</source>
        <translation>La connexion au serveur a été perdue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 did not answer within 60 seconds.</source>
        <translation>%1 n&apos;a pas répondu dans les 60 secondes.</translation>
    </message>
    <message>
        <source>The invitation from %1 timed out.</source>
        <translation>L&apos;invitation de %1 a expiré.</translation>
    </message>
    <message>
        <source>%1 did not answer.</source>
        <translation>%1 n&apos;a pas répondu.</translation>
    </message>
</context>
<context>
    <name>OnlineLobby</name>
    <message>
        <source>the server did not say where its group chat is</source>
        <translation>le serveur n&apos;a pas indiqué où se trouve son service de discussion</translation>
    </message>
    <message>
        <source>the lobby %1 did not answer</source>
        <translation>le salon %1 n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>not signed in</source>
        <translation>non connecté</translation>
    </message>
    <message>
        <source>the server %1 offers no group chat, so it has no lobby (choose another lobby under Advanced, or ask the server&apos;s keeper to add a group-chat service)</source>
        <translation>le serveur %1 n&apos;offre pas de salons de discussion, il n&apos;a donc pas de salon de jeu (choisissez un autre salon sous Avancé, ou demandez à l&apos;administrateur du serveur d&apos;ajouter un service de salons)</translation>
    </message>
    <message>
        <source>%1 (the server says: &quot;%2&quot;)</source>
        <translation>%1 (le serveur dit&#xa0;: «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>%1 would not let us in: %2</source>
        <translation>%1 a refusé notre entrée&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Your IP address is %1</source>
        <translation>Votre adresse IP est %1</translation>
    </message>
    <message>
        <source>You are not currently online.</source>
        <translation>Vous n&apos;êtes pas connecté actuellement.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>The ratings file %1 could not be read, so it was set aside as %2. Ratings start afresh; the Hall of Records is not affected.</source>
        <translation>Le fichier des classements %1 n&apos;a pas pu être lu&#xa0;; il a été mis de côté sous le nom %2. Les classements repartent de zéro&#xa0;; le palmarès n&apos;est pas touché.</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Classements</translation>
    </message>
    <message>
        <source>The ratings file %1 could not be read or set aside. Ratings are not kept until it is moved away; the Hall of Records is not affected.</source>
        <translation>Le fichier des classements %1 n&apos;a pu être ni lu ni mis de côté. Aucun classement n&apos;est tenu tant qu&apos;il n&apos;est pas déplacé&#xa0;; le palmarès n&apos;est pas touché.</translation>
    </message>
    <message>
        <source>%1&apos;s rating against the computer&apos;s levels (Standard is 1000); Game &gt; Computer &gt; Ratings lists every player&apos;s</source>
        <translation>Classement de %1 face aux niveaux de l&apos;ordinateur (Standard vaut 1000)&#xa0;; Jeu &gt; Ordinateur &gt; Classements montre ceux de tous les joueurs</translation>
    </message>
    <message>
        <source>Rating %1 (%2), provisional</source>
        <translation>Classement %1 (%2), provisoire</translation>
    </message>
    <message>
        <source>Rating %1 (%2)</source>
        <translation>Classement %1 (%2)</translation>
    </message>
    <message>
        <source>Rating %1, provisional</source>
        <translation>Classement %1, provisoire</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Classement %1</translation>
    </message>
    <message>
        <source>Your rating could not be saved in %1.</source>
        <translation>Votre classement n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>RegisterField</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Pseudonyme</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Given name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Family name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>RegisterRefusal</name>
    <message>
        <source>that name is taken</source>
        <translation>ce nom est déjà pris</translation>
    </message>
    <message>
        <source>the server did not accept what was filled in</source>
        <translation>le serveur n&apos;a pas accepté ce qui a été saisi</translation>
    </message>
    <message>
        <source>the server asks to wait before another account is made</source>
        <translation>le serveur demande d&apos;attendre avant de créer un autre compte</translation>
    </message>
    <message>
        <source>the server does not allow new accounts here</source>
        <translation>le serveur n&apos;autorise pas la création de comptes ici</translation>
    </message>
    <message>
        <source>the server does not allow new accounts from here</source>
        <translation>le serveur n&apos;autorise pas la création de comptes depuis ici</translation>
    </message>
    <message>
        <source>the server failed to make the account; try again later</source>
        <translation>le serveur n&apos;a pas réussi à créer le compte&#xa0;; réessayez plus tard</translation>
    </message>
    <message>
        <source>the server refused to make the account</source>
        <translation>le serveur a refusé de créer le compte</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>The game file cannot be opened:
%1
%2</source>
        <translation>Impossible d&apos;ouvrir le fichier de partie&#xa0;:
%1
%2</translation>
    </message>
    <message>
        <source>The game could not be saved as:
%1</source>
        <translation>Impossible d&apos;enregistrer la partie sous&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>RoomRefusal</name>
    <message>
        <source>the room does not exist and this server lets no player make it</source>
        <translation>le salon n&apos;existe pas et ce serveur ne permet à aucun joueur de le créer</translation>
    </message>
    <message>
        <source>this server lets no player make the room</source>
        <translation>ce serveur ne permet à aucun joueur de créer le salon</translation>
    </message>
    <message>
        <source>the room is for its members only</source>
        <translation>le salon est réservé à ses membres</translation>
    </message>
    <message>
        <source>the room has banned this account</source>
        <translation>le salon a banni ce compte</translation>
    </message>
    <message>
        <source>the room asks for a password</source>
        <translation>le salon demande un mot de passe</translation>
    </message>
    <message>
        <source>the room is full</source>
        <translation>le salon est plein</translation>
    </message>
    <message>
        <source>someone in the room already uses this name</source>
        <translation>quelqu&apos;un dans le salon utilise déjà ce nom</translation>
    </message>
    <message>
        <source>the room&apos;s server cannot be reached</source>
        <translation>le serveur du salon est injoignable</translation>
    </message>
    <message>
        <source>the room&apos;s address is not valid</source>
        <translation>l&apos;adresse du salon n&apos;est pas valide</translation>
    </message>
    <message>
        <source>the room refused us</source>
        <translation>le salon nous a refusés</translation>
    </message>
</context>
<context>
    <name>RouterPort</name>
    <message>
        <source>Join my Tessary game: address %1, port %2</source>
        <translation>Rejoins ma partie Tessary&#xa0;: adresse %1, port %2</translation>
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
            <numerusform>%n case</numerusform>
            <numerusform>%n cases</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmppClient</name>
    <message>
        <source>the account signed in somewhere else</source>
        <translation>le compte s&apos;est connecté ailleurs</translation>
    </message>
    <message>
        <source>the server refused the address or the password</source>
        <translation>le serveur a refusé l&apos;adresse ou le mot de passe</translation>
    </message>
    <message>
        <source>the server does not serve this address</source>
        <translation>le serveur ne gère pas cette adresse</translation>
    </message>
    <message>
        <source>the server is shutting down</source>
        <translation>le serveur s&apos;arrête</translation>
    </message>
    <message>
        <source>the server refused us for its policy</source>
        <translation>le serveur nous a refusés selon ses règles</translation>
    </message>
    <message>
        <source>the server ended the connection (%1)</source>
        <translation>le serveur a mis fin à la connexion (%1)</translation>
    </message>
    <message>
        <source>the server ended the connection</source>
        <translation>le serveur a mis fin à la connexion</translation>
    </message>
    <message>
        <source>it is for another server name</source>
        <translation>il est établi pour un autre nom de serveur</translation>
    </message>
    <message>
        <source>it is not signed by an authority this computer trusts</source>
        <translation>il n&apos;est signé par aucune autorité à laquelle cet ordinateur fait confiance</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>il a expiré</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>il n&apos;est pas encore valide</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>il a été révoqué</translation>
    </message>
    <message>
        <source>it could not be verified (%1)</source>
        <translation>il n&apos;a pas pu être vérifié (%1)</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>le serveur a fermé la connexion</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused: %1</source>
        <translation>le certificat du serveur a été refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the secure connection failed (%1)</source>
        <translation>la connexion sécurisée a échoué (%1)</translation>
    </message>
    <message>
        <source>the server refused the sign-in (wrong address or password, or no secure sign-in offered)</source>
        <translation>le serveur a refusé la connexion (adresse ou mot de passe erroné, ou aucune connexion sécurisée proposée)</translation>
    </message>
    <message>
        <source>the server offers no encryption</source>
        <translation>le serveur ne propose aucun chiffrement</translation>
    </message>
    <message>
        <source>the secure connection failed</source>
        <translation>la connexion sécurisée a échoué</translation>
    </message>
    <message>
        <source>it could not be verified</source>
        <translation>il n&apos;a pas pu être vérifié</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>le serveur est injoignable</translation>
    </message>
    <message>
        <source>the address must be name@server</source>
        <translation>l&apos;adresse doit être de la forme nom@serveur</translation>
    </message>
    <message>
        <source>the server stopped answering</source>
        <translation>le serveur ne répond plus</translation>
    </message>
    <message>
        <source>the server says: &quot;%1&quot;</source>
        <translation>le serveur dit&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tessary</source>
        <translation>À propos de Tessary</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>We fell in love with this game on squared paper at school: noughts and crosses without the draws. Read the source and change it!</source>
        <translation>Nous sommes tombés amoureux de ce jeu sur du papier quadrillé, à l&apos;école&#xa0;: un morpion sans match nul. Lisez le code source et modifiez-le&#xa0;!</translation>
    </message>
    <message>
        <source>Tessary is free software by the Tessary developers. Share it, study it, improve it.</source>
        <translation>Tessary, logiciel libre de ses développeurs. Partagez-le, étudiez-le, améliorez-le.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Infos système...</translation>
    </message>
    <message>
        <source>Dedicated to the following people:</source>
        <translation>Dédié à&#xa0;:</translation>
    </message>
    <message>
        <source>Everyone who ever drew dots on squared paper in the back of a classroom,</source>
        <translation>tous ceux qui ont un jour dessiné des points sur du papier quadrillé au fond de la classe,</translation>
    </message>
    <message>
        <source>the teachers who pretended not to see,</source>
        <translation>les professeurs qui faisaient semblant de ne rien voir,</translation>
    </message>
    <message>
        <source>the friends who always spotted the long chain before we did,</source>
        <translation>les amis qui voyaient toujours la longue chaîne avant nous,</translation>
    </message>
    <message>
        <source>our families, who lost graciously and won without mercy,</source>
        <translation>nos familles, qui perdaient avec grâce et gagnaient sans pitié,</translation>
    </message>
    <message>
        <source>and you, for reading all the way down here.</source>
        <translation>et vous, qui avez lu jusqu&apos;ici.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <source>Dedication</source>
        <translation>Dédicace</translation>
    </message>
</context>
<context>
    <name>frmInput</name>
    <message>
        <source>Enter a Name for Player %1</source>
        <translation>Entrez le nom du joueur %1</translation>
    </message>
    <message>
        <source>Player %1&apos;s Name:</source>
        <translation>Nom du joueur %1&#xa0;:</translation>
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
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>you play blue</comment>
        <translation>bleu</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Apprendre à jouer</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>My Mistakes</source>
        <translation>Mes erreurs</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Any theme</source>
        <translation>Tous les thèmes</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Show Me</source>
        <translation>&amp;Montrez-moi</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Puzzles&lt;/h2&gt;&lt;p&gt;Positions cut from real games, where the line that looks natural loses at least two boxes. Find a best line for the player to move: every line that keeps the best result counts.&lt;/p&gt;&lt;p&gt;Puzzles come near your puzzle rating, which rises when you solve one at the first try and falls when you do not. Choose a theme to practise one idea.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Problèmes&lt;/h2&gt;&lt;p&gt;Des positions tirées de vraies parties, où le trait qui semble naturel perd au moins deux cases. Trouvez un meilleur trait pour le joueur au trait&#xa0;: tout trait qui garde le meilleur résultat compte.&lt;/p&gt;&lt;p&gt;Les problèmes sont choisis près de votre classement aux problèmes, qui monte quand vous en résolvez un du premier coup et baisse sinon. Choisissez un thème pour travailler une idée.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Then try the %n exercise(s) on the board: draw a line with the mouse.&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;Essayez ensuite l&apos;exercice sur la grille&#xa0;: tracez un trait avec la souris.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;Essayez ensuite les %n exercices sur la grille&#xa0;: tracez un trait avec la souris.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>Exercise %1 of %2 (you play %3): %4</source>
        <translation>Exercice %1 sur %2 (vous jouez %3)&#xa0;: %4</translation>
    </message>
    <message>
        <source>Every puzzle of this theme is solved. Choose another theme.</source>
        <translation>Tous les problèmes de ce thème sont résolus. Choisissez un autre thème.</translation>
    </message>
    <message>
        <source>Puzzle %1, %2, rating %3 (you play %4): find the best line.</source>
        <translation>Problème %1, %2, classement %3 (vous jouez %4)&#xa0;: trouvez le meilleur trait.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;My Mistakes&lt;/h2&gt;&lt;p&gt;No position is saved yet. In the review window (Game &amp;gt; Review Game), step to a move marked as a mistake and choose &lt;b&gt;Practise This Position&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Mes erreurs&lt;/h2&gt;&lt;p&gt;Aucune position n&apos;est encore enregistrée. Dans la fenêtre de revue (Jeu &amp;gt; Revoir la partie), allez à un coup marqué comme erreur et choisissez &lt;b&gt;S&apos;entraîner sur cette position&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>From your game %1 (you play %2): find a better line.</source>
        <translation>Tiré de votre partie %1 (vous jouez %2)&#xa0;: trouvez un meilleur trait.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>À vous de jouer.</translation>
    </message>
    <message>
        <source>Try another line, or Show Me.</source>
        <translation>Essayez un autre trait, ou «&#xa0;Montrez-moi&#xa0;».</translation>
    </message>
    <message>
        <source>The computer answered with its best line.</source>
        <translation>L&apos;ordinateur a répondu par son meilleur trait.</translation>
    </message>
    <message>
        <source>Your move again.</source>
        <translation>À vous de jouer encore.</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Résolu&#xa0;!</translation>
    </message>
    <message>
        <source>Done, though not at the first try.</source>
        <translation>Réussi, mais pas du premier coup.</translation>
    </message>
    <message>
        <source>A best line, move by move:</source>
        <translation>Un meilleur trait, coup par coup&#xa0;:</translation>
    </message>
    <message>
        <source>Try Again to play it yourself.</source>
        <translation>«&#xa0;Réessayer&#xa0;» pour le jouer vous-même.</translation>
    </message>
    <message>
        <source>Draw %1.</source>
        <translation>Tracez %1.</translation>
    </message>
    <message>
        <source>Puzzle rating %1 · streak %2 · solved %3 · failed %4 of %5</source>
        <translation>Classement aux problèmes %1 · série %2 · résolus %3 · manqués %4 sur %5</translation>
    </message>
    <message>
        <source>The progress file could not be written.</source>
        <translation>Le fichier de progression n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Tessary games (*%1);;All files (*)</source>
        <translation>Parties Tessary (*%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrompre</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Déconnecter</translation>
    </message>
    <message>
        <source>Copy &amp;Invitation</source>
        <translation>Copier l&apos;in&amp;vitation</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Conseil</translation>
    </message>
    <message>
        <source>Re&amp;view Game</source>
        <translation>Revoir la &amp;partie</translation>
    </message>
    <message>
        <source>&amp;Save Game As...</source>
        <translation>&amp;Enregistrer la partie sous...</translation>
    </message>
    <message>
        <source>O&amp;pen Game...</source>
        <translation>&amp;Ouvrir une partie...</translation>
    </message>
    <message>
        <source>&amp;Keep Finished Games</source>
        <translation>&amp;Garder les parties terminées</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>Op&amp;tions...</translation>
    </message>
    <message>
        <source>Play On&amp;line...</source>
        <translation>Jouer en &amp;ligne...</translation>
    </message>
    <message>
        <source>&amp;Computer</source>
        <translation>Ordinate&amp;ur</translation>
    </message>
    <message>
        <source>Match M&amp;y Strength</source>
        <translation>Adapter à mon &amp;niveau</translation>
    </message>
    <message>
        <source>&amp;Ratings...</source>
        <translation>&amp;Classements...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Rechercher dans l&apos;aide...</translation>
    </message>
    <message>
        <source>&amp;Learn to Play...</source>
        <translation>&amp;Apprendre à jouer...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>À &amp;propos de Tessary</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Options du jeu</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Zone de jeu</translation>
    </message>
    <message>
        <source>First player&apos;s name</source>
        <translation>Nom du premier joueur</translation>
    </message>
    <message>
        <source>Second player&apos;s name</source>
        <translation>Nom du second joueur</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Score du premier joueur</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Score du second joueur</translation>
    </message>
    <message>
        <source>Hall of Records</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Votre classement</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Enregistrer la partie sous</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Langue d&apos;a&amp;ffichage</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>Accessibili&amp;ty</source>
        <translation>Acce&amp;ssibilité</translation>
    </message>
    <message>
        <source>&amp;Initials in Taken Boxes</source>
        <translation>&amp;Initiales dans les cases prises</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Contraste élevé</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d&apos;état</translation>
    </message>
</context>
<context>
    <name>frmOnline</name>
    <message>
        <source>Play Online</source>
        <translation>Jouer en ligne</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>nom@serveur</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Remember the password in the keyring</source>
        <translation>Mémoriser le mot de passe dans le &amp;trousseau</translation>
    </message>
    <message>
        <source>the address&apos;s server</source>
        <translation>le serveur de l&apos;adresse</translation>
    </message>
    <message>
        <source>Connect &amp;to:</source>
        <translation>Serveur de &amp;connexion&#xa0;:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Extra trusted &amp;certificates:</source>
        <translation>C&amp;ertificats de confiance supplémentaires&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>Se c&amp;onnecter</translation>
    </message>
    <message>
        <source>Create Acc&amp;ount</source>
        <translation>Créer un com&amp;pte</translation>
    </message>
    <message>
        <source>Sign O&amp;ut</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <source>Sa&amp;y</source>
        <translation>Dir&amp;e</translation>
    </message>
    <message>
        <source>name@server, or choose a player</source>
        <translation>nom@serveur, ou choisissez un joueur</translation>
    </message>
    <message>
        <source>&amp;Invite</source>
        <translation>&amp;Inviter</translation>
    </message>
    <message>
        <source>&amp;Cancel Invitation</source>
        <translation>&amp;Annuler l&apos;invitation</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Bloquer</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>Acce&amp;pter</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Refuser</translation>
    </message>
    <message>
        <source>Ad&amp;vanced</source>
        <translation>A&amp;vancé</translation>
    </message>
    <message>
        <source>found on the server</source>
        <translation>trouvé sur le serveur</translation>
    </message>
    <message>
        <source>Another lobby: a room&apos;s address (room@service) or an xmpp: link to it</source>
        <translation>Un autre salon&#xa0;: l&apos;adresse d&apos;un salon (salon@service) ou un lien xmpp: vers lui</translation>
    </message>
    <message>
        <source>&amp;Lobby:</source>
        <translation>&amp;Salon&#xa0;:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Créer un compte</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Game Grid Size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>Two Player Methods:</source>
        <translation>Modes de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Internet Options</source>
        <translation>Options Internet</translation>
    </message>
    <message>
        <source>Host a Game</source>
        <translation>Héberger une partie</translation>
    </message>
    <message>
        <source>Join a Game</source>
        <translation>Rejoindre une partie</translation>
    </message>
    <message>
        <source>Your IP Address: 000.000.000.000</source>
        <translation>Votre adresse IP&#xa0;: 000.000.000.000</translation>
    </message>
    <message>
        <source>Remote IP Address:</source>
        <translation>Adresse IP distante&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a TCP/IP Port:</source>
        <translation>Entrez un port TCP/IP&#xa0;:</translation>
    </message>
    <message>
        <source>Open the port on my &amp;router</source>
        <translation>Ouvrir le port sur mon &amp;routeur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Share Mouse on this PC</source>
        <translation>Souris partagée sur ce PC</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>vs Computer</source>
        <translation>Contre l&apos;ordinateur</translation>
    </message>
</context>
<context>
    <name>frmRatings</name>
    <message>
        <source>Players&apos; ratings</source>
        <translation>Classements des joueurs</translation>
    </message>
    <message>
        <source>The computer&apos;s levels</source>
        <translation>Les niveaux de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Classements</translation>
    </message>
    <message>
        <source>Each player&apos;s rating from their games against the computer. A name is provisional until it has played %1 games.</source>
        <translation>Le classement de chaque joueur d&apos;après ses parties contre l&apos;ordinateur. Un nom reste provisoire tant qu&apos;il n&apos;a pas joué %1 parties.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>The computer&apos;s levels on the same scale:</source>
        <translation>Les niveaux de l&apos;ordinateur sur la même échelle&#xa0;:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Plays as</source>
        <translation>Joue sous le nom</translation>
    </message>
    <message>
        <source>provisional</source>
        <translation>provisoire</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>frmReview</name>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>First position (Home)</source>
        <translation>Position de départ (Début)</translation>
    </message>
    <message>
        <source>Previous move (Left)</source>
        <translation>Coup précédent (Gauche)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Coup suivant (Droite)</translation>
    </message>
    <message>
        <source>Last move (End)</source>
        <translation>Dernier coup (Fin)</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Player 1&apos;s final margin with best play from each move (filled: exact; hollow: estimate; ringed: a mistake, dashed where estimated)</source>
        <translation>Écart final du joueur 1 avec le meilleur jeu à partir de chaque coup (plein&#xa0;: exact&#xa0;; creux&#xa0;: estimation&#xa0;; cerclé&#xa0;: une erreur, en pointillés si estimée)</translation>
    </message>
    <message>
        <source>Play on</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Two players sharing the mouse</source>
        <translation>Deux joueurs, une souris</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Play On From Here</source>
        <translation>&amp;Continuer à partir d&apos;ici</translation>
    </message>
    <message>
        <source>Review: %1 vs %2</source>
        <translation>Revue&#xa0;: %1 contre %2</translation>
    </message>
    <message numerus="yes">
        <source>Start (%n lines given)</source>
        <translation>
            <numerusform>Départ (%n trait imposé)</numerusform>
            <numerusform>Départ (%n traits imposés)</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2: %3, takes %n box(es)</source>
        <translation>
            <numerusform>%1. %2&#xa0;: %3, prend %n case</numerusform>
            <numerusform>%1. %2&#xa0;: %3, prend %n cases</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 (given)</source>
        <comment>a move given at the start</comment>
        <translation>%1 (imposé)</translation>
    </message>
    <message>
        <source>%1  — mistake, %2</source>
        <comment>a move, and what it lost</comment>
        <translation>%1  — erreur, %2</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>Coup %1 sur %2</translation>
    </message>
    <message>
        <source>the game is over</source>
        <translation>la partie est terminée</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>au tour de %1</translation>
    </message>
    <message>
        <source>thinking…</source>
        <translation>réflexion…</translation>
    </message>
    <message>
        <source>exact values</source>
        <translation>valeurs exactes</translation>
    </message>
    <message>
        <source>estimates (≈)</source>
        <translation>estimations (≈)</translation>
    </message>
    <message>
        <source>Too early in the game to judge exactly at once</source>
        <translation>Trop tôt dans la partie pour juger exactement tout de suite</translation>
    </message>
    <message>
        <source>Against the computer (Match My Strength)</source>
        <translation>Contre l&apos;ordinateur (adapté à mon niveau)</translation>
    </message>
    <message>
        <source>Against the computer (%1)</source>
        <translation>Contre l&apos;ordinateur (%1)</translation>
    </message>
    <message>
        <source>P&amp;ractise This Position</source>
        <translation>S&apos;&amp;entraîner sur cette position</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Dots and boxes for one computer or two.</source>
        <translation>Des points et des cases, sur un ordinateur ou deux.</translation>
    </message>
    <message>
        <source>A game file to open in the review window.</source>
        <translation>Un fichier de partie à ouvrir dans la fenêtre de revue.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
</context>
<context>
    <name>tessary::HelpViewer</name>
    <message>
        <source>Tessary Help</source>
        <translation>Aide de Tessary</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Re&amp;tour</translation>
    </message>
    <message>
        <source>Words to find</source>
        <translation>Mots à chercher</translation>
    </message>
    <message>
        <source>&amp;Type the words to find:</source>
        <translation>&amp;Tapez les mots à chercher&#xa0;:</translation>
    </message>
    <message>
        <source>Sections that hold &amp;them:</source>
        <translation>Sections qui les &amp;contiennent&#xa0;:</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;Tessary could not open its help file:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;The help file is installed with the game; installing Tessary again should bring it back.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;L&apos;aide n&apos;est pas disponible&lt;/h2&gt;&lt;p&gt;Tessary n&apos;a pas pu ouvrir son fichier d&apos;aide&#xa0;:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Le fichier d&apos;aide est installé avec le jeu&#xa0;; réinstaller Tessary devrait le remettre en place.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tessary::ReviewBoard</name>
    <message>
        <source>Board</source>
        <translation>Grille</translation>
    </message>
</context>
<context>
    <name>tessary::ReviewPlot</name>
    <message>
        <source>Plot of the game</source>
        <translation>Courbe de la partie</translation>
    </message>
    <message>
        <source>start</source>
        <translation>départ</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>coup %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Artwork</name>
    <message>
        <source>Free software by the Tessary developers</source>
        <translation>Software libre de los desarrolladores de Tessary</translation>
    </message>
</context>
<context>
    <name>BoardAccess</name>
    <message>
        <source>dot (%1, %2)</source>
        <translation>punto (%1, %2)</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>jugador %1</translation>
    </message>
    <message>
        <source>box at %1</source>
        <translation>caja en el %1</translation>
    </message>
    <message>
        <source>%1, free</source>
        <translation>%1, libre</translation>
    </message>
    <message>
        <source>%1, taken by %2</source>
        <translation>%1, tomada por %2</translation>
    </message>
    <message>
        <source>line from %1 to %2</source>
        <translation>línea del %1 al %2</translation>
    </message>
    <message>
        <source>%1, drawn by %2</source>
        <translation>%1, trazada por %2</translation>
    </message>
    <message>
        <source>%1, drawn</source>
        <translation>%1, trazada</translation>
    </message>
    <message>
        <source>%1, newest</source>
        <translation>%1, la más reciente</translation>
    </message>
    <message>
        <source>Draws the line</source>
        <translation>Traza la línea</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Could not host on port %1: %2.</source>
        <translation>No se pudo crear la partida en el puerto %1: %2.</translation>
    </message>
    <message>
        <source>Hosting...</source>
        <translation>Esperando a un rival...</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>El puerto debe ser un número entero de 1 a 65535.</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Conectado a %1</translation>
    </message>
    <message>
        <source>Could not connect to %1: %2.</source>
        <translation>No se pudo conectar a %1: %2.</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Desconectado.</translation>
    </message>
    <message>
        <source>Waiting on %1 to start a game.</source>
        <translation>Esperando a que %1 empiece una partida.</translation>
    </message>
    <message>
        <source>%1 is ready to start a game.</source>
        <translation>%1 está listo para empezar una partida.</translation>
    </message>
    <message>
        <source>Ignored a new game from the host: its board size is not one of the four.</source>
        <translation>Se ignoró una partida nueva del anfitrión: su tamaño de tablero no es ninguno de los cuatro.</translation>
    </message>
    <message>
        <source>Waiting on the host...</source>
        <translation>Esperando al anfitrión...</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The help window cannot open before the main window.</source>
        <translation>La ventana de ayuda no puede abrirse antes que la ventana principal.</translation>
    </message>
</context>
<context>
    <name>Ideas</name>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>The rules and the extra move</source>
        <translation>Las reglas y la jugada extra</translation>
    </message>
    <message>
        <source>Safe lines</source>
        <translation>Líneas seguras</translation>
    </message>
    <message>
        <source>Handing over the fewest</source>
        <translation>Entregar lo mínimo</translation>
    </message>
    <message>
        <source>Declining the last two</source>
        <translation>Rechazar las dos últimas</translation>
    </message>
    <message>
        <source>The long-chain rule</source>
        <translation>La regla de la cadena larga</translation>
    </message>
    <message>
        <source>Sacrifices</source>
        <translation>Sacrificios</translation>
    </message>
    <message>
        <source>Chains and loops</source>
        <translation>Cadenas y bucles</translation>
    </message>
</context>
<context>
    <name>Judge</name>
    <message>
        <source>That line is already drawn.</source>
        <translation>Esa línea ya está trazada.</translation>
    </message>
    <message>
        <source>Right: this keeps the best result.</source>
        <translation>Correcto: esto conserva el mejor resultado.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Take the box on offer first: here that keeps the best result, and you move again.</source>
        <translation>Toma primero la caja que se te ofrece: aquí eso conserva el mejor resultado, y vuelves a jugar.</translation>
    </message>
    <message>
        <source>Taking here hands control away: decline the last four boxes, and your opponent must open the next string.</source>
        <translation>Tomar aquí te hace perder el control: rechaza las cuatro últimas cajas, y tu rival tendrá que abrir la siguiente serie.</translation>
    </message>
    <message>
        <source>Decline the last four boxes instead of taking them.</source>
        <translation>Rechaza las cuatro últimas cajas en vez de tomarlas.</translation>
    </message>
    <message>
        <source>Taking here hands control away: decline the last two boxes, and your opponent must open the next string.</source>
        <translation>Tomar aquí te hace perder el control: rechaza las dos últimas cajas, y tu rival tendrá que abrir la siguiente serie.</translation>
    </message>
    <message>
        <source>Decline the last two boxes instead of taking them.</source>
        <translation>Rechaza las dos últimas cajas en vez de tomarlas.</translation>
    </message>
    <message>
        <source>Declining now gives away more than you must: take a box first.</source>
        <translation>Rechazar ahora regala más de lo necesario: toma primero una caja.</translation>
    </message>
    <message>
        <source>This gives away 1 box while a safe line was left.</source>
        <translation>Esto regala 1 caja cuando aún quedaba una línea segura.</translation>
    </message>
    <message>
        <source>This gives away %1 boxes while a safe line was left.</source>
        <translation>Esto regala %1 cajas cuando aún quedaba una línea segura.</translation>
    </message>
    <message>
        <source>This hands over a long string while a sacrifice of 1 box does better.</source>
        <translation>Esto entrega una serie larga cuando un sacrificio de 1 caja es mejor.</translation>
    </message>
    <message>
        <source>This hands over a long string while a sacrifice of %1 boxes does better.</source>
        <translation>Esto entrega una serie larga cuando un sacrificio de %1 cajas es mejor.</translation>
    </message>
    <message>
        <source>Two boxes given from an end can be declined: give them by the line between them.</source>
        <translation>Dos cajas entregadas por un extremo se pueden rechazar: entrégalas con la línea que las separa.</translation>
    </message>
    <message>
        <source>This hands over more boxes than it must: giving only 1 box does better.</source>
        <translation>Esto entrega más cajas de las necesarias: entregar solo 1 caja es mejor.</translation>
    </message>
    <message>
        <source>This hands over more boxes than it must: giving only %1 boxes does better.</source>
        <translation>Esto entrega más cajas de las necesarias: entregar solo %1 cajas es mejor.</translation>
    </message>
    <message>
        <source>Every safe line does worse here than a sacrifice of 1 box.</source>
        <translation>Aquí cualquier línea segura es peor que un sacrificio de 1 caja.</translation>
    </message>
    <message>
        <source>Every safe line does worse here than a sacrifice of %1 boxes.</source>
        <translation>Aquí cualquier línea segura es peor que un sacrificio de %1 cajas.</translation>
    </message>
    <message>
        <source>With best play after this safe line, you are the first to open a long chain; after the best one, your opponent is.</source>
        <translation>Con el mejor juego tras esta línea segura, eres tú quien abre primero una cadena larga; tras la mejor, es tu rival.</translation>
    </message>
    <message>
        <source>Another safe line keeps a better result.</source>
        <translation>Otra línea segura conserva un resultado mejor.</translation>
    </message>
    <message>
        <source>Open another string first: the order of opening decides here.</source>
        <translation>Abre primero otra serie: aquí decide el orden de apertura.</translation>
    </message>
    <message>
        <source>Not the best: this costs 1 box with best play.</source>
        <translation>No es la mejor: con el mejor juego, esto cuesta 1 caja.</translation>
    </message>
    <message>
        <source>Not the best: this costs %1 boxes with best play.</source>
        <translation>No es la mejor: con el mejor juego, esto cuesta %1 cajas.</translation>
    </message>
    <message>
        <source>Decline the last four boxes: your opponent must then open the next string.</source>
        <translation>Rechaza las cuatro últimas cajas: tu rival tendrá entonces que abrir la siguiente serie.</translation>
    </message>
    <message>
        <source>Decline the last four boxes.</source>
        <translation>Rechaza las cuatro últimas cajas.</translation>
    </message>
    <message>
        <source>Decline the last two boxes: your opponent must then open the next string.</source>
        <translation>Rechaza las dos últimas cajas: tu rival tendrá entonces que abrir la siguiente serie.</translation>
    </message>
    <message>
        <source>Decline the last two boxes.</source>
        <translation>Rechaza las dos últimas cajas.</translation>
    </message>
    <message>
        <source>Take the box: it costs nothing and you move again.</source>
        <translation>Toma la caja: no cuesta nada y vuelves a jugar.</translation>
    </message>
    <message>
        <source>A safe line: it gives nothing away.</source>
        <translation>Una línea segura: no regala nada.</translation>
    </message>
    <message>
        <source>A safe line that leaves your opponent to open the first long chain, with best play on both sides.</source>
        <translation>Una línea segura que deja a tu rival abrir la primera cadena larga, con el mejor juego por ambas partes.</translation>
    </message>
    <message>
        <source>Of the safe lines, this one keeps the best result.</source>
        <translation>De las líneas seguras, esta conserva el mejor resultado.</translation>
    </message>
    <message>
        <source>A sacrifice: giving 1 box now does better than any safe line.</source>
        <translation>Un sacrificio: entregar 1 caja ahora es mejor que cualquier línea segura.</translation>
    </message>
    <message>
        <source>A sacrifice: giving %1 boxes now does better than any safe line.</source>
        <translation>Un sacrificio: entregar %1 cajas ahora es mejor que cualquier línea segura.</translation>
    </message>
    <message>
        <source>No safe line is left: this gives away the fewest boxes.</source>
        <translation>No queda ninguna línea segura: esta regala el menor número de cajas.</translation>
    </message>
    <message>
        <source>Not the smallest handout, but the best: the order of opening decides here.</source>
        <translation>No es la entrega más pequeña, pero sí la mejor: aquí decide el orden de apertura.</translation>
    </message>
    <message>
        <source>Take the box: you move again.</source>
        <translation>Toma la caja: vuelves a jugar.</translation>
    </message>
    <message>
        <source>the top side of the box in row 1, column %1</source>
        <translation>el lado superior de la caja de la fila 1, columna %1</translation>
    </message>
    <message>
        <source>the bottom side of the box in row %1, column %2</source>
        <translation>el lado inferior de la caja de la fila %1, columna %2</translation>
    </message>
    <message>
        <source>the line between rows %1 and %2 in column %3</source>
        <translation>la línea entre las filas %1 y %2 de la columna %3</translation>
    </message>
    <message>
        <source>the left side of the box in row %1, column 1</source>
        <translation>el lado izquierdo de la caja de la fila %1, columna 1</translation>
    </message>
    <message>
        <source>the right side of the box in row %1, column %2</source>
        <translation>el lado derecho de la caja de la fila %1, columna %2</translation>
    </message>
    <message>
        <source>the line between columns %1 and %2 in row %3</source>
        <translation>la línea entre las columnas %1 y %2 de la fila %3</translation>
    </message>
</context>
<context>
    <name>Ladder</name>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Plays like Standard, but now and then it overlooks a box it could take, as a first-time player does.</source>
        <translation>Juega como Estándar, pero de vez en cuando se le escapa una caja que podría tomar, como a quien juega por primera vez.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Always takes a box it can and never draws a third side while another line is safe; when every line gives something away it draws any of them, even one that hands over a long chain.</source>
        <translation>Siempre toma una caja cuando puede y nunca traza un tercer lado mientras quede otra línea segura; cuando todas las líneas regalan algo, traza cualquiera, incluso una que entrega una cadena larga.</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Like Standard, but when every line gives something away it gives a single box if it can. It cannot tell two boxes from a long chain, and it takes every box on offer.</source>
        <translation>Como Estándar, pero cuando todas las líneas regalan algo, entrega una sola caja si puede. No distingue dos cajas de una cadena larga y toma todas las cajas que se le ofrecen.</translation>
    </message>
    <message>
        <source>Careful</source>
        <translation>Prudente</translation>
    </message>
    <message>
        <source>Like the Novice, and it gives two boxes rather than a long chain. It does not tell one long chain from another, and it takes every box on offer, so it never keeps control.</source>
        <translation>Como el Novato, y entrega dos cajas antes que una cadena larga. No distingue unas cadenas largas de otras y toma todas las cajas que se le ofrecen, así que nunca conserva el control.</translation>
    </message>
    <message>
        <source>Tactician</source>
        <translation>Táctico</translation>
    </message>
    <message>
        <source>Like Careful, and it keeps control: it declines the last two boxes of a chain while a long chain is still to come, and gives two boxes so that they cannot be declined. It takes all four of an opened loop, and it does not count chains, so it cannot fight for control before the safe lines run out.</source>
        <translation>Como Prudente, y conserva el control: rechaza las dos últimas cajas de una cadena mientras quede una cadena larga por venir, y entrega dos cajas de modo que no se puedan rechazar. De un bucle abierto toma las cuatro y no cuenta cadenas, así que no puede luchar por el control antes de que se acaben las líneas seguras.</translation>
    </message>
    <message>
        <source>Strategist</source>
        <translation>Estratega</translation>
    </message>
    <message>
        <source>Knows the whole theory (the long-chain rule, the value of every endgame of chains and loops, when control is worth keeping) but looks at only about 270 positions a move on 6 x 6, fewer on bigger boards: it sees the fight for control a line or two ahead.</source>
        <translation>Conoce toda la teoría (la regla de la cadena larga, el valor de cada final de cadenas y bucles, cuándo vale la pena el control), pero solo mira unas 270 posiciones por jugada en 6 x 6, menos en tableros mayores: ve la lucha por el control una o dos líneas por delante.</translation>
    </message>
    <message>
        <source>Thinker</source>
        <translation>Pensador</translation>
    </message>
    <message>
        <source>Knows what the Strategist knows and looks half as far again: about 400 positions a move on 6 x 6.</source>
        <translation>Sabe lo que sabe el Estratega y mira la mitad más lejos: unas 400 posiciones por jugada en 6 x 6.</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificador</translation>
    </message>
    <message>
        <source>Knows what the Strategist knows and looks at about 800 positions a move on 6 x 6: it finds the simpler sacrifices that win control.</source>
        <translation>Sabe lo que sabe el Estratega y mira unas 800 posiciones por jugada en 6 x 6: encuentra los sacrificios sencillos que ganan el control.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Searches the fight for control several lines ahead, about 6,000 positions a move on 6 x 6 (700 on 8 x 8): it misses only the deeper sacrifices.</source>
        <translation>Explora la lucha por el control varias líneas por delante, unas 6000 posiciones por jugada en 6 x 6 (700 en 8 x 8): solo se le escapan los sacrificios más profundos.</translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation>Aspirante</translation>
    </message>
    <message>
        <source>Searches like the Expert with a small part of its work: about 30,000 positions a move on 6 x 6, 5,000 on 8 x 8.</source>
        <translation>Busca como el Experto, con una pequeña parte de su trabajo: unas 30 000 posiciones por jugada en 6 x 6, 5000 en 8 x 8.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>The game&apos;s theory searched as deep as it can in about a third of a second: chains, loops, the fight for control and exact play of every endgame it can reach.</source>
        <translation>La teoría del juego, explorada tan a fondo como se puede en un tercio de segundo: cadenas, bucles, la lucha por el control y el juego exacto de cada final que alcanza.</translation>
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
        <translation>Tessary usará el idioma del sistema la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>Tessary speaks %1 from its next start.</source>
        <translation>Tessary hablará %1 la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>Learning</name>
    <message>
        <source>Your learning progress could not be read. The file was set aside as &quot;%1&quot;; progress starts afresh.</source>
        <translation>No se pudo leer tu progreso. El archivo se apartó como «%1»; el progreso empieza de cero.</translation>
    </message>
    <message>
        <source>Your learning progress could not be read (&quot;%1&quot;); progress starts afresh.</source>
        <translation>No se pudo leer tu progreso («%1»); empieza de cero.</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Aprender a jugar</translation>
    </message>
    <message>
        <source>%1 v %2, before move %3</source>
        <translation>%1 contra %2, antes de la jugada %3</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>1. The rules and the extra move</source>
        <translation>1. Las reglas y la jugada extra</translation>
    </message>
    <message>
        <source>Players take turns drawing one line between two neighbouring dots. Whoever draws the fourth side of a box takes it, and then must draw another line at once: taking a box never ends your turn.</source>
        <translation>Los jugadores trazan por turnos una línea entre dos puntos vecinos. Quien traza el cuarto lado de una caja se la queda y debe trazar otra línea en seguida: tomar una caja nunca termina tu turno.</translation>
    </message>
    <message>
        <source>So a box with three sides drawn is a gift to the player to move. Taking it is almost always right (lesson 4 shows when it is not), but remember that after taking you must still move: the extra move is a duty as well as a prize.</source>
        <translation>Así que una caja con tres lados trazados es un regalo para el jugador al que le toca. Tomarla casi siempre es lo correcto (la lección 4 muestra cuándo no), pero recuerda que después de tomar aún tienes que jugar: la jugada extra es una obligación además de un premio.</translation>
    </message>
    <message>
        <source>The game ends when every line is drawn; whoever holds more boxes wins.</source>
        <translation>La partida termina cuando están trazadas todas las líneas; gana quien tenga más cajas.</translation>
    </message>
    <message>
        <source>The top-left box has three sides: the player to move takes it.</source>
        <translation>La caja de arriba a la izquierda tiene tres lados: el jugador al que le toca la toma.</translation>
    </message>
    <message>
        <source>A box is on offer. Take it.</source>
        <translation>Se ofrece una caja. Tómala.</translation>
    </message>
    <message>
        <source>Two boxes of the top row are on offer. Make two good moves in a row.</source>
        <translation>Se ofrecen dos cajas de la fila de arriba. Haz dos buenas jugadas seguidas.</translation>
    </message>
    <message>
        <source>All nine boxes can be yours: one line takes two at once. Start taking.</source>
        <translation>Las nueve cajas pueden ser tuyas: una línea toma dos a la vez. Empieza a tomar.</translation>
    </message>
    <message>
        <source>2. Safe lines and when they run out</source>
        <translation>2. Las líneas seguras y cuándo se acaban</translation>
    </message>
    <message>
        <source>A line is safe when it gives no box a third side: your opponent then gets nothing from it.</source>
        <translation>Una línea es segura cuando no da a ninguna caja un tercer lado: tu rival no saca nada de ella.</translation>
    </message>
    <message>
        <source>Early in the game most lines are safe. Each safe line drawn uses up at least one, and often more: once a box has two sides drawn, its other two sides are no longer safe. Sooner or later none is left: then whoever must move has to give boxes away.</source>
        <translation>Al principio de la partida casi todas las líneas son seguras. Cada línea segura trazada gasta al menos una, y a menudo más: en cuanto una caja tiene dos lados trazados, sus otros dos lados dejan de ser seguros. Tarde o temprano no queda ninguna: entonces quien tenga que jugar debe regalar cajas.</translation>
    </message>
    <message>
        <source>Until then, play a safe line rather than one that hands boxes over.</source>
        <translation>Hasta entonces, juega una línea segura antes que una que entregue cajas.</translation>
    </message>
    <message>
        <source>The top-left box has two sides drawn: the two lines beside it would give it a third, so they are not safe.</source>
        <translation>La caja de arriba a la izquierda tiene dos lados trazados: las dos líneas junto a ella le darían un tercero, así que no son seguras.</translation>
    </message>
    <message>
        <source>Eight lines are safe here, but after any one of them only five or three are left.</source>
        <translation>Aquí hay ocho líneas seguras, pero tras cualquiera de ellas solo quedan cinco o tres.</translation>
    </message>
    <message>
        <source>Several lines are safe, but only one keeps the best result. Find it.</source>
        <translation>Varias líneas son seguras, pero solo una conserva el mejor resultado. Encuéntrala.</translation>
    </message>
    <message>
        <source>Every free line is safe, but some keep a better result than others. Draw the safe line that keeps the best result.</source>
        <translation>Todas las líneas libres son seguras, pero algunas conservan un resultado mejor que otras. Traza la línea segura que conserva el mejor resultado.</translation>
    </message>
    <message>
        <source>Some lines are no longer safe. Draw the safe line that keeps the best result.</source>
        <translation>Algunas líneas ya no son seguras. Traza la línea segura que conserva el mejor resultado.</translation>
    </message>
    <message>
        <source>3. Handing over the fewest boxes</source>
        <translation>3. Entregar el menor número de cajas</translation>
    </message>
    <message>
        <source>When no safe line is left, every line gives something away. The boxes fall into strings: chains, where each box leads to the next, and loops, chains that close on themselves.</source>
        <translation>Cuando no queda ninguna línea segura, todas regalan algo. Las cajas forman series: cadenas, donde cada caja lleva a la siguiente, y bucles, cadenas que se cierran sobre sí mismas.</translation>
    </message>
    <message>
        <source>Drawing a line inside a string offers the whole string: your opponent takes every box of it in a row. When you must give, the smallest string is usually the cheapest to give, but not always.</source>
        <translation>Trazar una línea dentro de una serie ofrece la serie entera: tu rival toma todas sus cajas seguidas. Cuando tienes que entregar, la serie más pequeña suele ser la más barata, pero no siempre.</translation>
    </message>
    <message>
        <source>Give two boxes by drawing the line between them, not at an end: your opponent then cannot decline them and must take both and open the next string for you. A loop costs its taker more to keep control of (four boxes, not two), so a small loop often goes before a chain.</source>
        <translation>Entrega dos cajas trazando la línea que las separa, no por un extremo: así tu rival no puede rechazarlas y debe tomar las dos y abrirte la siguiente serie. Conservar el control de un bucle le cuesta más a quien lo toma (cuatro cajas, no dos), así que un bucle pequeño suele ir antes que una cadena.</translation>
    </message>
    <message>
        <source>No safe line: a chain of two at the top left, a chain of seven around it.</source>
        <translation>Ninguna línea segura: una cadena de dos arriba a la izquierda y una cadena de siete alrededor.</translation>
    </message>
    <message>
        <source>A loop of four and a chain of three: open the loop and you get 3 of the 7 boxes; open the smaller chain and you get only 2.</source>
        <translation>Un bucle de cuatro y una cadena de tres: si abres el bucle, te llevas 3 de las 7 cajas; si abres la cadena pequeña, solo 2.</translation>
    </message>
    <message>
        <source>Every line gives boxes away. Give the two, so that they cannot be declined.</source>
        <translation>Todas las líneas regalan cajas. Entrega las dos, de modo que no se puedan rechazar.</translation>
    </message>
    <message>
        <source>A single box in the corner and a chain of eight. Give away as little as you can.</source>
        <translation>Una caja sola en la esquina y una cadena de ocho. Regala lo menos posible.</translation>
    </message>
    <message>
        <source>A loop of four and a chain of five. Choose the smaller handout.</source>
        <translation>Un bucle de cuatro y una cadena de cinco. Elige la entrega más pequeña.</translation>
    </message>
    <message>
        <source>4. Declining the last two boxes</source>
        <translation>4. Rechazar las dos últimas cajas</translation>
    </message>
    <message>
        <source>Taking every box of a chain means you must then open the next one. Often it is better to take all but the last two and then draw the line at the far end of the chain: your opponent takes those two and must open the next chain for you.</source>
        <translation>Tomar todas las cajas de una cadena te obliga a abrir la siguiente. A menudo es mejor tomarlas todas menos las dos últimas y trazar entonces la línea del otro extremo de la cadena: tu rival toma esas dos y tiene que abrirte la siguiente cadena.</translation>
    </message>
    <message>
        <source>This is the double-dealing move. It costs two boxes, but it keeps control: you decide who opens each of the long chains that are left.</source>
        <translation>Es la jugada de doble entrega. Cuesta dos cajas, pero conserva el control: tú decides quién abre cada una de las cadenas largas que quedan.</translation>
    </message>
    <message>
        <source>A loop is declined the same way with its last four boxes.</source>
        <translation>Un bucle se rechaza igual, con sus cuatro últimas cajas.</translation>
    </message>
    <message>
        <source>Two boxes of the top chain are left; a chain of six waits below.</source>
        <translation>Quedan dos cajas de la cadena de arriba; debajo espera una cadena de seis.</translation>
    </message>
    <message>
        <source>Keep control: decline the last two boxes.</source>
        <translation>Conserva el control: rechaza las dos últimas cajas.</translation>
    </message>
    <message>
        <source>Your opponent opened a chain of three. Take one, then decline the last two.</source>
        <translation>Tu rival abrió una cadena de tres. Toma una y luego rechaza las dos últimas.</translation>
    </message>
    <message>
        <source>Your opponent opened the loop of four; a chain of five is left. Keep control: decline all four.</source>
        <translation>Tu rival abrió el bucle de cuatro; queda una cadena de cinco. Conserva el control: rechaza las cuatro.</translation>
    </message>
    <message>
        <source>5. The long-chain rule</source>
        <translation>5. La regla de la cadena larga</translation>
    </message>
    <message>
        <source>A chain of three or more boxes is long. The player who must move when only long chains are left loses them: whichever one they open, the other player keeps control by declining and takes the larger share.</source>
        <translation>Una cadena de tres o más cajas es larga. El jugador al que le toca cuando solo quedan cadenas largas las pierde: abra la que abra, el otro conserva el control rechazando y se lleva la mayor parte.</translation>
    </message>
    <message>
        <source>So count. On a board with an even number of dots in all (4 x 4, 6 x 6), the first player wants an even number of long chains and the second player an odd number; on a board with an odd number of dots (3 x 3, 5 x 5) the first player wants an odd number and the second an even one. Loops do not count.</source>
        <translation>Así que cuenta. En un tablero con un número total de puntos par (4 x 4, 6 x 6), el primer jugador quiere un número par de cadenas largas y el segundo un número impar; en un tablero con un número de puntos impar (3 x 3, 5 x 5), el primero quiere un número impar y el segundo uno par. Los bucles no cuentan.</translation>
    </message>
    <message>
        <source>Each double-cross (a line that takes two boxes at once, as after a decline) changes whose count it is, as if the count had one chain more. While safe lines are left, play the one that leaves the number of long chains in your favour.</source>
        <translation>Cada doble toma (una línea que toma dos cajas a la vez, como tras un rechazo) cambia a quién favorece la cuenta, como si hubiera una cadena más. Mientras queden líneas seguras, juega la que deje el número de cadenas largas a tu favor.</translation>
    </message>
    <message>
        <source>Safe lines are left. Pick the one that makes the chain count yours.</source>
        <translation>Quedan líneas seguras. Elige la que pone la cuenta de cadenas a tu favor.</translation>
    </message>
    <message>
        <source>Count the long chains, then play.</source>
        <translation>Cuenta las cadenas largas y luego juega.</translation>
    </message>
    <message>
        <source>Which safe line wins the count?</source>
        <translation>¿Qué línea segura gana la cuenta?</translation>
    </message>
    <message>
        <source>6. Sacrificing boxes early</source>
        <translation>6. Sacrificar cajas pronto</translation>
    </message>
    <message>
        <source>Sometimes the count of long chains is wrong for you and no safe line can fix it: whichever safe line you draw, best play leaves you to open the first long chain. Then give a box or two away on purpose, early: the sacrifice changes whose turn it is when the safe lines run out.</source>
        <translation>A veces la cuenta de cadenas largas no te favorece y ninguna línea segura lo arregla: traces la línea segura que traces, el mejor juego te deja abrir la primera cadena larga. Entonces regala a propósito una o dos cajas, pronto: el sacrificio cambia a quién le toca cuando se acaban las líneas seguras.</translation>
    </message>
    <message>
        <source>A sacrifice of one or two boxes is cheap beside a long chain handed over later. A well placed sacrifice can also cut a long chain in two or stop one from forming.</source>
        <translation>Un sacrificio de una o dos cajas es barato comparado con una cadena larga entregada más tarde. Un sacrificio bien colocado también puede partir una cadena larga en dos o impedir que se forme.</translation>
    </message>
    <message>
        <source>From a real game: six safe lines are left and every one of them loses; giving two boxes wins.</source>
        <translation>De una partida real: quedan seis líneas seguras y todas pierden; regalar dos cajas gana.</translation>
    </message>
    <message>
        <source>Every safe line loses here. Find the sacrifice that wins.</source>
        <translation>Aquí todas las líneas seguras pierden. Encuentra el sacrificio que gana.</translation>
    </message>
    <message>
        <source>Five safe lines are left, and each of them loses. Find a line that wins.</source>
        <translation>Quedan cinco líneas seguras, y todas pierden. Encuentra una línea que gane.</translation>
    </message>
    <message>
        <source>Two safe lines are left, and both lose. Give a little now to win later.</source>
        <translation>Quedan dos líneas seguras, y las dos pierden. Regala un poco ahora para ganar después.</translation>
    </message>
    <message>
        <source>7. Chains and loops in the endgame</source>
        <translation>7. Cadenas y bucles en el final</translation>
    </message>
    <message>
        <source>Loops cost more to keep control of: declining a loop gives away four boxes, not two. With several loops and short chains left, keeping control may cost more than it wins.</source>
        <translation>Conservar el control de un bucle cuesta más: rechazar un bucle regala cuatro cajas, no dos. Si quedan varios bucles y cadenas cortas, conservar el control puede costar más de lo que gana.</translation>
    </message>
    <message>
        <source>When you must give, compare what each string costs you: your opponent keeps control of a loop only by giving back four, of a chain by giving back two, so a loop often goes first; but a short chain can cost less than a big loop.</source>
        <translation>Cuando tengas que entregar, compara lo que te cuesta cada serie: tu rival solo conserva el control de un bucle devolviendo cuatro, y de una cadena devolviendo dos, así que un bucle suele ir primero; pero una cadena corta puede costar menos que un bucle grande.</translation>
    </message>
    <message>
        <source>When boxes are offered to you, decline only when control of what is left is worth more than the two (or four) you give; otherwise take everything. The exact judge counts it all for you; try to see why its best line is best.</source>
        <translation>Cuando te ofrezcan cajas, rechaza solo si el control de lo que queda vale más que las dos (o cuatro) que entregas; si no, tómalo todo. El juez exacto lo cuenta todo por ti; intenta ver por qué su mejor línea es la mejor.</translation>
    </message>
    <message>
        <source>From a real game: no safe line is left; a loop of four, a chain of nine and a chain of three remain.</source>
        <translation>De una partida real: no queda ninguna línea segura; quedan un bucle de cuatro, una cadena de nueve y una cadena de tres.</translation>
    </message>
    <message>
        <source>A loop of four and a chain of twelve, and you must give. Which do you open?</source>
        <translation>Un bucle de cuatro y una cadena de doce, y tienes que entregar. ¿Cuál abres?</translation>
    </message>
    <message>
        <source>Your opponent opened the loop of four; chains of nine and three are left. Keep control, or take the four?</source>
        <translation>Tu rival abrió el bucle de cuatro; quedan cadenas de nueve y de tres. ¿Conservar el control o tomar las cuatro?</translation>
    </message>
    <message>
        <source>Your opponent opened the loop of four; chains of eight, three and one are left. Keep control, or take the four?</source>
        <translation>Tu rival abrió el bucle de cuatro; quedan cadenas de ocho, tres y una. ¿Conservar el control o tomar las cuatro?</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>%1&apos;s Turn, against %2</source>
        <translation>Turno de %1, contra %2</translation>
    </message>
</context>
<context>
    <name>Lifecycle</name>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>%1 is the winner!</source>
        <translation>¡Gana %1!</translation>
    </message>
    <message>
        <source>Game Aborted</source>
        <translation>Partida interrumpida</translation>
    </message>
    <message>
        <source>Only the host can start a network game.</source>
        <translation>Solo el anfitrión puede empezar una partida en red.</translation>
    </message>
    <message>
        <source>No opponent is connected.</source>
        <translation>No hay ningún rival conectado.</translation>
    </message>
</context>
<context>
    <name>LobbyAddress</name>
    <message>
        <source>a lobby&apos;s address has no &quot;/&quot; (that names a person in the room)</source>
        <translation>la dirección de una sala nunca lleva «/» (eso indica a una persona de la sala)</translation>
    </message>
    <message>
        <source>a lobby&apos;s address is room@service, for example lobby@rooms.example.org</source>
        <translation>la dirección de una sala es sala@servicio, por ejemplo lobby@rooms.example.org</translation>
    </message>
    <message>
        <source>the room&apos;s name is too long</source>
        <translation>el nombre de la sala es demasiado largo</translation>
    </message>
    <message>
        <source>the address holds bytes that are no text</source>
        <translation>la dirección contiene bytes que no son texto</translation>
    </message>
    <message>
        <source>the room&apos;s name holds a character an address cannot have</source>
        <translation>el nombre de la sala contiene un carácter que una dirección no puede llevar</translation>
    </message>
    <message>
        <source>the part after &quot;@&quot; is not a server&apos;s name</source>
        <translation>la parte tras «@» no es el nombre de un servidor</translation>
    </message>
    <message>
        <source>no lobby was given</source>
        <translation>no se indicó ninguna sala</translation>
    </message>
    <message>
        <source>the address is too long</source>
        <translation>la dirección es demasiado larga</translation>
    </message>
    <message>
        <source>only xmpp: links name a lobby</source>
        <translation>solo los enlaces xmpp: indican una sala</translation>
    </message>
    <message>
        <source>the link names an account but no room</source>
        <translation>el enlace indica una cuenta pero ninguna sala</translation>
    </message>
    <message>
        <source>the link is not one to join a group chat (it has no &quot;?join&quot;)</source>
        <translation>el enlace no es para unirse a un chat de grupo (no lleva «?join»)</translation>
    </message>
    <message>
        <source>the link&apos;s &quot;?join&quot; part is malformed</source>
        <translation>la parte «?join» del enlace está mal formada</translation>
    </message>
    <message>
        <source>the link holds a character that must be escaped</source>
        <translation>el enlace contiene un carácter que debe escaparse</translation>
    </message>
    <message>
        <source>the link holds a broken %-escape</source>
        <translation>el enlace contiene un escape % incorrecto</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>%1&apos;s Turn</source>
        <translation>Turno de %1</translation>
    </message>
    <message>
        <source>That move is already taken.</source>
        <translation>Esa línea ya está trazada.</translation>
    </message>
    <message>
        <source>Illegal Move</source>
        <translation>Jugada no válida</translation>
    </message>
</context>
<context>
    <name>NetConnection</name>
    <message>
        <source>the connection was refused</source>
        <translation>se rechazó la conexión</translation>
    </message>
    <message>
        <source>the host was not found</source>
        <translation>no se encontró el host</translation>
    </message>
    <message>
        <source>the network is unreachable</source>
        <translation>la red no está accesible</translation>
    </message>
    <message>
        <source>there was no answer</source>
        <translation>no hubo respuesta</translation>
    </message>
    <message>
        <source>the port is in use</source>
        <translation>el puerto está en uso</translation>
    </message>
    <message>
        <source>the host did not answer</source>
        <translation>el host no respondió</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>blocked</source>
        <translation>bloqueado</translation>
    </message>
    <message>
        <source>in a game</source>
        <translation>en partida</translation>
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
        <translation>No hay llavero activo: la contraseña se pide cada vez</translation>
    </message>
    <message>
        <source>The address must be name@server.</source>
        <translation>La dirección debe tener la forma nombre@servidor.</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Creating the account...</source>
        <translation>Creando la cuenta...</translation>
    </message>
    <message>
        <source>Finish the network game first.</source>
        <translation>Termina primero la partida en red.</translation>
    </message>
    <message>
        <source>Waiting for %1 to answer...</source>
        <translation>Esperando la respuesta de %1...</translation>
    </message>
    <message>
        <source>Choose a player or type an address to block.</source>
        <translation>Elige un jugador o escribe una dirección para bloquear.</translation>
    </message>
    <message>
        <source>%1 is blocked: their invitations and chat are ignored.</source>
        <translation>%1 está bloqueado: se ignoran sus invitaciones y mensajes.</translation>
    </message>
    <message>
        <source>The account was created.</source>
        <translation>Se creó la cuenta.</translation>
    </message>
    <message>
        <source>Could not create the account: %1.</source>
        <translation>No se pudo crear la cuenta: %1.</translation>
    </message>
    <message>
        <source>Signed out.</source>
        <translation>Sesión cerrada.</translation>
    </message>
    <message>
        <source>The invitation was cancelled.</source>
        <translation>Se canceló la invitación.</translation>
    </message>
    <message>
        <source>Declined: finish the network game first.</source>
        <translation>Rechazada: termina primero la partida en red.</translation>
    </message>
    <message>
        <source>The invitation was declined.</source>
        <translation>Se rechazó la invitación.</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Sesión iniciada como %1</translation>
    </message>
    <message>
        <source>In the lobby %1.</source>
        <translation>En la sala %1.</translation>
    </message>
    <message>
        <source>Could not sign in: %1.</source>
        <translation>No se pudo iniciar sesión: %1.</translation>
    </message>
    <message>
        <source>The connection to the server was lost: %1.</source>
        <translation>Se perdió la conexión con el servidor: %1.</translation>
    </message>
    <message>
        <source>Playing with %1.</source>
        <translation>Jugando con %1.</translation>
    </message>
    <message>
        <source>%1 invites you to a game on %2 x %2 dots</source>
        <translation>%1 te invita a una partida en %2 x %2 puntos</translation>
    </message>
    <message>
        <source>That lobby cannot be entered: %1.</source>
        <translation>No se puede entrar en esa sala: %1.</translation>
    </message>
    <message>
        <source>Type the account&apos;s password.</source>
        <translation>Escribe la contraseña de la cuenta.</translation>
    </message>
    <message>
        <source>Choose a password for the new account.</source>
        <translation>Elige una contraseña para la cuenta nueva.</translation>
    </message>
    <message>
        <source>Asking %1 for its form for new accounts...</source>
        <translation>Pidiendo a %1 su formulario para cuentas nuevas...</translation>
    </message>
    <message>
        <source>Could not create the account: the server&apos;s form for new accounts cannot be filled in here (make the account on the server&apos;s web page or with another program).</source>
        <translation>No se pudo crear la cuenta: el formulario del servidor para cuentas nuevas no se puede rellenar aquí (crea la cuenta en la página web del servidor o con otro programa).</translation>
    </message>
    <message>
        <source>The server says this account exists already: sign in instead.</source>
        <translation>El servidor dice que esta cuenta ya existe: inicia sesión en su lugar.</translation>
    </message>
    <message>
        <source>Fill in the server&apos;s form (* marks what it needs) and press Create Account.</source>
        <translation>Rellena el formulario del servidor (* marca lo que necesita) y pulsa Crear cuenta.</translation>
    </message>
    <message>
        <source>Fill in &quot;%1&quot; first.</source>
        <translation>Rellena primero «%1».</translation>
    </message>
    <message>
        <source>found on the server: %1@its group chat</source>
        <translation>se busca en el servidor: %1@su chat de grupo</translation>
    </message>
    <message>
        <source>The lobby %1 is entered after signing in.</source>
        <translation>Se entrará en la sala %1 tras iniciar sesión.</translation>
    </message>
    <message>
        <source>Extra Trusted Certificates</source>
        <translation>Certificados de confianza adicionales</translation>
    </message>
    <message>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Certificados (*.pem *.crt *.cer);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>No account was made.</source>
        <translation>No se creó ninguna cuenta.</translation>
    </message>
    <message>
        <source>Finding the lobby...</source>
        <translation>Buscando la sala...</translation>
    </message>
    <message>
        <source>Entering the lobby %1...</source>
        <translation>Entrando en la sala %1...</translation>
    </message>
    <message>
        <source>Signed in, but not in a lobby: %1. A player can still be invited by address.</source>
        <translation>Sesión iniciada, pero sin sala: %1. Aún puedes invitar a un jugador por su dirección.</translation>
    </message>
</context>
<context>
    <name>OnlineChannel</name>
    <message>
        <source>You are not signed in.</source>
        <translation>No has iniciado sesión.</translation>
    </message>
    <message>
        <source>Finish the current invitation or game first.</source>
        <translation>Termina primero la invitación o la partida en curso.</translation>
    </message>
    <message>
        <source>The address must be name@server.</source>
        <translation>La dirección debe tener la forma nombre@servidor.</translation>
    </message>
    <message>
        <source>The board must be 6, 8, 10 or 12 dots a side.</source>
        <translation>El tablero debe tener 6, 8, 10 o 12 puntos de lado.</translation>
    </message>
    <message>
        <source>%1 declined the invitation.</source>
        <translation>%1 rechazó la invitación.</translation>
    </message>
    <message>
        <source>%1 cancelled the invitation.</source>
        <translation>%1 canceló la invitación.</translation>
    </message>
    <message>
        <source>%1 left the game.</source>
        <translation>%1 abandonó la partida.</translation>
    </message>
    <message>
        <source>%1 sent too much; the game ended.</source>
        <translation>%1 envió demasiado; la partida terminó.</translation>
    </message>
    <message>
        <source>%1 went offline.</source>
        <translation>%1 se desconectó.</translation>
    </message>
    <message>
        <source>The connection to the server was lost: %1.</source>
        <translation>Se perdió la conexión con el servidor: %1.</translation>
    </message>
    <message>
        <source>%1 did not answer within 60 seconds.</source>
        <translation>%1 no respondió en 60 segundos.</translation>
    </message>
    <message>
        <source>The invitation from %1 timed out.</source>
        <translation>La invitación de %1 caducó.</translation>
    </message>
    <message>
        <source>%1 did not answer.</source>
        <translation>%1 no ha respondido.</translation>
    </message>
</context>
<context>
    <name>OnlineLobby</name>
    <message>
        <source>the server did not say where its group chat is</source>
        <translation>el servidor no dijo dónde está su chat de grupo</translation>
    </message>
    <message>
        <source>the lobby %1 did not answer</source>
        <translation>la sala %1 no respondió</translation>
    </message>
    <message>
        <source>not signed in</source>
        <translation>sin sesión iniciada</translation>
    </message>
    <message>
        <source>the server %1 offers no group chat, so it has no lobby (choose another lobby under Advanced, or ask the server&apos;s keeper to add a group-chat service)</source>
        <translation>el servidor %1 no ofrece chat de grupo, así que no tiene sala (elige otra sala en Avanzado o pide a quien lleva el servidor que añada un servicio de chat de grupo)</translation>
    </message>
    <message>
        <source>%1 (the server says: &quot;%2&quot;)</source>
        <translation>%1 (el servidor dice: «%2»)</translation>
    </message>
    <message>
        <source>%1 would not let us in: %2</source>
        <translation>%1 no nos dejó entrar: %2</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Your IP address is %1</source>
        <translation>Tu dirección IP es %1</translation>
    </message>
    <message>
        <source>You are not currently online.</source>
        <translation>No estás conectado en este momento.</translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>The ratings file %1 could not be read, so it was set aside as %2. Ratings start afresh; the Hall of Records is not affected.</source>
        <translation>No se pudo leer el archivo de valoraciones %1, así que se apartó como %2. Las valoraciones empiezan de cero; el cuadro de honor no se ve afectado.</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Valoraciones</translation>
    </message>
    <message>
        <source>The ratings file %1 could not be read or set aside. Ratings are not kept until it is moved away; the Hall of Records is not affected.</source>
        <translation>No se pudo leer ni apartar el archivo de valoraciones %1. No se guardan valoraciones hasta que se retire; el cuadro de honor no se ve afectado.</translation>
    </message>
    <message>
        <source>%1&apos;s rating against the computer&apos;s levels (Standard is 1000); Game &gt; Computer &gt; Ratings lists every player&apos;s</source>
        <translation>Valoración de %1 frente a los niveles del ordenador (Estándar vale 1000); Juego &gt; Ordenador &gt; Valoraciones muestra las de todos</translation>
    </message>
    <message>
        <source>Rating %1 (%2), provisional</source>
        <translation>Valoración %1 (%2), provisional</translation>
    </message>
    <message>
        <source>Rating %1 (%2)</source>
        <translation>Valoración %1 (%2)</translation>
    </message>
    <message>
        <source>Rating %1, provisional</source>
        <translation>Valoración %1, provisional</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Valoración %1</translation>
    </message>
    <message>
        <source>Your rating could not be saved in %1.</source>
        <translation>No se pudo guardar tu valoración en %1.</translation>
    </message>
</context>
<context>
    <name>RegisterField</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Given name</source>
        <translation>Nombre de pila</translation>
    </message>
    <message>
        <source>Family name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>RegisterRefusal</name>
    <message>
        <source>that name is taken</source>
        <translation>ese nombre ya está ocupado</translation>
    </message>
    <message>
        <source>the server did not accept what was filled in</source>
        <translation>el servidor no aceptó lo que se rellenó</translation>
    </message>
    <message>
        <source>the server asks to wait before another account is made</source>
        <translation>el servidor pide esperar antes de crear otra cuenta</translation>
    </message>
    <message>
        <source>the server does not allow new accounts here</source>
        <translation>el servidor no permite cuentas nuevas aquí</translation>
    </message>
    <message>
        <source>the server does not allow new accounts from here</source>
        <translation>el servidor no permite cuentas nuevas desde aquí</translation>
    </message>
    <message>
        <source>the server failed to make the account; try again later</source>
        <translation>el servidor no pudo crear la cuenta; inténtalo más tarde</translation>
    </message>
    <message>
        <source>the server refused to make the account</source>
        <translation>el servidor se negó a crear la cuenta</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>The game file cannot be opened:
%1
%2</source>
        <translation>No se puede abrir el archivo de partida:
%1
%2</translation>
    </message>
    <message>
        <source>The game could not be saved as:
%1</source>
        <translation>No se pudo guardar la partida como:
%1</translation>
    </message>
</context>
<context>
    <name>RoomRefusal</name>
    <message>
        <source>the room does not exist and this server lets no player make it</source>
        <translation>la sala no existe y este servidor no deja a ningún jugador crearla</translation>
    </message>
    <message>
        <source>this server lets no player make the room</source>
        <translation>este servidor no deja a ningún jugador crear la sala</translation>
    </message>
    <message>
        <source>the room is for its members only</source>
        <translation>la sala es solo para sus miembros</translation>
    </message>
    <message>
        <source>the room has banned this account</source>
        <translation>la sala ha vetado esta cuenta</translation>
    </message>
    <message>
        <source>the room asks for a password</source>
        <translation>la sala pide una contraseña</translation>
    </message>
    <message>
        <source>the room is full</source>
        <translation>la sala está llena</translation>
    </message>
    <message>
        <source>someone in the room already uses this name</source>
        <translation>alguien de la sala ya usa este nombre</translation>
    </message>
    <message>
        <source>the room&apos;s server cannot be reached</source>
        <translation>no se puede contactar con el servidor de la sala</translation>
    </message>
    <message>
        <source>the room&apos;s address is not valid</source>
        <translation>la dirección de la sala no es válida</translation>
    </message>
    <message>
        <source>the room refused us</source>
        <translation>la sala nos rechazó</translation>
    </message>
</context>
<context>
    <name>RouterPort</name>
    <message>
        <source>Join my Tessary game: address %1, port %2</source>
        <translation>Únete a mi partida de Tessary: dirección %1, puerto %2</translation>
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
            <numerusform>%n caja</numerusform>
            <numerusform>%n cajas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmppClient</name>
    <message>
        <source>the account signed in somewhere else</source>
        <translation>la cuenta inició sesión en otro lugar</translation>
    </message>
    <message>
        <source>the server refused the address or the password</source>
        <translation>el servidor rechazó la dirección o la contraseña</translation>
    </message>
    <message>
        <source>the server does not serve this address</source>
        <translation>el servidor no atiende esta dirección</translation>
    </message>
    <message>
        <source>the server is shutting down</source>
        <translation>el servidor se está apagando</translation>
    </message>
    <message>
        <source>the server refused us for its policy</source>
        <translation>el servidor nos rechazó por sus normas</translation>
    </message>
    <message>
        <source>the server ended the connection (%1)</source>
        <translation>el servidor cerró la conexión (%1)</translation>
    </message>
    <message>
        <source>the server ended the connection</source>
        <translation>el servidor cerró la conexión</translation>
    </message>
    <message>
        <source>it is for another server name</source>
        <translation>es para otro nombre de servidor</translation>
    </message>
    <message>
        <source>it is not signed by an authority this computer trusts</source>
        <translation>no lo firma ninguna autoridad en la que confíe este ordenador</translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation>ha caducado</translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation>aún no es válido</translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation>ha sido revocado</translation>
    </message>
    <message>
        <source>it could not be verified (%1)</source>
        <translation>no se pudo verificar (%1)</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>el servidor cerró la conexión</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused: %1</source>
        <translation>se rechazó el certificado del servidor: %1</translation>
    </message>
    <message>
        <source>the secure connection failed (%1)</source>
        <translation>falló la conexión segura (%1)</translation>
    </message>
    <message>
        <source>the server refused the sign-in (wrong address or password, or no secure sign-in offered)</source>
        <translation>el servidor rechazó el inicio de sesión (dirección o contraseña incorrectas, o no ofrece un inicio de sesión seguro)</translation>
    </message>
    <message>
        <source>the server offers no encryption</source>
        <translation>el servidor no ofrece cifrado</translation>
    </message>
    <message>
        <source>the secure connection failed</source>
        <translation>falló la conexión segura</translation>
    </message>
    <message>
        <source>it could not be verified</source>
        <translation>no se pudo verificar</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>no se pudo contactar con el servidor</translation>
    </message>
    <message>
        <source>the address must be name@server</source>
        <translation>la dirección debe tener la forma nombre@servidor</translation>
    </message>
    <message>
        <source>the server stopped answering</source>
        <translation>el servidor dejó de responder</translation>
    </message>
    <message>
        <source>the server says: &quot;%1&quot;</source>
        <translation>el servidor dice: «%1»</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tessary</source>
        <translation>Acerca de Tessary</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>We fell in love with this game on squared paper at school: noughts and crosses without the draws. Read the source and change it!</source>
        <translation>Nos enamoramos de este juego en papel cuadriculado, en el colegio: un tres en raya sin empates. ¡Lee el código fuente y cámbialo!</translation>
    </message>
    <message>
        <source>Tessary is free software by the Tessary developers. Share it, study it, improve it.</source>
        <translation>Software libre de los autores de Tessary. Compártelo, estúdialo, mejóralo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Información del &amp;sistema...</translation>
    </message>
    <message>
        <source>Dedicated to the following people:</source>
        <translation>Dedicado a:</translation>
    </message>
    <message>
        <source>Everyone who ever drew dots on squared paper in the back of a classroom,</source>
        <translation>todos los que alguna vez dibujaron puntos en papel cuadriculado al fondo de la clase,</translation>
    </message>
    <message>
        <source>the teachers who pretended not to see,</source>
        <translation>los profesores que fingían no ver nada,</translation>
    </message>
    <message>
        <source>the friends who always spotted the long chain before we did,</source>
        <translation>los amigos que siempre veían la cadena larga antes que nosotros,</translation>
    </message>
    <message>
        <source>our families, who lost graciously and won without mercy,</source>
        <translation>nuestras familias, que perdían con elegancia y ganaban sin piedad,</translation>
    </message>
    <message>
        <source>and you, for reading all the way down here.</source>
        <translation>y a ti, por leer hasta aquí.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>Dedication</source>
        <translation>Dedicatoria</translation>
    </message>
</context>
<context>
    <name>frmInput</name>
    <message>
        <source>Enter a Name for Player %1</source>
        <translation>Introduce el nombre del jugador %1</translation>
    </message>
    <message>
        <source>Player %1&apos;s Name:</source>
        <translation>Nombre del jugador %1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmLearn</name>
    <message>
        <source>red</source>
        <comment>you play red</comment>
        <translation>rojo</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>you play blue</comment>
        <translation>azul</translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation>Aprender a jugar</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>My Mistakes</source>
        <translation>Mis errores</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Any theme</source>
        <translation>Cualquier tema</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Otra vez</translation>
    </message>
    <message>
        <source>&amp;Show Me</source>
        <translation>&amp;Muéstramelo</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Puzzles&lt;/h2&gt;&lt;p&gt;Positions cut from real games, where the line that looks natural loses at least two boxes. Find a best line for the player to move: every line that keeps the best result counts.&lt;/p&gt;&lt;p&gt;Puzzles come near your puzzle rating, which rises when you solve one at the first try and falls when you do not. Choose a theme to practise one idea.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Problemas&lt;/h2&gt;&lt;p&gt;Posiciones sacadas de partidas reales, donde la línea que parece natural pierde al menos dos cajas. Encuentra una de las mejores líneas para el jugador al que le toca: cuenta cualquier línea que conserve el mejor resultado.&lt;/p&gt;&lt;p&gt;Los problemas se eligen cerca de tu valoración de problemas, que sube cuando resuelves uno al primer intento y baja cuando no. Elige un tema para practicar una idea.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Then try the %n exercise(s) on the board: draw a line with the mouse.&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;Después prueba el ejercicio en el tablero: traza una línea con el ratón.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;Después prueba los %n ejercicios en el tablero: traza una línea con el ratón.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>Exercise %1 of %2 (you play %3): %4</source>
        <translation>Ejercicio %1 de %2 (juegas con %3): %4</translation>
    </message>
    <message>
        <source>Every puzzle of this theme is solved. Choose another theme.</source>
        <translation>Todos los problemas de este tema están resueltos. Elige otro tema.</translation>
    </message>
    <message>
        <source>Puzzle %1, %2, rating %3 (you play %4): find the best line.</source>
        <translation>Problema %1, %2, valoración %3 (juegas con %4): encuentra la mejor línea.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;My Mistakes&lt;/h2&gt;&lt;p&gt;No position is saved yet. In the review window (Game &amp;gt; Review Game), step to a move marked as a mistake and choose &lt;b&gt;Practise This Position&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Mis errores&lt;/h2&gt;&lt;p&gt;Aún no hay ninguna posición guardada. En la ventana de revisión (Juego &amp;gt; Revisar partida), ve a una jugada marcada como error y elige &lt;b&gt;Practicar esta posición&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>From your game %1 (you play %2): find a better line.</source>
        <translation>De tu partida %1 (juegas con %2): encuentra una línea mejor.</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Te toca.</translation>
    </message>
    <message>
        <source>Try another line, or Show Me.</source>
        <translation>Prueba otra línea, o «Muéstramelo».</translation>
    </message>
    <message>
        <source>The computer answered with its best line.</source>
        <translation>El ordenador respondió con su mejor línea.</translation>
    </message>
    <message>
        <source>Your move again.</source>
        <translation>Te vuelve a tocar.</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>¡Resuelto!</translation>
    </message>
    <message>
        <source>Done, though not at the first try.</source>
        <translation>Hecho, aunque no al primer intento.</translation>
    </message>
    <message>
        <source>A best line, move by move:</source>
        <translation>Una de las mejores líneas, jugada a jugada:</translation>
    </message>
    <message>
        <source>Try Again to play it yourself.</source>
        <translation>Pulsa «Otra vez» para jugarla tú.</translation>
    </message>
    <message>
        <source>Draw %1.</source>
        <translation>Traza %1.</translation>
    </message>
    <message>
        <source>Puzzle rating %1 · streak %2 · solved %3 · failed %4 of %5</source>
        <translation>Valoración de problemas %1 · racha %2 · resueltos %3 · fallados %4 de %5</translation>
    </message>
    <message>
        <source>The progress file could not be written.</source>
        <translation>No se pudo escribir el archivo de progreso.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Tessary games (*%1);;All files (*)</source>
        <translation>Partidas de Tessary (*%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrumpir</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>Copy &amp;Invitation</source>
        <translation>Copiar in&amp;vitación</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Des&amp;hacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Re&amp;view Game</source>
        <translation>Revisar par&amp;tida</translation>
    </message>
    <message>
        <source>&amp;Save Game As...</source>
        <translation>&amp;Guardar partida como...</translation>
    </message>
    <message>
        <source>O&amp;pen Game...</source>
        <translation>&amp;Abrir partida...</translation>
    </message>
    <message>
        <source>&amp;Keep Finished Games</source>
        <translation>&amp;Conservar partidas terminadas</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Play On&amp;line...</source>
        <translation>Jugar en &amp;línea...</translation>
    </message>
    <message>
        <source>&amp;Computer</source>
        <translation>Ord&amp;enador</translation>
    </message>
    <message>
        <source>Match M&amp;y Strength</source>
        <translation>Ajustar a mi &amp;nivel</translation>
    </message>
    <message>
        <source>&amp;Ratings...</source>
        <translation>&amp;Valoraciones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Buscar en la ayuda...</translation>
    </message>
    <message>
        <source>&amp;Learn to Play...</source>
        <translation>&amp;Aprender a jugar...</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>Acerca &amp;de Tessary</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation>Opciones del juego</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>First player&apos;s name</source>
        <translation>Nombre del primer jugador</translation>
    </message>
    <message>
        <source>Second player&apos;s name</source>
        <translation>Nombre del segundo jugador</translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation>Puntos del primer jugador</translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation>Puntos del segundo jugador</translation>
    </message>
    <message>
        <source>Hall of Records</source>
        <translation>Cuadro de honor</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Tu valoración</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Guardar partida como</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Idio&amp;ma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
    <message>
        <source>Accessibili&amp;ty</source>
        <translation>Accesi&amp;bilidad</translation>
    </message>
    <message>
        <source>&amp;Initials in Taken Boxes</source>
        <translation>&amp;Iniciales en las cajas tomadas</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
</context>
<context>
    <name>frmOnline</name>
    <message>
        <source>Play Online</source>
        <translation>Jugar en línea</translation>
    </message>
    <message>
        <source>name@server</source>
        <translation>nombre@servidor</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Remember the password in the keyring</source>
        <translation>&amp;Recordar la contraseña en el llavero</translation>
    </message>
    <message>
        <source>the address&apos;s server</source>
        <translation>el servidor de la dirección</translation>
    </message>
    <message>
        <source>Connect &amp;to:</source>
        <translation>Co&amp;nectar a:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Extra trusted &amp;certificates:</source>
        <translation>Certificados de con&amp;fianza adicionales:</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Iniciar sesión</translation>
    </message>
    <message>
        <source>Create Acc&amp;ount</source>
        <translation>Crear cuen&amp;ta</translation>
    </message>
    <message>
        <source>Sign O&amp;ut</source>
        <translation>Cerrar se&amp;sión</translation>
    </message>
    <message>
        <source>Sa&amp;y</source>
        <translation>&amp;Decir</translation>
    </message>
    <message>
        <source>name@server, or choose a player</source>
        <translation>nombre@servidor, o elige un jugador</translation>
    </message>
    <message>
        <source>&amp;Invite</source>
        <translation>&amp;Invitar</translation>
    </message>
    <message>
        <source>&amp;Cancel Invitation</source>
        <translation>&amp;Cancelar invitación</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Rechazar</translation>
    </message>
    <message>
        <source>Ad&amp;vanced</source>
        <translation>&amp;Avanzado</translation>
    </message>
    <message>
        <source>found on the server</source>
        <translation>se busca en el servidor</translation>
    </message>
    <message>
        <source>Another lobby: a room&apos;s address (room@service) or an xmpp: link to it</source>
        <translation>Otra sala: la dirección de una sala (sala@servicio) o un enlace xmpp: a ella</translation>
    </message>
    <message>
        <source>&amp;Lobby:</source>
        <translation>&amp;Sala:</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation>Crear una cuenta</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Game Grid Size</source>
        <translation>Tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>Two Player Methods:</source>
        <translation>Modos de juego:</translation>
    </message>
    <message>
        <source>Internet Options</source>
        <translation>Opciones de Internet</translation>
    </message>
    <message>
        <source>Host a Game</source>
        <translation>Crear una partida</translation>
    </message>
    <message>
        <source>Join a Game</source>
        <translation>Unirse a una partida</translation>
    </message>
    <message>
        <source>Your IP Address: 000.000.000.000</source>
        <translation>Tu dirección IP: 000.000.000.000</translation>
    </message>
    <message>
        <source>Remote IP Address:</source>
        <translation>Dirección IP remota:</translation>
    </message>
    <message>
        <source>Enter a TCP/IP Port:</source>
        <translation>Introduce un puerto TCP/IP:</translation>
    </message>
    <message>
        <source>Open the port on my &amp;router</source>
        <translation>Abrir el puerto en mi &amp;router</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Share Mouse on this PC</source>
        <translation>Compartir ratón en este PC</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>vs Computer</source>
        <translation>Contra el ordenador</translation>
    </message>
</context>
<context>
    <name>frmRatings</name>
    <message>
        <source>Players&apos; ratings</source>
        <translation>Valoraciones de los jugadores</translation>
    </message>
    <message>
        <source>The computer&apos;s levels</source>
        <translation>Los niveles del ordenador</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Valoraciones</translation>
    </message>
    <message>
        <source>Each player&apos;s rating from their games against the computer. A name is provisional until it has played %1 games.</source>
        <translation>La valoración de cada jugador según sus partidas contra el ordenador. Un nombre es provisional hasta que haya jugado %1 partidas.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>The computer&apos;s levels on the same scale:</source>
        <translation>Los niveles del ordenador en la misma escala:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Plays as</source>
        <translation>Juega como</translation>
    </message>
    <message>
        <source>provisional</source>
        <translation>provisional</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Guardado en %1</translation>
    </message>
</context>
<context>
    <name>frmReview</name>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Jugada</translation>
    </message>
    <message>
        <source>First position (Home)</source>
        <translation>Posición inicial (Inicio)</translation>
    </message>
    <message>
        <source>Previous move (Left)</source>
        <translation>Jugada anterior (Izquierda)</translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation>Jugada siguiente (Derecha)</translation>
    </message>
    <message>
        <source>Last move (End)</source>
        <translation>Última jugada (Fin)</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Player 1&apos;s final margin with best play from each move (filled: exact; hollow: estimate; ringed: a mistake, dashed where estimated)</source>
        <translation>Margen final del jugador 1 con el mejor juego desde cada jugada (lleno: exacto; hueco: estimado; con anillo: un error, discontinuo si es estimado)</translation>
    </message>
    <message>
        <source>Play on</source>
        <translation>Seguir jugando</translation>
    </message>
    <message>
        <source>Two players sharing the mouse</source>
        <translation>Dos jugadores con un ratón</translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation>Contra el ordenador</translation>
    </message>
    <message>
        <source>&amp;Play On From Here</source>
        <translation>Seguir &amp;jugando desde aquí</translation>
    </message>
    <message>
        <source>Review: %1 vs %2</source>
        <translation>Revisión: %1 contra %2</translation>
    </message>
    <message numerus="yes">
        <source>Start (%n lines given)</source>
        <translation>
            <numerusform>Inicio (%n línea dada)</numerusform>
            <numerusform>Inicio (%n líneas dadas)</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2: %3, takes %n box(es)</source>
        <translation>
            <numerusform>%1. %2: %3, toma %n caja</numerusform>
            <numerusform>%1. %2: %3, toma %n cajas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>%1 (given)</source>
        <comment>a move given at the start</comment>
        <translation>%1 (dada)</translation>
    </message>
    <message>
        <source>%1  — mistake, %2</source>
        <comment>a move, and what it lost</comment>
        <translation>%1  — error, %2</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>Jugada %1 de %2</translation>
    </message>
    <message>
        <source>the game is over</source>
        <translation>la partida ha terminado</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>le toca a %1</translation>
    </message>
    <message>
        <source>thinking…</source>
        <translation>pensando…</translation>
    </message>
    <message>
        <source>exact values</source>
        <translation>valores exactos</translation>
    </message>
    <message>
        <source>estimates (≈)</source>
        <translation>estimaciones (≈)</translation>
    </message>
    <message>
        <source>Too early in the game to judge exactly at once</source>
        <translation>Demasiado pronto en la partida para juzgar con exactitud al momento</translation>
    </message>
    <message>
        <source>Against the computer (Match My Strength)</source>
        <translation>Contra el ordenador (ajustado a mi nivel)</translation>
    </message>
    <message>
        <source>Against the computer (%1)</source>
        <translation>Contra el ordenador (%1)</translation>
    </message>
    <message>
        <source>P&amp;ractise This Position</source>
        <translation>P&amp;racticar esta posición</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Dots and boxes for one computer or two.</source>
        <translation>Puntos y cajas para uno o dos ordenadores.</translation>
    </message>
    <message>
        <source>A game file to open in the review window.</source>
        <translation>Un archivo de partida para abrir en la ventana de revisión.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARCHIVO]</translation>
    </message>
</context>
<context>
    <name>tessary::HelpViewer</name>
    <message>
        <source>Tessary Help</source>
        <translation>Ayuda de Tessary</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Words to find</source>
        <translation>Palabras a buscar</translation>
    </message>
    <message>
        <source>&amp;Type the words to find:</source>
        <translation>&amp;Escribe las palabras a buscar:</translation>
    </message>
    <message>
        <source>Sections that hold &amp;them:</source>
        <translation>Secciones que las &amp;contienen:</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No es un archivo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;Tessary could not open its help file:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;The help file is installed with the game; installing Tessary again should bring it back.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;La ayuda no está disponible&lt;/h2&gt;&lt;p&gt;Tessary no pudo abrir su archivo de ayuda:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;El archivo de ayuda se instala con el juego; volver a instalar Tessary debería recuperarlo.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tessary::ReviewBoard</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>tessary::ReviewPlot</name>
    <message>
        <source>Plot of the game</source>
        <translation>Gráfica de la partida</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>jugada %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Artwork</name>
    <message>
        <source>Free software by the Tessary developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Could not host on port %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hosting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting on %1 to start a game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is ready to start a game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignored a new game from the host: its board size is not one of the four.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting on the host...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ideas</name>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rules and the extra move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handing over the fewest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declining the last two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The long-chain rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sacrifices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chains and loops</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Judge</name>
    <message>
        <source>That line is already drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right: this keeps the best result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the box on offer first: here that keeps the best result, and you move again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking here hands control away: decline the last four boxes, and your opponent must open the next string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline the last four boxes instead of taking them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking here hands control away: decline the last two boxes, and your opponent must open the next string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline the last two boxes instead of taking them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declining now gives away more than you must: take a box first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This gives away 1 box while a safe line was left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This gives away %1 boxes while a safe line was left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This hands over a long string while a sacrifice of 1 box does better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This hands over a long string while a sacrifice of %1 boxes does better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two boxes given from an end can be declined: give them by the line between them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This hands over more boxes than it must: giving only 1 box does better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This hands over more boxes than it must: giving only %1 boxes does better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every safe line does worse here than a sacrifice of 1 box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every safe line does worse here than a sacrifice of %1 boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With best play after this safe line, you are the first to open a long chain; after the best one, your opponent is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another safe line keeps a better result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another string first: the order of opening decides here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not the best: this costs 1 box with best play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not the best: this costs %1 boxes with best play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline the last four boxes: your opponent must then open the next string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline the last four boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline the last two boxes: your opponent must then open the next string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline the last two boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the box: it costs nothing and you move again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A safe line: it gives nothing away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A safe line that leaves your opponent to open the first long chain, with best play on both sides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Of the safe lines, this one keeps the best result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sacrifice: giving 1 box now does better than any safe line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sacrifice: giving %1 boxes now does better than any safe line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No safe line is left: this gives away the fewest boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not the smallest handout, but the best: the order of opening decides here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the box: you move again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the top side of the box in row 1, column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bottom side of the box in row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line between rows %1 and %2 in column %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the left side of the box in row %1, column 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right side of the box in row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line between columns %1 and %2 in row %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ladder</name>
    <message>
        <source>Beginner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays like Standard, but now and then it overlooks a box it could take, as a first-time player does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always takes a box it can and never draws a third side while another line is safe; when every line gives something away it draws any of them, even one that hands over a long chain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Like Standard, but when every line gives something away it gives a single box if it can. It cannot tell two boxes from a long chain, and it takes every box on offer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Careful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Like the Novice, and it gives two boxes rather than a long chain. It does not tell one long chain from another, and it takes every box on offer, so it never keeps control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tactician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Like Careful, and it keeps control: it declines the last two boxes of a chain while a long chain is still to come, and gives two boxes so that they cannot be declined. It takes all four of an opened loop, and it does not count chains, so it cannot fight for control before the safe lines run out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knows the whole theory (the long-chain rule, the value of every endgame of chains and loops, when control is worth keeping) but looks at only about 270 positions a move on 6 x 6, fewer on bigger boards: it sees the fight for control a line or two ahead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thinker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knows what the Strategist knows and looks half as far again: about 400 positions a move on 6 x 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knows what the Strategist knows and looks at about 800 positions a move on 6 x 6: it finds the simpler sacrifices that win control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searches the fight for control several lines ahead, about 6,000 positions a move on 6 x 6 (700 on 8 x 8): it misses only the deeper sacrifices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Challenger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searches like the Expert with a small part of its work: about 30,000 positions a move on 6 x 6, 5,000 on 8 x 8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s theory searched as deep as it can in about a third of a second: chains, loops, the fight for control and exact play of every endgame it can reach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a level&apos;s name and its rating</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Tessary follows the system&apos;s language from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessary speaks %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Learning</name>
    <message>
        <source>Your learning progress could not be read. The file was set aside as &quot;%1&quot;; progress starts afresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your learning progress could not be read (&quot;%1&quot;); progress starts afresh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 v %2, before move %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>1. The rules and the extra move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players take turns drawing one line between two neighbouring dots. Whoever draws the fourth side of a box takes it, and then must draw another line at once: taking a box never ends your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So a box with three sides drawn is a gift to the player to move. Taking it is almost always right (lesson 4 shows when it is not), but remember that after taking you must still move: the extra move is a duty as well as a prize.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game ends when every line is drawn; whoever holds more boxes wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top-left box has three sides: the player to move takes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A box is on offer. Take it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two boxes of the top row are on offer. Make two good moves in a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All nine boxes can be yours: one line takes two at once. Start taking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Safe lines and when they run out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line is safe when it gives no box a third side: your opponent then gets nothing from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early in the game most lines are safe. Each safe line drawn uses up at least one, and often more: once a box has two sides drawn, its other two sides are no longer safe. Sooner or later none is left: then whoever must move has to give boxes away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until then, play a safe line rather than one that hands boxes over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top-left box has two sides drawn: the two lines beside it would give it a third, so they are not safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight lines are safe here, but after any one of them only five or three are left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several lines are safe, but only one keeps the best result. Find it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every free line is safe, but some keep a better result than others. Draw the safe line that keeps the best result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some lines are no longer safe. Draw the safe line that keeps the best result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Handing over the fewest boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When no safe line is left, every line gives something away. The boxes fall into strings: chains, where each box leads to the next, and loops, chains that close on themselves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing a line inside a string offers the whole string: your opponent takes every box of it in a row. When you must give, the smallest string is usually the cheapest to give, but not always.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give two boxes by drawing the line between them, not at an end: your opponent then cannot decline them and must take both and open the next string for you. A loop costs its taker more to keep control of (four boxes, not two), so a small loop often goes before a chain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No safe line: a chain of two at the top left, a chain of seven around it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A loop of four and a chain of three: open the loop and you get 3 of the 7 boxes; open the smaller chain and you get only 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every line gives boxes away. Give the two, so that they cannot be declined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A single box in the corner and a chain of eight. Give away as little as you can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A loop of four and a chain of five. Choose the smaller handout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Declining the last two boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking every box of a chain means you must then open the next one. Often it is better to take all but the last two and then draw the line at the far end of the chain: your opponent takes those two and must open the next chain for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the double-dealing move. It costs two boxes, but it keeps control: you decide who opens each of the long chains that are left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A loop is declined the same way with its last four boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two boxes of the top chain are left; a chain of six waits below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep control: decline the last two boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your opponent opened a chain of three. Take one, then decline the last two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your opponent opened the loop of four; a chain of five is left. Keep control: decline all four.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. The long-chain rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chain of three or more boxes is long. The player who must move when only long chains are left loses them: whichever one they open, the other player keeps control by declining and takes the larger share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So count. On a board with an even number of dots in all (4 x 4, 6 x 6), the first player wants an even number of long chains and the second player an odd number; on a board with an odd number of dots (3 x 3, 5 x 5) the first player wants an odd number and the second an even one. Loops do not count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each double-cross (a line that takes two boxes at once, as after a decline) changes whose count it is, as if the count had one chain more. While safe lines are left, play the one that leaves the number of long chains in your favour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe lines are left. Pick the one that makes the chain count yours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count the long chains, then play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which safe line wins the count?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Sacrificing boxes early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sometimes the count of long chains is wrong for you and no safe line can fix it: whichever safe line you draw, best play leaves you to open the first long chain. Then give a box or two away on purpose, early: the sacrifice changes whose turn it is when the safe lines run out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sacrifice of one or two boxes is cheap beside a long chain handed over later. A well placed sacrifice can also cut a long chain in two or stop one from forming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a real game: six safe lines are left and every one of them loses; giving two boxes wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every safe line loses here. Find the sacrifice that wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five safe lines are left, and each of them loses. Find a line that wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two safe lines are left, and both lose. Give a little now to win later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Chains and loops in the endgame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loops cost more to keep control of: declining a loop gives away four boxes, not two. With several loops and short chains left, keeping control may cost more than it wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you must give, compare what each string costs you: your opponent keeps control of a loop only by giving back four, of a chain by giving back two, so a loop often goes first; but a short chain can cost less than a big loop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When boxes are offered to you, decline only when control of what is left is worth more than the two (or four) you give; otherwise take everything. The exact judge counts it all for you; try to see why its best line is best.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a real game: no safe line is left; a loop of four, a chain of nine and a chain of three remain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A loop of four and a chain of twelve, and you must give. Which do you open?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your opponent opened the loop of four; chains of nine and three are left. Keep control, or take the four?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your opponent opened the loop of four; chains of eight, three and one are left. Keep control, or take the four?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lifecycle</name>
    <message>
        <source>Game Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the winner!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the host can start a network game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No opponent is connected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>%1&apos;s Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That move is already taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal Move</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetConnection</name>
    <message>
        <source>the connection was refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the host was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the network is unreachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there was no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port is in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the host did not answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 - %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No keyring runs: the password is asked each time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address must be name@server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating the account...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish the network game first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for %1 to answer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a player or type an address to block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is blocked: their invitations and chat are ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account was created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the account: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The invitation was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declined: finish the network game first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The invitation was declined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the lobby %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not sign in: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the server was lost: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 invites you to a game on %2 x %2 dots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnlineChannel</name>
    <message>
        <source>You are not signed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish the current invitation or game first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address must be name@server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board must be 6, 8, 10 or 12 dots a side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 declined the invitation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cancelled the invitation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sent too much; the game ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 went offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the server was lost: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not answer within 60 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The invitation from %1 timed out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Your IP address is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not currently online.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ratings</name>
    <message>
        <source>The ratings file %1 could not be read, so it was set aside as %2. Ratings start afresh; the Hall of Records is not affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ratings file %1 could not be read or set aside. Ratings are not kept until it is moved away; the Hall of Records is not affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s rating against the computer&apos;s levels (Standard is 1000); Game &gt; Computer &gt; Ratings lists every player&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating %1 (%2), provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating %1, provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rating could not be saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>The game file cannot be opened:
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not be saved as:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RouterPort</name>
    <message>
        <source>Join my Tessary game: address %1, port %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XmppClient</name>
    <message>
        <source>the account signed in somewhere else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the address or the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server does not serve this address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server is shutting down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused us for its policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server ended the connection (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server ended the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is for another server name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not signed by an authority this computer trusts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not valid yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has been revoked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be verified (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the secure connection failed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the sign-in (wrong address or password, or no secure sign-in offered)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server offers no encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the secure connection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that name is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not accept the name or the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server asks to wait before another account is made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server does not allow new accounts here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the address must be name@server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server stopped answering</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Tessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We fell in love with this game on squared paper at school: noughts and crosses without the draws. Read the source and change it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessary is free software by the Tessary developers. Share it, study it, improve it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dedicated to the following people:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone who ever drew dots on squared paper in the back of a classroom,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the teachers who pretended not to see,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the friends who always spotted the long chain before we did,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>our families, who lost graciously and won without mercy,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and you, for reading all the way down here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmInput</name>
    <message>
        <source>Enter a Name for Player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1&apos;s Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmLearn</name>
    <message>
        <source>red</source>
        <comment>you play red</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <comment>you play blue</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Mistakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Puzzles&lt;/h2&gt;&lt;p&gt;Positions cut from real games, where the line that looks natural loses at least two boxes. Find a best line for the player to move: every line that keeps the best result counts.&lt;/p&gt;&lt;p&gt;Puzzles come near your puzzle rating, which rises when you solve one at the first try and falls when you do not. Choose a theme to practise one idea.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Then try the %n exercise(s) on the board: draw a line with the mouse.&lt;/p&gt;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Exercise %1 of %2 (you play %3): %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every puzzle of this theme is solved. Choose another theme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle %1, %2, rating %3 (you play %4): find the best line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;My Mistakes&lt;/h2&gt;&lt;p&gt;No position is saved yet. In the review window (Game &amp;gt; Review Game), step to a move marked as a mistake and choose &lt;b&gt;Practise This Position&lt;/b&gt;.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From your game %1 (you play %2): find a better line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try another line, or Show Me.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer answered with its best line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your move again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done, though not at the first try.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A best line, move by move:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again to play it yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle rating %1 · streak %2 · solved %3 · failed %4 of %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Tessary games (*%1);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Invitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;view Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Game As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;pen Game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep Finished Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play On&amp;line...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match M&amp;y Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ratings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Learn to Play...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First player&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second player&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First player&apos;s score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second player&apos;s score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall of Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOnline</name>
    <message>
        <source>Play Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name@server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remember the password in the keyring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lobby room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the address&apos;s server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect &amp;to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra trusted &amp;certificates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Acc&amp;ount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign O&amp;ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name@server, or choose a player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel Invitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Grid Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Player Methods:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host a Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join a Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your IP Address: 000.000.000.000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a TCP/IP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the port on my &amp;router</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRatings</name>
    <message>
        <source>Players&apos; ratings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer&apos;s levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each player&apos;s rating from their games against the computer. A name is provisional until it has played %1 games.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer&apos;s levels on the same scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>provisional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmReview</name>
    <message>
        <source>Player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First position (Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous move (Left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next move (Right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last move (End)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1&apos;s final margin with best play from each move (filled: exact; hollow: estimate; ringed: a mistake, dashed where estimated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two players sharing the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play On From Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise This Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review: %1 vs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Start (%n lines given)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1. %2: %3, takes %n box(es)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (given)</source>
        <comment>a move given at the start</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  — mistake, %2</source>
        <comment>a move, and what it lost</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game is over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thinking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estimates (≈)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too early in the game to judge exactly at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against the computer (Match My Strength)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against the computer (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Dots and boxes for one computer or two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game file to open in the review window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessary::HelpViewer</name>
    <message>
        <source>Tessary Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type the words to find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections that hold &amp;them:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;Tessary could not open its help file:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;The help file is installed with the game; installing Tessary again should bring it back.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessary::ReviewBoard</name>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tessary::ReviewPlot</name>
    <message>
        <source>Plot of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

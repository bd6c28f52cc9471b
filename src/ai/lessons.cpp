/*
 * Holds the tutorial as one constant table and turns its positions into game states. A position is
 * written either as a small text drawing or as a board size with the lines played on it, and both
 * forms meet in PositionFrom, which picks the reader: BoardState for the drawing, PlayedLines and
 * then PuzzleState for the list. ExerciseState and DiagramState only hand over their own fields,
 * so a diagram and an exercise with the same data show the same position. Nothing is cached but
 * the table itself; each call builds a new state.
 */
#include "ai/lessons.h"

#include "ai/puzzles.h"
#include "text/translatable.h"

namespace tessary {

// Reads the drawing character by character and writes the lines straight into the state; no move
// is played, so no box is credited and no turn passes. Reading is lenient: characters other than
// '-' and '|' in their places, the '+' signs included, count for nothing. For example "+-+ +", "|
// |  ", "+ + +", "     ", "+ + +" gives a 3 x 3 board with h 1 1, v 1 1 and v 2 1 drawn.
GameState BoardState(const std::vector<std::string>& rows)
{
    GameState s;
    // Dots per side. A board of n dots has n dot rows with n - 1 box rows between them, 2n - 1 in
    // all, so 5 rows give 3 and 7 rows give 4. No rows give 0.
    const int n = static_cast<int>(rows.size() + 1) / 2;
    // The lower bound matters for an empty drawing: n is 0 there, and the state still gets a board
    // of 2 x 2 dots, which PositionFrom relies on for its fallback.
    SetTeachingGeometry(s, std::max(2, std::min(n, static_cast<int>(MaxGridSize))));
    // Clearing and starting the turn state come before the lines are written, so that neither can
    // undo what the drawing puts on the board.
    ClearBoard(s);
    StartFirstTurnState(s);
    // Both bounds are needed. The first ends the loop at once for an empty drawing; the second
    // drops the odd one out when the number of rows is even: 4 rows give n = 2, and only the first
    // 3 are read.
    for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) < 2 * n - 1; ++i) {
        const std::string& row = rows[i];
        // A dot row and the box row under it share one number, counted from 1: indices 0 and 1 are
        // row 1, indices 2 and 3 are row 2.
        const int r = static_cast<int>(i / 2) + 1;
        for (int c = 1; c <= n; ++c) {
            // Dots stand at the even characters and the gaps between them at the odd ones. For
            // column c the horizontal line is therefore at 2c - 1 and the vertical one, directly
            // below its dot, at 2c - 2: column 2 reads characters 3 and 2.
            const std::size_t h = static_cast<std::size_t>(2 * c - 1);
            const std::size_t v = static_cast<std::size_t>(2 * c - 2);
            // A horizontal line runs from dot c to dot c + 1, so the last column has none. The
            // length test comes before the character is read, so a row cut short simply has no
            // lines in its missing part.
            if (i % 2 == 0 && c < n && h < row.size() && row[h] == '-')
                s.HorizontalLines(c, r) = True;
            // Here the last column does count: a box row of n dots has n vertical lines, one under
            // each dot. The last row of dots has none below it.
            if (i % 2 == 1 && r < n && v < row.size() && row[v] == '|')
                s.VerticalLines(c, r) = True;
        }
    }
    // The lines were set directly in the arrays, so the count of free lines has to be worked out
    // once they are all in place. The 3 x 3 drawing with three lines has 12 - 3 = 9 left. Taken
    // any earlier, the count would miss lines still to be read.
    s.LinesLeft = static_cast<std::int16_t>(LineCount(s) - DrawnLineCount(s));
    return s;
}

// Cuts the text at each ';' and keeps the entries that parse, in the order written; repeated
// entries stay repeated. An empty text gives an empty list. A mistyped entry disappears without a
// sign, so the list can be shorter than the text suggests.
std::vector<LineRef> PlayedLines(const std::string& played)
{
    std::vector<LineRef> lines;
    // A view that shrinks from the front, so the caller's string is neither copied nor changed.
    std::string_view rest = played;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        // With no ';' left, end is npos and substr takes all that remains, so the last entry needs
        // no separator. Entries after the first still carry the blank that follows the ';' in the
        // table's lists, so the parser has to accept a leading blank.
        if (const std::optional<LineRef> line = ParseLineText(rest.substr(0, end)))
            lines.push_back(*line);
        // The case of npos is needed: npos + 1 wraps round to 0, nothing would be removed and the
        // loop would never end. After a closing ';' the rest is empty, so no empty entry is
        // parsed.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return lines;
}

namespace {
// Size decides which form is read. When it is not 0 the rows are ignored, even if some are given;
// when it is 0 the played list is ignored.
GameState PositionFrom(const std::vector<std::string>& rows, int size, const std::string& played)
{
    if (size == 0)
        return BoardState(rows);
    // The lines are passed on in the order of the text. When no state comes back, the result is an
    // empty board of 2 x 2 dots: a faulty entry in the table shows up as a tiny blank board and
    // not as an error.
    const std::optional<GameState> s = PuzzleState(size, PlayedLines(played));
    return s ? *s : BoardState({});
}
}  // namespace

// Uses only the three fields that describe the position; Right and Moves, which concern the
// marking, have no influence on it.
GameState ExerciseState(const Exercise& e)
{
    return PositionFrom(e.Rows, e.Size, e.Played);
}

GameState DiagramState(const Diagram& d)
{
    return PositionFrom(d.Rows, d.Size, d.Played);
}

// The titles carry their own numbers and the first lesson's text refers to lesson 4, so inserting
// or moving a lesson means changing those words too.
const std::vector<Lesson>& Lessons()
{
    // Built on the first call and kept until the program ends. Fields are filled by position: an
    // exercise gives rows, prompt, right lines, moves, size, played; a diagram has no right lines
    // or moves, so its size follows the caption directly. Two moves with "v 2 1; v 3 1" means that
    // v 2 1 closes the left box and gives the right one its third side, then v 3 1 closes that.
    // Captions and prompts quote counts of boxes and safe lines, so a changed position needs its
    // words and right lines checked again.
    static const std::vector<Lesson> lessons{
        {Idea::Rules,
         QT_TRANSLATE_NOOP("Lessons", "1. The rules and the extra move"),
         {QT_TRANSLATE_NOOP("Lessons", "Players take turns drawing one line between two neighbouring dots. Whoever draws the fourth side of a "
          "box takes it, and then must draw another line at once: taking a box never ends your turn."),
          QT_TRANSLATE_NOOP("Lessons", "So a box with three sides drawn is a gift to the player to move. Taking it is almost always right "
          "(lesson 4 shows when it is not), but remember that after taking you must still move: the extra move "
          "is a duty as well as a prize."),
          QT_TRANSLATE_NOOP("Lessons", "The game ends when every line is drawn; whoever holds more boxes wins.")},
         {{{"+-+ +", "| |  ", "+ + +", "     ", "+ + +"}, QT_TRANSLATE_NOOP("Lessons", "The top-left box has three sides: the player to move takes it."), 0, {}}},
         {{{"+-+ +", "| |  ", "+ + +", "     ", "+ + +"}, QT_TRANSLATE_NOOP("Lessons", "A box is on offer. Take it."), "h 1 2", 1, 0, {}},
          {{"+-+-+", "|    ", "+-+-+", "     ", "+-+-+"},
           QT_TRANSLATE_NOOP("Lessons", "Two boxes of the top row are on offer. Make two good moves in a row."),
           "v 2 1; v 3 1",
           2, 0, {}},
          {{"+-+-+-+", "|   | |", "+-+-+ +", "|   | |", "+-+-+ +", "|   | |", "+-+-+-+"},
           QT_TRANSLATE_NOOP("Lessons", "All nine boxes can be yours: one line takes two at once. Start taking."),
           "h 3 2; h 3 3; v 2 1; v 2 2; v 2 3",
           1, 0, {}}}},
        {Idea::Safe,
         QT_TRANSLATE_NOOP("Lessons", "2. Safe lines and when they run out"),
         {QT_TRANSLATE_NOOP("Lessons", "A line is safe when it gives no box a third side: your opponent then gets nothing from it."),
          QT_TRANSLATE_NOOP("Lessons", "Early in the game most lines are safe. Each safe line drawn uses up at least one, and often more: once "
          "a box has two sides drawn, its other two sides are no longer safe. Sooner or later none is left: then "
          "whoever must move has to give boxes away."),
          QT_TRANSLATE_NOOP("Lessons", "Until then, play a safe line rather than one that hands boxes over.")},
         {{{"+-+ +", "|    ", "+ + +", "     ", "+ + +"},
           QT_TRANSLATE_NOOP("Lessons", "The top-left box has two sides drawn: the two lines beside it would give it a third, so they are not "
           "safe."),
           0, {}},
          {{"+-+-+", "     ", "+ + +", "     ", "+-+-+"},
           QT_TRANSLATE_NOOP("Lessons", "Eight lines are safe here, but after any one of them only five or three are left."), 0, {}}},
         {{{"+-+-+-+", "       ", "+ +-+ +", "|     |", "+ + + +", "       ", "+-+ +-+"},
           QT_TRANSLATE_NOOP("Lessons", "Several lines are safe, but only one keeps the best result. Find it."),
           "h 2 4",
           1, 0, {}},
          {{"+-+-+", "     ", "+ + +", "     ", "+-+-+"},
           QT_TRANSLATE_NOOP("Lessons", "Every free line is safe, but some keep a better result than others. Draw the safe line that keeps "
           "the best result."),
           "v 1 1; v 1 2; v 3 1; v 3 2", 1, 0, {}},
          {{"+ + + +", "| |   |", "+ + + +", "  |    ", "+-+ +-+", "       ", "+ + + +"},
           QT_TRANSLATE_NOOP("Lessons", "Some lines are no longer safe. Draw the safe line that keeps the best result."),
           "h 2 3",
           1, 0, {}}}},
        {Idea::Fewest,
         QT_TRANSLATE_NOOP("Lessons", "3. Handing over the fewest boxes"),
         {QT_TRANSLATE_NOOP("Lessons", "When no safe line is left, every line gives something away. The boxes fall into strings: chains, "
          "where each box leads to the next, and loops, chains that close on themselves."),
          QT_TRANSLATE_NOOP("Lessons", "Drawing a line inside a string offers the whole string: your opponent takes every box of it in a "
          "row. When you must give, the smallest string is usually the cheapest to give, but not always."),
          QT_TRANSLATE_NOOP("Lessons", "Give two boxes by drawing the line between them, not at an end: your opponent then cannot decline "
          "them and must take both and open the next string for you. A loop costs its taker more to keep "
          "control of (four boxes, not two), so a small loop often goes before a chain.")},
         {{{"+ + + +", "|   | |", "+-+-+ +", "|     |", "+ +-+-+", "|      ", "+-+-+-+"},
           QT_TRANSLATE_NOOP("Lessons", "No safe line: a chain of two at the top left, a chain of seven around it."), 0, {}},
          {{"+-+-+ +", "|   | |", "+ + + +", "|   | |", "+-+-+ +", "| | | |", "+-+-+ +"},
           QT_TRANSLATE_NOOP("Lessons", "A loop of four and a chain of three: open the loop and you get 3 of the 7 boxes; open the smaller "
           "chain and you get only 2."),
           0, {}}},
         {{{"+ + + +", "|   | |", "+-+-+ +", "|     |", "+ +-+-+", "|      ", "+-+-+-+"},
           QT_TRANSLATE_NOOP("Lessons", "Every line gives boxes away. Give the two, so that they cannot be declined."),
           "v 2 1",
           1, 0, {}},
          {{"+ + +-+", "  |   |", "+-+-+ +", "|     |", "+ +-+-+", "|      ", "+-+-+-+"},
           QT_TRANSLATE_NOOP("Lessons", "A single box in the corner and a chain of eight. Give away as little as you can."),
           "h 1 1; v 1 1",
           1, 0, {}},
          {{"+-+-+ +", "|   | |", "+ + + +", "|   | |", "+-+-+ +", "      |", "+-+-+-+"},
           QT_TRANSLATE_NOOP("Lessons", "A loop of four and a chain of five. Choose the smaller handout."),
           "h 1 2; h 2 2; v 2 1; v 2 2",
           1, 0, {}}}},
        {Idea::Decline,
         QT_TRANSLATE_NOOP("Lessons", "4. Declining the last two boxes"),
         {QT_TRANSLATE_NOOP("Lessons", "Taking every box of a chain means you must then open the next one. Often it is better to take all but "
          "the last two and then draw the line at the far end of the chain: your opponent takes those two and "
          "must open the next chain for you."),
          QT_TRANSLATE_NOOP("Lessons", "This is the double-dealing move. It costs two boxes, but it keeps control: you decide who opens "
          "each of the long chains that are left."),
          QT_TRANSLATE_NOOP("Lessons", "A loop is declined the same way with its last four boxes.")},
         {{{"+-+-+-+", "| |    ", "+-+-+-+", "      |", "+-+-+ +", "      |", "+-+-+-+"},
           QT_TRANSLATE_NOOP("Lessons", "Two boxes of the top chain are left; a chain of six waits below."), 0, {}}},
         {{{"+-+-+-+", "| |    ", "+-+-+-+", "      |", "+-+-+ +", "      |", "+-+-+-+"},
           QT_TRANSLATE_NOOP("Lessons", "Keep control: decline the last two boxes."),
           "v 4 1",
           1, 0, {}},
          {{"+-+-+-+", "  |    ", "+-+-+-+", "      |", "+-+-+ +", "      |", "+-+-+-+"},
           QT_TRANSLATE_NOOP("Lessons", "Your opponent opened a chain of three. Take one, then decline the last two."),
           "v 1 1",
           2, 0, {}},
          {{"+-+-+ +", "| | | |", "+ + + +", "|   | |", "+-+-+ +", "      |", "+-+-+-+"},
           QT_TRANSLATE_NOOP("Lessons", "Your opponent opened the loop of four; a chain of five is left. Keep control: decline all four."),
           "v 2 2",
           1, 0, {}}}},
        {Idea::Chains,
         QT_TRANSLATE_NOOP("Lessons", "5. The long-chain rule"),
         {QT_TRANSLATE_NOOP("Lessons", "A chain of three or more boxes is long. The player who must move when only long chains are left "
          "loses them: whichever one they open, the other player keeps control by declining and takes the "
          "larger share."),
          QT_TRANSLATE_NOOP("Lessons", "So count. On a board with an even number of dots in all (4 x 4, 6 x 6), the first player wants an "
          "even number of long chains and the second player an odd number; on a board with an odd number of "
          "dots (3 x 3, 5 x 5) the first player wants an odd number and the second an even one. Loops do not "
          "count."),
          QT_TRANSLATE_NOOP("Lessons", "Each double-cross (a line that takes two boxes at once, as after a decline) changes whose count it "
          "is, as if the count had one chain more. While safe lines are left, play the one that leaves the "
          "number of long chains in your favour.")},
         {{{"+-+-+-+", "      |", "+-+-+ +", "|     |", "+ +-+-+", "|      ", "+-+-+-+"},
           "4 x 4 dots, an even number, and one long chain, an odd count: the first player, to move, must open "
           "it and loses all nine boxes.",
           0, {}}},
         {
          {{}, QT_TRANSLATE_NOOP("Lessons", "Safe lines are left. Pick the one that makes the chain count yours."), "h 3 2; h 3 4; v 4 3", 1, 4, "h 3 3; h 2 1; v 1 2; v 2 2; v 2 3; v 2 1; h 2 4; v 4 1; h 1 1; v 1 3"},
          {{}, QT_TRANSLATE_NOOP("Lessons", "Count the long chains, then play."), "h 1 1; v 1 1; v 1 2", 1, 4, "v 3 2; v 2 3; v 3 3; h 3 1; v 4 2; h 2 2; h 3 4; v 2 1; v 4 1; v 1 3"},
          {{}, QT_TRANSLATE_NOOP("Lessons", "Which safe line wins the count?"), "h 1 2; h 3 4; v 2 1", 1, 4, "h 2 4; v 3 2; v 1 3; h 2 3; v 4 2; v 4 3; v 4 1; h 3 1; h 1 1"},
         }},
        {Idea::Sacrifice,
         QT_TRANSLATE_NOOP("Lessons", "6. Sacrificing boxes early"),
         {QT_TRANSLATE_NOOP("Lessons", "Sometimes the count of long chains is wrong for you and no safe line can fix it: whichever safe line "
          "you draw, best play leaves you to open the first long chain. Then give a box or two away on purpose, "
          "early: the sacrifice changes whose turn it is when the safe lines run out."),
          QT_TRANSLATE_NOOP("Lessons", "A sacrifice of one or two boxes is cheap beside a long chain handed over later. A well placed "
          "sacrifice can also cut a long chain in two or stop one from forming.")},
         {{{}, QT_TRANSLATE_NOOP("Lessons", "From a real game: six safe lines are left and every one of them loses; giving two boxes wins."), 4, "v 3 3; v 4 3; h 2 4; h 2 1; h 3 2; v 4 1; h 2 2; h 1 2; h 1 3"}},
         {
          {{}, QT_TRANSLATE_NOOP("Lessons", "Every safe line loses here. Find the sacrifice that wins."), "v 3 1", 1, 4, "v 3 3; v 4 3; h 2 4; h 2 1; h 3 2; v 4 1; h 2 2; h 1 2; h 1 3"},
          {{}, QT_TRANSLATE_NOOP("Lessons", "Five safe lines are left, and each of them loses. Find a line that wins."), "h 1 1; v 2 1; v 3 1; v 4 1", 1, 4, "v 2 3; h 3 3; h 3 2; v 1 2; h 3 1; v 1 1; h 2 2; h 1 2; h 3 4"},
          {{}, QT_TRANSLATE_NOOP("Lessons", "Two safe lines are left, and both lose. Give a little now to win later."), "h 2 2", 1, 4, "h 2 1; h 1 3; v 2 1; h 3 3; h 2 3; h 3 1; h 1 1; v 3 2; h 2 4; v 4 3; v 1 3"},
         }},
        {Idea::Endgame,
         QT_TRANSLATE_NOOP("Lessons", "7. Chains and loops in the endgame"),
         {QT_TRANSLATE_NOOP("Lessons", "Loops cost more to keep control of: declining a loop gives away four boxes, not two. With several "
          "loops and short chains left, keeping control may cost more than it wins."),
          QT_TRANSLATE_NOOP("Lessons", "When you must give, compare what each string costs you: your opponent keeps control of a loop only "
          "by giving back four, of a chain by giving back two, so a loop often goes first; but a short chain can "
          "cost less than a big loop."),
          QT_TRANSLATE_NOOP("Lessons", "When boxes are offered to you, decline only when control of what is left is worth more than the two "
          "(or four) you give; otherwise take everything. The exact judge counts it all for you; try to see "
          "why its best line is best.")},
         {{{}, QT_TRANSLATE_NOOP("Lessons", "From a real game: no safe line is left; a loop of four, a chain of nine and a chain of three remain."), 5, "v 4 2; h 1 1; h 4 2; h 1 3; v 5 1; h 2 3; v 3 2; v 1 3; v 4 4; h 3 5; v 3 3; v 2 4; v 1 1; h 2 1; h 4 5; v 1 2; v 5 3; h 2 5; h 3 1; v 3 1; h 1 5; v 4 3"}},
         {
          {{}, QT_TRANSLATE_NOOP("Lessons", "A loop of four and a chain of twelve, and you must give. Which do you open?"), "h 2 3; h 3 3; v 3 2; v 3 3", 1, 5, "h 3 1; h 2 2; v 5 1; v 1 3; v 5 3; h 4 5; v 4 2; h 4 1; h 3 2; h 2 4; v 5 4; v 4 3; v 2 3; v 5 2; h 2 5; h 3 4; v 1 4; v 2 2; v 1 2; v 2 1; h 1 1; h 1 5; h 3 5"},
          {{}, QT_TRANSLATE_NOOP("Lessons", "Your opponent opened the loop of four; chains of nine and three are left. Keep control, or take the four?"), "h 2 2", 1, 5, "v 4 2; h 1 1; h 4 2; h 1 3; v 5 1; h 2 3; v 3 2; v 1 3; v 4 4; h 3 5; v 3 3; v 2 4; v 1 1; h 2 1; h 4 5; v 1 2; v 5 3; h 2 5; h 3 1; v 3 1; h 1 5; v 4 3; h 1 2"},
          {{}, QT_TRANSLATE_NOOP("Lessons", "Your opponent opened the loop of four; chains of eight, three and one are left. Keep control, or take the four?"), "v 2 1; v 2 2", 1, 5, "v 3 1; v 4 3; v 1 2; v 4 4; h 3 4; v 4 2; h 1 1; h 1 5; h 1 3; h 2 4; v 4 1; h 2 1; h 4 4; v 1 4; v 3 2; h 2 5; v 1 1; v 5 2; h 4 1; h 2 3; v 1 3; h 1 2"},
         }},
    };
    // Every caller gets the same constant table, so references to its lessons stay valid between
    // calls.
    return lessons;
}

}  // namespace tessary

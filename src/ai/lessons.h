// The lessons of "Learn to Play": a few short paragraphs on one idea, its
// positions drawn on small boards, then exercises the learner plays and the
// judge marks. Pure data and C++.
#pragma once

#include <string>
#include <vector>

#include "ai/judge.h"
#include "engine/board.h"

namespace tessary {

// A board drawn as text: rows alternate between dots ("+-+ +": '-' a drawn
// horizontal line) and boxes ("| |  ": '|' a drawn vertical line at the
// even columns). A box with four drawn sides counts as taken by nobody.
struct Exercise {
    std::vector<std::string> Rows;
    std::string Prompt;
    std::string Right;  // the lines that keep the best value ("h 1 2; v 3 1"), checked by a test
    int Moves = 1;      // right lines the learner must find in a row
    // Instead of Rows: a position reached in a real game, its size and the
    // lines played ("h 1 1; v 2 3; ..."), in the puzzle file's form.
    int Size = 0;
    std::string Played;
};

struct Diagram {
    std::vector<std::string> Rows;
    std::string Caption;
    // Instead of Rows, as for an exercise.
    int Size = 0;
    std::string Played;
};

struct Lesson {
    Idea About = Idea::None;
    std::string Title;
    std::vector<std::string> Paragraphs;
    std::vector<Diagram> Diagrams;
    std::vector<Exercise> Exercises;
};

// The lessons in teaching order: the rules, safe lines, the fewest boxes,
// declining, the long-chain rule, sacrifices, chains and loops.
const std::vector<Lesson>& Lessons();

// The position a board text shows, with teaching geometry; nothing owned,
// no score, player 1 to move.
GameState BoardState(const std::vector<std::string>& rows);
GameState ExerciseState(const Exercise& e);
GameState DiagramState(const Diagram& d);
// The lines of a "h 1 1; v 2 3" list (malformed entries left out).
std::vector<LineRef> PlayedLines(const std::string& played);

}  // namespace tessary

// Positions as text for the referee, its reference set and the benchmark
// that reads it. Pure core.
//
// A position is written as the engine's commands ("new 6; play h 1 1; ...")
// or, in the reference set, as one line of fields:
//
//   size=6 from=ee/12 free=40 best=3 drawn=h1.1,v2.3,... values=h2.2:-3,v1.1:-5,...
//
// size: dots a side; from: the game it was sampled from (ee: Expert against
// itself, er: Expert against the rule bot; then the game's number); free:
// free lines; best: the exact value for the player to move; drawn: the
// drawn lines, "h" or "v", column, ".", row; values: every free line with
// the exact value of drawing it now. Values are net boxes for the player to
// move from here to the end (boxes taken before do not count).
#pragma once

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board.h"

namespace tessary::referee {

inline std::string LineName(const LineRef& line)
{
    return std::string(line.Horizontal ? "h" : "v") + std::to_string(line.C) + "." + std::to_string(line.R);
}

inline std::optional<LineRef> ParseLineName(const std::string& text)
{
    if (text.size() < 4 || (text[0] != 'h' && text[0] != 'v'))
        return std::nullopt;
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos)
        return std::nullopt;
    try {
        return LineRef{text[0] == 'h', std::stoi(text.substr(1, dot - 1)), std::stoi(text.substr(dot + 1))};
    } catch (...) {
        return std::nullopt;
    }
}

inline GameState EmptyState(int size)
{
    GameState s;
    s.GridSize = static_cast<std::int16_t>(size);
    return s;
}

// "new N; play h c r; ..." (separated by ';' or new lines); nothing when a
// command is not understood or a line is off the board or drawn twice.
inline std::optional<GameState> StateFromCommands(const std::string& text)
{
    std::string flat = text;
    for (char& ch : flat)
        if (ch == ';' || ch == '\n' || ch == '\r')
            ch = ' ';
    std::istringstream in(flat);
    std::string word;
    std::optional<GameState> s;
    while (in >> word) {
        if (word == "new") {
            int n = 0;
            if (!(in >> n) || n < 2 || n > MaxGridSize)
                return std::nullopt;
            s = EmptyState(n);
        } else if (word == "play") {
            std::string dir;
            int c = 0, r = 0;
            if (!s || !(in >> dir >> c >> r) || (dir != "h" && dir != "v"))
                return std::nullopt;
            const LineRef line{dir == "h", c, r};
            if (!IsOnBoard(*s, line) || LineFlag(*s, line))
                return std::nullopt;
            LineFlag(*s, line) = True;
        } else {
            return std::nullopt;
        }
    }
    return s;
}

struct ReferencePosition {
    int Size = 0;
    std::string From;
    int Free = 0;
    int Best = 0;
    std::vector<LineRef> Drawn;
    std::vector<std::pair<LineRef, int>> Values;

    GameState State() const
    {
        GameState s = EmptyState(Size);
        for (const LineRef& line : Drawn)
            LineFlag(s, line) = True;
        return s;
    }
    std::optional<int> ValueOf(const LineRef& line) const
    {
        for (const auto& [l, v] : Values)
            if (l.Horizontal == line.Horizontal && l.C == line.C && l.R == line.R)
                return v;
        return std::nullopt;
    }
};

inline std::string FormatReference(const ReferencePosition& p)
{
    std::string out = "size=" + std::to_string(p.Size) + " from=" + p.From + " free=" + std::to_string(p.Free)
        + " best=" + std::to_string(p.Best) + " drawn=";
    for (std::size_t i = 0; i < p.Drawn.size(); ++i)
        out += (i ? "," : "") + LineName(p.Drawn[i]);
    out += " values=";
    for (std::size_t i = 0; i < p.Values.size(); ++i)
        out += (i ? "," : "") + LineName(p.Values[i].first) + ":" + std::to_string(p.Values[i].second);
    return out;
}

inline std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// One line of the set; nothing for a comment, a blank or a malformed line.
inline std::optional<ReferencePosition> ParseReference(const std::string& line)
{
    if (line.empty() || line[0] == '#')
        return std::nullopt;
    ReferencePosition p;
    for (const std::string& field : Split(line, ' ')) {
        const std::size_t eq = field.find('=');
        if (eq == std::string::npos)
            return std::nullopt;
        const std::string key = field.substr(0, eq);
        const std::string value = field.substr(eq + 1);
        try {
            if (key == "size")
                p.Size = std::stoi(value);
            else if (key == "from")
                p.From = value;
            else if (key == "free")
                p.Free = std::stoi(value);
            else if (key == "best")
                p.Best = std::stoi(value);
            else if (key == "drawn") {
                for (const std::string& name : Split(value, ',')) {
                    const std::optional<LineRef> l = ParseLineName(name);
                    if (!l)
                        return std::nullopt;
                    p.Drawn.push_back(*l);
                }
            } else if (key == "values") {
                for (const std::string& item : Split(value, ',')) {
                    const std::size_t colon = item.find(':');
                    const std::optional<LineRef> l = colon == std::string::npos ? std::nullopt
                                                                                : ParseLineName(item.substr(0, colon));
                    if (!l)
                        return std::nullopt;
                    p.Values.emplace_back(*l, std::stoi(item.substr(colon + 1)));
                }
            }
        } catch (...) {
            return std::nullopt;
        }
    }
    if (p.Size < 2 || p.Size > MaxGridSize || p.Values.empty())
        return std::nullopt;
    return p;
}

inline std::vector<ReferencePosition> ReadReferenceSet(const std::string& path)
{
    std::vector<ReferencePosition> set;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        std::string line;
        for (int ch; (ch = std::fgetc(f)) != EOF;) {
            if (ch != '\n') {
                line += static_cast<char>(ch);
                continue;
            }
            if (const std::optional<ReferencePosition> p = ParseReference(line))
                set.push_back(*p);
            line.clear();
        }
        if (const std::optional<ReferencePosition> p = ParseReference(line))
            set.push_back(*p);
        std::fclose(f);
    }
    return set;
}

}  // namespace tessary::referee

# Writes the puzzle file into a C++ source as a string, so that the game and
# tessary-engine carry it without looking for a data directory.
# -DIN=puzzles.txt -DOUT=shipped_puzzles.cpp
file(READ "${IN}" text)
file(WRITE "${OUT}.tmp" "// Made from assets/puzzles/puzzles.txt at build time.\n#include \"ai/puzzles.h\"\nnamespace tessary {\nstd::string_view ShippedPuzzleText()\n{\n    static const char text[] = R\"TESSARYPUZZLES(${text})TESSARYPUZZLES\";\n    return {text, sizeof text - 1};\n}\n}  // namespace tessary\n")
file(RENAME "${OUT}.tmp" "${OUT}")

# Writes the puzzle file into a C++ source as a string, so that the game and
# tessary-engine carry it without looking for a data directory. Included at
# configure time with TESSARY_PUZZLES_IN and _OUT set; the source is a plain file of the
# build tree (every directory may compile it), rewritten only when the
# puzzles change, and CMake runs again when they do.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TESSARY_PUZZLES_IN}")
file(READ "${TESSARY_PUZZLES_IN}" TESSARY_PUZZLE_TEXT)
file(CONFIGURE OUTPUT "${TESSARY_PUZZLES_OUT}" CONTENT "// Made from assets/puzzles/puzzles.txt by cmake/embed_puzzles.cmake.
#include \"ai/puzzles.h\"
namespace tessary {
std::string_view ShippedPuzzleText()
{
    static const char text[] = R\"TESSARYPUZZLES(@TESSARY_PUZZLE_TEXT@)TESSARYPUZZLES\";
    return {text, sizeof text - 1};
}
}  // namespace tessary
" @ONLY)

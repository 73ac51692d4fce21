#pragma once
// Font engines' rendering settings looked up by the face they draw.
//
// For every font engine Qt makes, it asks fontconfig for the best match of a pattern that names
// the engine's file and face index, and takes the hinting, antialiasing and sub-pixel settings
// from that match. fontconfig scores every installed face to find it: with thousands of faces,
// each engine cost milliseconds (three of them before the main window's first paint, one more
// for every new font the views draw). Once this is called, such a pattern is answered from the
// face it names, found by its file and index, and the settings are prepared from that face just
// as fontconfig prepares them from its best match. fontconfig ranks the file first when it
// matches, so for a file of one face this is the face the match would have chosen; in a font
// collection it is the very face the engine draws rather than the one of that file that the
// rest of the pattern scores best. A pattern that names no file, or a face fontconfig does not
// list, still gets fontconfig's own match.

#include <fontconfig/fontconfig.h>

namespace glyphora {

// Call it before the first text is drawn; it holds for the rest of the process.
void matchFontEnginesByFile();

// The listed face that `pattern` names by FC_FILE and FC_INDEX, with the settings fontconfig's
// configuration gives it for `pattern`, or null when the pattern names no such face. The
// caller owns the result.
FcPattern* preparedFaceNamedBy(FcConfig* config, FcPattern* pattern);

}  // namespace glyphora

// The floor of reading a face's information, a program of its own that links FreeType alone:
// for each face, FreeType opens it, every name record is fetched, head, OS/2 and post are
// taken, and the tables the information comes from (GSUB, GPOS, fvar, COLR, CPAL, CBDT, sbix,
// SVG) are loaded whole; then the face is closed.
//
// Usage: face_information_floor < LIST   (one "FILE<TAB>FACE" a line)
// Prints the seconds the faces took (without its own start) and how many it read.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_TABLES_H

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

int main() {
    std::vector<std::pair<std::string, long>> faces;
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::size_t tab = line.rfind('\t');
        if (tab != std::string::npos) {
            faces.emplace_back(line.substr(0, tab), std::stol(line.substr(tab + 1)));
        }
    }
    const auto start = std::chrono::steady_clock::now();
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    long read = 0;
    unsigned long checksum = 0;
    std::vector<unsigned char> buffer;
    for (const auto& [file, index] : faces) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), index, &face) != 0) {
            continue;
        }
        const FT_UInt names = FT_Get_Sfnt_Name_Count(face);
        for (FT_UInt i = 0; i < names; ++i) {
            FT_SfntName name;
            if (FT_Get_Sfnt_Name(face, i, &name) == 0) {
                checksum += name.string_len;
            }
        }
        for (FT_Sfnt_Tag tag : {FT_SFNT_HEAD, FT_SFNT_OS2, FT_SFNT_POST}) {
            checksum += FT_Get_Sfnt_Table(face, tag) != nullptr;
        }
        checksum += FT_Get_FSType_Flags(face);
        for (const char* tag : {"GSUB", "GPOS", "fvar", "COLR", "CPAL", "CBDT", "sbix", "SVG "}) {
            const FT_ULong sfntTag = FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]);
            FT_ULong length = 0;
            if (FT_Load_Sfnt_Table(face, sfntTag, 0, nullptr, &length) == 0 && length > 0) {
                buffer.resize(length);
                FT_Load_Sfnt_Table(face, sfntTag, 0, buffer.data(), &length);
                checksum += buffer[0];
            }
        }
        FT_Done_Face(face);
        ++read;
    }
    FT_Done_FreeType(library);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.6f %ld %lu\n", seconds, read, checksum);
    return 0;
}

#pragma once
// What the program knows of Unicode itself, apart from any font: the blocks (their ranges and
// names), which code points are assigned (a general category other than Cn, unassigned), the
// name of each character and a search by the words of the names. All of it comes from ICU, the
// library Qt itself is built on, so the data is the one Unicode version ICU carries (15.0 with
// Debian 12's ICU 72) and nothing of it is written here. The block names are spelled as Unicode
// writes them ("Greek and Coptic", "Latin-1 Supplement"): ICU has only the property names
// ("Greek_And_Coptic"), so the spelling is taken from Unicode's own Blocks.txt where Debian's
// unicode-data package installed it, matched to ICU's block by its first code point and loose
// name; without that file, or for a block it lacks, ICU's name is spelled by Unicode's rules
// (words apart, "and" and "for" in lower case, a series letter after a hyphen).

#include <QString>
#include <optional>
#include <vector>

#include "system/character_coverage.h"

namespace glyphora {

struct UnicodeBlock {
    CodePoint first = 0;
    CodePoint last = 0;
    QString name;
    int assigned = 0;  // how many of its code points are assigned
};

class UnicodeData {
public:
    // Where Debian installs Unicode's list of blocks.
    static constexpr char kDebianBlocksFile[] = "/usr/share/unicode/Blocks.txt";

    // The data of the run, made at the first call (a few milliseconds).
    static const UnicodeData& instance();

    // The names of the blocks spelled from `blocksFile` (Unicode's Blocks.txt) where it has
    // them; an empty path or a file that cannot be read spells every name from ICU's.
    explicit UnicodeData(const QString& blocksFile = QString::fromLatin1(kDebianBlocksFile));

    // Every block, in code order.
    const std::vector<UnicodeBlock>& blocks() const { return blocks_; }
    // The block of the code point; null outside every block.
    const UnicodeBlock* blockOf(CodePoint codePoint) const;

    bool isAssigned(CodePoint codePoint) const;
    // How many code points from `first` to `last` (both included) are assigned.
    int assignedIn(CodePoint first, CodePoint last) const;
    // The runs of assigned code points, in code order.
    const std::vector<CodeRange>& assignedRanges() const { return assigned_; }

    // The character's Unicode name ("CYRILLIC CAPITAL LETTER ZHE"); a character without one
    // (controls, private use, unassigned) is named by its kind and code, "<control-0009>".
    static QString characterName(CodePoint codePoint);

    // The first character from `from` on, in code order, whose name holds every word of
    // `words` as a whole word (without regard to case; words in names are parted by blanks and
    // hyphens); none when no character from there on matches, or `words` has no word.
    static std::optional<CodePoint> findByName(const QString& words, CodePoint from = 0);

    // The Unicode version of the data, "15.0".
    static QString version();

private:
    std::vector<UnicodeBlock> blocks_;
    std::vector<CodeRange> assigned_;  // runs of assigned code points, in code order
};

}  // namespace glyphora

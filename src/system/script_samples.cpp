/*
 * Decides whether a face can show a given sample text and, when it lacks most of the text's
 * letters, picks another text from what the face does cover. The replacement is a line of the
 * script with the most covered letters, cut to the characters the face has, or failing that the
 * first covered characters that can be seen. A text that is kept comes back with an empty script
 * name, a replacement with the name of its script line or of the symbol sample. OwnScriptSamples
 * finds a face's coverage by face name or file and remembers the replacement found for each
 * coverage, since finding one walks through every covered code point.
 */
#include "system/script_samples.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>

#include "system/font_services.h"

namespace glyphora {
namespace {

bool isLetter(CodePoint c) {
    // ICU counts the general categories of letters here, so ideographs and syllables are letters,
    // while digits, punctuation and combining marks are not.
    return u_isalpha(static_cast<UChar32>(c)) != 0;
}

// A character that shows something by itself: no control, format character, blank, combining
// mark or unassigned code (a symbol font's private-use characters show).
bool canBeSeen(CodePoint c) {
    const auto code = static_cast<UChar32>(c);
    const int8_t type = u_charType(code);
    if (type == U_PRIVATE_USE_CHAR) {
        return true;
    }
    // The white space test is needed beside the types: U+0020 is a space separator, which none of
    // the types listed here takes in.
    return type != U_UNASSIGNED && type != U_CONTROL_CHAR && type != U_FORMAT_CHAR &&
           type != U_SURROGATE && type != U_NON_SPACING_MARK && type != U_ENCLOSING_MARK &&
           type != U_COMBINING_SPACING_MARK && !u_isUWhiteSpace(code);
}

// The line's characters that the face covers; a blank is kept between covered runs.
QString cutToCoverage(const QString& line, const CharacterCoverage& coverage) {
    QString cut;
    bool blankPending = false;
    for (const char32_t c : line.toUcs4()) {
        if (c == U' ') {
            // A blank is only noted here and written before the next covered character, so none
            // leads, trails or is doubled. With A, B, E and F covered, "AB CD EF" becomes "AB EF".
            blankPending = !cut.isEmpty();
            continue;
        }
        if (!coverage.contains(c)) {
            continue;
        }
        if (blankPending) {
            cut += QLatin1Char(' ');
            blankPending = false;
        }
        cut += QString::fromUcs4(&c, 1);
    }
    return cut;
}

bool hasLetter(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    return std::any_of(codes.begin(), codes.end(), [](uint c) { return isLetter(c); });
}

// The first characters the face covers that can be seen.
QString firstCoveredCharacters(const CharacterCoverage& coverage) {
    QString run;
    // Counts characters rather than the length of `run`, where a character above U+FFFF takes two
    // UTF-16 units.
    int taken = 0;
    coverage.forEachRange([&](CodePoint first, CodePoint last) {
        // The limit is tested for each character as well as after each range, because a single
        // range can hold more characters than are wanted.
        for (CodePoint c = first; c <= last && taken < kSymbolSampleLength; ++c) {
            if (canBeSeen(c)) {
                run += QString::fromUcs4(&c, 1);
                ++taken;
            }
        }
        return taken < kSymbolSampleLength;
    });
    return run;
}

}  // namespace

QString ShownSample::headingMark() const {
    // Begins with a blank so that it can follow a heading directly, as in " (Greek sample)".
    return switched() ? QStringLiteral(" (") + scriptName + QStringLiteral(" sample)") : QString();
}

// Built at the first call and kept until the program ends, so the reference stays good. The order
// of the lines matters: ownScriptLine() prefers the earlier of two lines whose scripts are covered
// equally.
const std::vector<ScriptSampleLine>& scriptSampleLines() {
    static const std::vector<ScriptSampleLine> lines{
        {"Latin",
         {USCRIPT_LATIN},
         "Aa Bb Cc Dd Ee Ff Gg Hh Ii Jj Kk Ll Mm Nn Oo Pp Qq Rr Ss Tt Uu Vv Ww Xx Yy Zz "
         "0123456789 .,;:!?"},
        {"Greek",
         {USCRIPT_GREEK},
         "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ αβγδεζηθικλμνξοπρστυφχψω 0123456789 .,·;"},
        {"Cyrillic",
         {USCRIPT_CYRILLIC},
         "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдежзийклмнопрстуфхцчшщъыьэюя 0123456789 "
         ".,:;!?«»"},
        {"Armenian",
         {USCRIPT_ARMENIAN},
         "ԱԲԳԴԵԶԷԸԹԺԻԼԽԾԿՀՁՂՃՄՅՆՇՈՉՊՋՌՍՎՏՐՑՒՓՔՕՖ աբգդեզէըթժիլխծկհձղճմյնշոչպջռսվտրցւփքօֆ "
         "0123456789 ։՝՞"},
        {"Hebrew", {USCRIPT_HEBREW}, "אבגדהוזחטיכךלמםנןסעפףצץקרשת 0123456789 ־׃״"},
        {"Arabic", {USCRIPT_ARABIC}, "ابتثجحخدذرزسشصضطظعغفقكلمنهوي ٠١٢٣٤٥٦٧٨٩ ،؛؟"},
        {"Syriac", {USCRIPT_SYRIAC}, "ܐܒܓܕܗܘܙܚܛܝܟܠܡܢܣܥܦܨܩܪܫܬ ܀܁܂"},
        {"Thaana", {USCRIPT_THAANA}, "ހށނރބޅކއވމފދތލގޏސޑޒޓޔޕޖޗޘޙޚޛޜޝޞޟޠޡޢޣޤޥ 0123456789"},
        {"Devanagari",
         {USCRIPT_DEVANAGARI},
         "अआइईउऊऋएऐओऔ कखगघङचछजझञटठडढणतथदधनपफबभमयरलवशषसह ०१२३४५६७८९ ।॥"},
        {"Bengali", {USCRIPT_BENGALI}, "অআইঈউঊঋএঐওঔ কখগঘঙচছজঝঞটঠডঢণতথদধনপফবভমযরলশষসহ ০১২৩৪৫৬৭৮৯ ।"},
        {"Gurmukhi",
         {USCRIPT_GURMUKHI},
         "ਅਆਇਈਉਊਏਐਓਔ ਕਖਗਘਙਚਛਜਝਞਟਠਡਢਣਤਥਦਧਨਪਫਬਭਮਯਰਲਵੜਸਹ ੦੧੨੩੪੫੬੭੮੯ ।"},
        {"Gujarati", {USCRIPT_GUJARATI}, "અઆઇઈઉઊએઐઓઔ કખગઘચછજઝટઠડઢણતથદધનપફબભમયરલવશષસહ ૦૧૨૩૪૫૬૭૮૯"},
        {"Oriya", {USCRIPT_ORIYA}, "ଅଆଇଈଉଊଏଐଓଔ କଖଗଘଙଚଛଜଝଞଟଠଡଢଣତଥଦଧନପଫବଭମଯରଲଶଷସହ ୦୧୨୩୪୫୬୭୮୯"},
        {"Tamil", {USCRIPT_TAMIL}, "அஆஇஈஉஊஎஏஐஒஓஔ கஙசஞடணதநபமயரலவழளறன ௦௧௨௩௪௫௬௭௮௯"},
        {"Telugu", {USCRIPT_TELUGU}, "అఆఇఈఉఊఋఎఏఐఒఓఔ కఖగఘఙచఛజఝఞటఠడఢణతథదధనపఫబభమయరలవశషసహ ౦౧౨౩౪౫౬౭౮౯"},
        {"Kannada",
         {USCRIPT_KANNADA},
         "ಅಆಇಈಉಊಋಎಏಐಒಓಔ ಕಖಗಘಙಚಛಜಝಞಟಠಡಢಣತಥದಧನಪಫಬಭಮಯರಲವಶಷಸಹ ೦೧೨೩೪೫೬೭೮೯"},
        {"Malayalam",
         {USCRIPT_MALAYALAM},
         "അആഇഈഉഊഋഎഏഐഒഓഔ കഖഗഘങചഛജഝഞടഠഡഢണതഥദധനപഫബഭമയരലവശഷസഹ ൦൧൨൩൪൫൬൭൮൯"},
        {"Sinhala", {USCRIPT_SINHALA}, "අආඇඈඉඊඋඌඑඒඔඕ කඛගඝඞචඡජඣඤටඨඩඪණතථදධනපඵබභමයරලවශෂසහළෆ ෴"},
        {"Thai", {USCRIPT_THAI}, "กขฃคฅฆงจฉชซฌญฎฏฐฑฒณดตถทธนบปผฝพฟภมยรลวศษสหฬอฮ ๐๑๒๓๔๕๖๗๘๙ ฯๆ"},
        {"Lao", {USCRIPT_LAO}, "ກຂຄງຈຊຍດຕຖທນບປຜຝພຟມຢຣລວສຫອຮ ໐໑໒໓໔໕໖໗໘໙ ຯໆ"},
        {"Tibetan", {USCRIPT_TIBETAN}, "ཀཁགངཅཆཇཉཏཐདནཔཕབམཙཚཛཝཞཟའཡརལཤསཧཨ ༠༡༢༣༤༥༦༧༨༩ །"},
        {"Myanmar", {USCRIPT_MYANMAR}, "ကခဂဃငစဆဇဈညဋဌဍဎဏတထဒဓနပဖဗဘမယရလဝသဟဠအ ၀၁၂၃၄၅၆၇၈၉ ၊။"},
        {"Khmer", {USCRIPT_KHMER}, "កខគឃងចឆជឈញដឋឌឍណតថទធនបផពភមយរលវសហឡអ ០១២៣៤៥៦៧៨៩ ។"},
        {"Georgian", {USCRIPT_GEORGIAN}, "აბგდევზთიკლმნოპჟრსტუფქღყშჩცძწჭხჯჰ 0123456789 .,;:!?"},
        {"Ethiopic", {USCRIPT_ETHIOPIC}, "ሀለሐመሠረሰሸቀበተቸኀነኘአከኸወዐዘዠየደጀገጠጨጰጸፀፈፐ ፩፪፫፬፭፮፯፰፱ ፡።፣፤"},
        {"Cherokee", {USCRIPT_CHEROKEE}, "ᎠᎡᎢᎣᎤᎥᎦᎧᎨᎩᎪᎫᎬᎭᎮᎯᎰᎱᎲᎳᎴᎵᎶᎷᎸᎹᎺᎻᎼᎽᎾᎿ 0123456789"},
        {"Canadian Syllabics",
         {USCRIPT_CANADIAN_ABORIGINAL},
         "ᐁᐃᐅᐊᐯᐱᐳᐸᑌᑎᑐᑕᑫᑭᑯᑲᒉᒋᒍᒐᒣᒥᒧᒪᓀᓂᓄᓇ 0123456789 ᙮"},
        {"Tifinagh", {USCRIPT_TIFINAGH}, "ⴰⴱⴳⴷⴹⴻⴼⴽⵀⵃⵄⵅⵇⵉⵊⵍⵎⵏⵓⵔⵕⵖⵙⵚⵛⵜⵟⵡⵢⵣⵥ 0123456789"},
        {"Han",
         {USCRIPT_HAN},
         "一二三四五六七八九十百千 日月火水木金土 山川田人口手目耳 天地風雨 上中下大小 文字 "
         "0123456789 。、，"},
        {"Kana",
         {USCRIPT_HIRAGANA, USCRIPT_KATAKANA},
         "あいうえお かきくけこ さしすせそ たちつてと なにぬねの アイウエオ カキクケコ "
         "サシスセソ 0123456789 。、「」"},
        {"Hangul",
         {USCRIPT_HANGUL},
         "가나다라마바사아자차카타파하 ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ 0123456789 .,?!"},
    };
    return lines;
}

bool lacksLettersOf(const CharacterCoverage& coverage, const QString& text) {
    int letters = 0;
    int covered = 0;
    for (const char32_t c : text.toUcs4()) {
        if (isLetter(c)) {
            ++letters;
            covered += coverage.contains(c) ? 1 : 0;
        }
    }
    // Exactly half is enough: 2 of 4 letters covered gives 4 < 4, so the text stays, while 2 of 5
    // gives 4 < 5 and it is replaced. A text without letters gives 0 < 0 and is never found
    // lacking. A repeated letter counts each time it occurs.
    return 2 * covered < letters;
}

std::optional<ShownSample> ownScriptLine(const CharacterCoverage& coverage) {
    const std::vector<ScriptSampleLine>& table = scriptSampleLines();
    std::map<int, std::size_t> lineOfScript;
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (const int script : table[i].scripts) {
            lineOfScript.emplace(script, i);
        }
    }
    std::vector<long long> counts(table.size(), 0);
    coverage.forEachRange([&](CodePoint first, CodePoint last) {
        for (CodePoint c = first; c <= last; ++c) {
            UErrorCode error = U_ZERO_ERROR;
            const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &error);
            // Only letters count, so the digits and punctuation found in faces of many scripts
            // favour no line. Letters of a script without a line in the table are passed over.
            if (U_SUCCESS(error) && isLetter(c)) {
                if (const auto line = lineOfScript.find(script); line != lineOfScript.end()) {
                    ++counts[line->second];
                }
            }
        }
        return true;
    });
    // The most covered script first; among equals, the earlier line.
    std::vector<std::size_t> order(table.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // The sort must be stable, as `order` starts in table order and that order settles ties.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
    for (const std::size_t i : order) {
        // The counts are in falling order, so after the first zero no line has a covered letter
        // left to offer.
        if (counts[i] == 0) {
            break;
        }
        const QString cut = cutToCoverage(table[i].line, coverage);
        // A face may cover letters of a script but none of those in its line, for example only
        // accented Latin letters. The cut could then be bare digits, so the next script is tried.
        if (hasLetter(cut)) {
            return ShownSample{cut, table[i].name};
        }
    }
    // Reached by faces such as symbol fonts, whose characters belong to no line. No result means
    // that the face covers nothing that can be seen.
    const QString run = firstCoveredCharacters(coverage);
    if (run.isEmpty()) {
        return std::nullopt;
    }
    return ShownSample{run, QString::fromLatin1(kSymbolSampleName)};
}

ShownSample sampleInCoverage(const CharacterCoverage& coverage, const QString& text) {
    if (lacksLettersOf(coverage, text)) {
        if (std::optional<ShownSample> own = ownScriptLine(coverage)) {
            return *own;
        }
    }
    // Also reached when the face lacks the letters but has nothing of its own to show; the caller
    // then gets its text back unchanged.
    return {text, {}};
}

ShownSample OwnScriptSamples::shownIn(const QString& faceName, const QString& text) const {
    if (!enabled_) {
        return {text, {}};
    }
    for (const FaceInfo& face : fonts_.enumerateFamily(faceName)) {
        // The first face of the family that has a file decides for the whole family; later ones
        // are not looked at. Without such a face the text is kept.
        if (!face.file.isEmpty()) {
            return shownInCoverage(fonts_.faceCoverage(face.file, face.index), text);
        }
    }
    return {text, {}};
}

ShownSample OwnScriptSamples::shownInFile(const QString& path, int faceIndex,
                                          const QString& text) const {
    if (!enabled_) {
        return {text, {}};
    }
    return shownInCoverage(fonts_.faceCoverage(path, faceIndex), text);
}

ShownSample OwnScriptSamples::shownInCoverage(const CoveragePtr& coverage,
                                              const QString& text) const {
    // Without a coverage there is nothing to judge by, so the text is kept. A text the face can
    // show returns here too, before any search for a replacement.
    if (coverage == nullptr || !lacksLettersOf(*coverage, text)) {
        return {text, {}};
    }
    auto own = ownLines_.find(coverage);
    if (own == ownLines_.end()) {
        // The replacement depends on the coverage alone, so one entry serves every text. An empty
        // result is stored as well, which spares a face with nothing to show a second search. The
        // map is filled within a const method and without a lock here, so overlapping calls on one
        // object need ordering by the caller.
        own = ownLines_.emplace(coverage, ownScriptLine(*coverage)).first;
    }
    return own->second ? *own->second : ShownSample{text, {}};
}

}  // namespace glyphora

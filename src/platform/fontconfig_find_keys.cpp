/*
 * Turns a face record into the keys that finding fonts compares, reading its fontconfig pattern
 * where there is one and falling back on the record's format rank where there is none. Language
 * lists are the costly part, so each distinct language set is expanded once and kept, under
 * fontconfig's hash, for as long as the reader lives. Later faces with an equal set get the kept
 * list.
 */
#include "platform/fontconfig_find_keys.h"

#include <fontconfig/fontconfig.h>

namespace glyphora {
namespace {

// The format a face without its pattern has, from its preference rank.
QString formatOfRank(int rank) {
    switch (rank) {
    case 0:
        return QStringLiteral("TrueType");
    case 1:
        return QStringLiteral("CFF");
    case 2:
        return QStringLiteral("Type 1");
    default:
        return {};
    }
}

}  // namespace

FindKeyReader::~FindKeyReader() {
    // The sets kept here are the reader's own copies, made in languagesOf, so they are freed here
    // and not with the patterns.
    for (auto& sets : languages_) {
        for (auto& set : sets) {
            FcLangSetDestroy(set.first);
        }
    }
}

QStringList FindKeyReader::languagesOf(const FcLangSet* languages) {
    auto& sets = languages_[FcLangSetHash(languages)];
    // Different sets can share a hash, so a set counts as known only when fontconfig finds it
    // equal.
    for (const auto& set : sets) {
        if (FcLangSetEqual(set.first, languages)) {
            return set.second;
        }
    }
    QStringList tags;
    if (FcStrSet* strings = FcLangSetGetLangs(languages)) {
        if (FcStrList* list = FcStrListCreate(strings)) {
            while (const FcChar8* tag = FcStrListNext(list)) {
                tags << QString::fromUtf8(reinterpret_cast<const char*>(tag));
            }
            FcStrListDone(list);
        }
        FcStrSetDestroy(strings);
    }
    // The pattern owns the set passed in; a copy keeps the comparison above valid whatever becomes
    // of that pattern.
    sets.emplace_back(FcLangSetCopy(languages), tags);
    return tags;
}

FaceFindKeys FindKeyReader::keysOf(const FaceRecord& face) {
    FaceFindKeys keys;
    keys.face = face.info;
    keys.scalable = face.scalable;
    FcPattern* pattern = face.pattern;
    if (pattern == nullptr) {
        // Without a pattern, spacing and languages keep their defaults, and an unranked format
        // stays a null string.
        keys.format = formatOfRank(face.formatRank);
        return keys;
    }
    FcChar8* format = nullptr;
    if (FcPatternGetString(pattern, FC_FONTFORMAT, 0, &format) == FcResultMatch) {
        keys.format = QString::fromUtf8(reinterpret_cast<const char*>(format));
    }
    int spacing = FC_PROPORTIONAL;
    if (FcPatternGetInteger(pattern, FC_SPACING, 0, &spacing) == FcResultMatch) {
        keys.fixedPitch = spacing == FC_MONO || spacing == FC_CHARCELL;
    }
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(pattern, FC_LANG, 0, &languages) == FcResultMatch) {
        keys.languages = languagesOf(languages);
    }
    return keys;
}

}  // namespace glyphora

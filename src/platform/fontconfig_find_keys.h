#pragma once
// What finding fonts matches a listed face by, read from the face's fontconfig pattern: its
// format, whether it is scalable, its spacing and the languages fontconfig judges it to cover.
// Faces with the same languages share one list, made once.

#include <QHash>
#include <QStringList>
#include <vector>

#include "platform/face_record.h"

typedef struct _FcLangSet FcLangSet;

namespace glyphora {

class FindKeyReader {
  public:
    FindKeyReader() = default;
    ~FindKeyReader();
    FindKeyReader(const FindKeyReader&) = delete;
    FindKeyReader& operator=(const FindKeyReader&) = delete;

    FaceFindKeys keysOf(const FaceRecord& face);

  private:
    QStringList languagesOf(const FcLangSet* languages);

    // By fontconfig's hash of a language set: the sets met so far and their lists.
    QHash<unsigned int, std::vector<std::pair<FcLangSet*, QStringList>>> languages_;
};

}  // namespace glyphora

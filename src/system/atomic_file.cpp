#include "system/atomic_file.h"

#include <QSaveFile>

namespace glyphora {

bool replaceFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // commit() does not see a failure of the last flush of its buffer, so flush first: a short
    // file must never replace the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
    }
    return file.commit();
}

}  // namespace glyphora

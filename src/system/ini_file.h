#pragma once
// An initialization file: sections in square brackets, each followed by key=value lines. The
// reading and writing rules are those the settings file has always been handled with:
//
// Reading
// - Section and key names match without regard to case. The first section of a name is the one
//   read (and written); within it, the first line of a key.
// - Blanks and tabs around a section name, a key and a value are dropped; then one pair of
//   matching quotation marks (" or ') that encloses the value is removed.
// - Lines whose first non-blank character is ';' are comments. Lines before the first section,
//   lines that are neither a section header nor hold a '=' are never read.
// - At most kMaxValueLength characters of a value come back; a longer value is cut.
// - Lines may end in CR LF, LF or a lone CR. The file is UTF-8; a line whose bytes are no
//   UTF-8 (a file brought from a system whose code page was Windows-1252) is read as
//   Windows-1252.
//
// Writing (one key per call)
// - An existing key line is replaced by key=value, the key spelt as the file spells it.
// - A new key goes right after the last key line of the section (after the header when the
//   section has no key), a new section "[section]" with its key at the end of the file; a file
//   that did not exist becomes "[section]" CR LF "key=value" CR LF.
// - Every other line stays byte for byte as it was. A replaced key line keeps its own line end
//   (CR LF where it had none, as the last line of a file may); new lines end in CR LF. Every
//   line written so ends a line. The line written is UTF-8, also where it replaces a Windows-1252
//   line.
// - The value is written unchanged, so it must not hold a line break.
// - The file is replaced as replaceFileAtomically does (atomic_file.h): a program killed while
//   writing leaves the old or the new file; the file keeps its owner and mode; a file without
//   write permission is not written. A write that cannot be made (no write permission, a
//   folder that cannot be written and no file to write in place, a file that cannot be read)
//   reports false and leaves the file as it was.
// - The file is read, changed and replaced under the change lock (ChangeLock, atomic_file.h),
//   so writes made at the same time by several runs of the program all go in. A write that
//   cannot get the lock within kChangeLockWait throws a GlyphoraError with settingsBusyMessage
//   and changes nothing.
//
// Nothing stays open between calls: each one opens the file, and releases it before it returns.

#include <QString>

namespace glyphora {

// The error of a write that waited in vain for the change lock: which file, that another copy of
// the program is changing it, and to try again.
QString settingsBusyMessage(const QString& path);

class IniFile {
  public:
    static constexpr int kMaxValueLength = 1023;

    explicit IniFile(QString path);

    const QString& path() const { return path_; }

    // The value of `key` in `section`; `defaultValue` when the file, the section or the key is
    // missing or the file cannot be read.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;

    // Sets `key` in `section` to `value`; false when the file could not be written. Throws a
    // GlyphoraError when another run of the program held the change lock past the wait.
    bool writeString(const QString& section, const QString& key, const QString& value);

  private:
    QString path_;
};

}  // namespace glyphora

/*
 * Converts file names between the file system's bytes and QString without losing the bytes that
 * are not UTF-8. decodeFileName lets utf8SequenceAt find the valid sequences and turns each byte
 * outside them into a lone low surrogate; encodeFileName turns those surrogates back into the
 * bytes. The text of shownFileName is for display only, since its replacement characters no longer
 * tell which byte stood there.
 */
#include "system/file_names.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QStringDecoder>
#include <algorithm>

namespace glyphora {
namespace {

constexpr char16_t kFirstEscape = 0xDC80;  // stands for byte 0x80; U+DCFF for byte 0xFF
constexpr char16_t kLastEscape = 0xDCFF;
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point of the valid UTF-8 sequence at `pos` and its length; length 0 when the bytes
// there are no valid sequence (overlong forms and surrogates included).
std::pair<char32_t, int> utf8SequenceAt(const QByteArray& bytes, qsizetype pos) {
    const auto byteAt = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byteAt(pos);
    if (lead < 0x80) {
        return {lead, 1};
    }
    int length = 0;
    char32_t code = 0;
    // The smallest code that needs this length. The bytes C0 AF would give 0x2F, below 0x80, and
    // are refused as overlong.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return {0, 0};
    }
    // A sequence cut off by the end of the name is refused before its missing bytes are read.
    if (pos + length > bytes.size()) {
        return {0, 0};
    }
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(byteAt(pos + i))) {
            return {0, 0};
        }
        // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (byteAt(pos + i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < minimum || code > 0x10FFFF || surrogate) {
        return {0, 0};
    }
    return {code, length};
}

bool isEscape(char16_t c) {
    return c >= kFirstEscape && c <= kLastEscape;
}

void appendUtf8(QByteArray& bytes, char32_t code) {
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

QString decodeFileName(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    // Runs of valid sequences are decoded whole; a byte of no sequence becomes its escape. A
    // byte order mark at the start of a run is a character of the name like any other.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                  QStringDecoder::Flag::Stateless);
    // Start of the valid bytes not yet decoded; those from here up to pos are waiting.
    qsizetype run = 0;
    for (qsizetype pos = 0; pos < bytes.size();) {
        const int length = utf8SequenceAt(bytes, pos).second;
        if (length != 0) {
            pos += length;
            continue;
        }
        // For the bytes 61 E9 62 this adds "a", then U+DCE9 for the byte E9. Only that one byte is
        // skipped, as a valid sequence may begin right after it.
        name += utf8(QByteArrayView(bytes.constData() + run, pos - run));
        name += QChar(static_cast<char16_t>(kFirstEscape - 0x80 +
                                            static_cast<unsigned char>(bytes[pos])));
        run = ++pos;
    }
    name += utf8(QByteArrayView(bytes.constData() + run, bytes.size() - run));
    return name;
}

QByteArray encodeFileName(const QString& name) {
    // Without surrogates (an escape is one) a name is its UTF-8 bytes.
    if (std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.isSurrogate(); })) {
        return name.toUtf8();
    }
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // Pairs must be tested before escapes, because the low half of a real character can lie in
        // the escape range: U+10080 is D800 DC80 and has to become four bytes, not the byte 0x80.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            appendUtf8(bytes, QChar::surrogateToUcs4(c, name[i + 1].unicode()));
            ++i;
        } else if (isEscape(c)) {
            bytes += static_cast<char>(c - kFirstEscape + 0x80);
        } else if (QChar::isSurrogate(c)) {
            // Any other lone surrogate stands for no byte and has no UTF-8 form, so this text does
            // not survive the way back.
            appendUtf8(bytes, kReplacement);
        } else {
            appendUtf8(bytes, c);
        }
    }
    return bytes;
}

QString shownFileName(const QString& name) {
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const bool paired =
            shown[i].isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate();
        // Skipping the low half keeps a real character whole even where that half looks like an
        // escape.
        if (paired) {
            ++i;
        } else if (shown[i].isSurrogate()) {
            shown[i] = QChar(static_cast<char16_t>(kReplacement));
        }
    }
    return shown;
}

bool qtReachesFileName(const QString& name) {
    // A name with an escape fails here: encodeFileName yields the raw byte, which Qt's encoding
    // does not.
    return QFile::encodeName(name) == encodeFileName(name);
}

bool openFileForReading(QFile& file, const QString& path) {
    const int fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // On success the file owns the descriptor and closes it; on failure it must be closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace glyphora

/*
 * Reads PNG files through a reader held to that one format, and builds icons whose engine keeps
 * the files sorted by width beside a cache of their pictures. A request for a pixmap picks a file
 * by width, reads it into the cache if needed, and shrinks the picture when it is too large.
 * Questions about sizes are answered from the listed sizes without reading a file.
 */
#include "controls/png_pictures.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace glyphora {

QPixmap readPng(const QString& path) {
    QImageReader reader(path, "png");
    // Told the format, the reader still asks each image plug-in first unless told not to guess.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

namespace {

class PngSizesIconEngine : public QIconEngine {
  public:
    explicit PngSizesIconEngine(std::vector<PngOfSize> files) : files_(std::move(files)) {
        std::sort(files_.begin(), files_.end(), [](const PngOfSize& a, const PngOfSize& b) {
            return a.size.width() < b.size.width();
        });
        // Sized after the sort, so that read_[i] is the picture of files_[i]; neither list changes
        // length later, which keeps the references from pictureOf valid.
        read_.resize(files_.size());
    }

    QIconEngine* clone() const override { return new PngSizesIconEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const PngOfSize& file : files_) {
            sizes << file.size;
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (files_.empty()) {
            return {};
        }
        return files_[fileFor(size)].size.scaled(size, Qt::KeepAspectRatio).boundedTo(size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (files_.empty() || size.isEmpty()) {
            return {};
        }
        // Scaled down to a size between two files', never up beyond the largest.
        const QPixmap& picture = pictureOf(fileFor(size));
        // With files 16 and 32 pixels square, a request for 24 by 24 picks the 32 file and scales
        // it to 24; a request for 48 by 48 also picks 32 but gets it unscaled.
        return picture.width() <= size.width() && picture.height() <= size.height()
                   ? picture
                   : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

  private:
    // The smallest file at least as wide as `size`, else the widest.
    std::size_t fileFor(const QSize& size) const {
        for (std::size_t i = 0; i < files_.size(); ++i) {
            if (files_[i].size.width() >= size.width()) {
                return i;
            }
        }
        // With no files this would wrap round to a huge index, so callers check for an empty list
        // first.
        return files_.size() - 1;
    }

    const QPixmap& pictureOf(std::size_t index) {
        // A null entry means not read yet; a file that cannot be read stays null and is tried
        // again at the next request.
        if (read_[index].isNull()) {
            read_[index] = readPng(files_[index].path);
        }
        return read_[index];
    }

    std::vector<PngOfSize> files_;
    std::vector<QPixmap> read_;
};

}  // namespace

QIcon iconFromPngs(std::vector<PngOfSize> files) {
    return QIcon(new PngSizesIconEngine(std::move(files)));
}

}  // namespace glyphora

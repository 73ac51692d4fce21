/*
 * Reads the source with qpdf, turns each entry into an outline dictionary, groups these into a
 * tree of two levels, links them and hangs the tree from the catalogue before writing the target.
 * The tree must be complete before it is linked, since siblings and counts are taken from the
 * finished lists. Failures and aborts alike are thrown as exceptions and leave through one
 * handler, which removes the target.
 */
#include "platform/pdf_outline.h"

// qpdf 11 names its pointer kind as std::shared_ptr throughout.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "system/glyphora_error.h"

namespace glyphora {
namespace {

// An outline item and the items under it.
struct OutlineNode {
    // A handle refers to a shared object, so copying a node or its handle still changes the same
    // dictionary in the document.
    QPDFObjectHandle item;
    std::vector<OutlineNode> children;
};

// Links `nodes` as the children of `parent` (/First, /Last, each /Parent, /Prev, /Next).
void linkChildren(QPDFObjectHandle parent, std::vector<OutlineNode>& nodes) {
    // Of three siblings, the first gets only /Next, the second both links, the third only /Prev.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        QPDFObjectHandle item = nodes[i].item;
        item.replaceKey("/Parent", parent);
        if (i > 0) {
            item.replaceKey("/Prev", nodes[i - 1].item);
        }
        if (i + 1 < nodes.size()) {
            item.replaceKey("/Next", nodes[i + 1].item);
        }
        if (!nodes[i].children.empty()) {
            linkChildren(item, nodes[i].children);
            // Negative: the item is shown closed, its children hidden.
            item.replaceKey("/Count",
                            QPDFObjectHandle::newInteger(-static_cast<long long>(
                                nodes[i].children.size())));
        }
    }
    if (!nodes.empty()) {
        parent.replaceKey("/First", nodes.front().item);
        parent.replaceKey("/Last", nodes.back().item);
    }
}

QPDFObjectHandle makeItem(QPDF& pdf, const PdfOutlineEntry& entry,
                          const std::vector<QPDFPageObjectHelper>& pages) {
    // With 3 pages, 0 to 2 pass. The sign is tested first because a negative number cast to size_t
    // would become huge.
    if (entry.page < 0 || static_cast<std::size_t>(entry.page) >= pages.size()) {
        throw std::out_of_range("outline page");
    }
    QPDFObjectHandle destination = QPDFObjectHandle::newArray();
    destination.appendItem(pages[static_cast<std::size_t>(entry.page)].getObjectHandle());
    destination.appendItem(QPDFObjectHandle::newName("/XYZ"));
    destination.appendItem(QPDFObjectHandle::newNull());
    destination.appendItem(QPDFObjectHandle::newNull());
    destination.appendItem(QPDFObjectHandle::newNull());
    // Indirect, so that parent and siblings can refer to it by reference; the links form cycles,
    // which direct objects cannot hold.
    QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(entry.title.toStdString()));
    item.replaceKey("/Dest", destination);
    return item;
}

}  // namespace

void writePdfWithOutline(const QString& source, const QString& target,
                         const QList<PdfOutlineEntry>& entries, const std::atomic<bool>* abort) {
    // Throwing is what gets out of qpdf's write() from inside its progress callback. A null
    // `abort` never stops the work.
    const auto stopWhenAborted = [abort] {
        if (abort != nullptr && *abort) {
            throw std::runtime_error("aborted");
        }
    };
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(QFile::encodeName(source).constData());
        const std::vector<QPDFPageObjectHelper> pages =
            QPDFPageDocumentHelper(pdf).getAllPages();
        std::vector<OutlineNode> top;
        for (const PdfOutlineEntry& entry : entries) {
            OutlineNode node{makeItem(pdf, entry, pages), {}};
            // Levels 0, 1, 1, 0 give two top items, the first with two children. A deeper level
            // also goes under the last top item, and an entry with none before it becomes a top
            // item itself.
            if (entry.level > 0 && !top.empty()) {
                top.back().children.push_back(node);
            } else {
                top.push_back(node);
            }
        }
        QPDFObjectHandle root = pdf.getRoot();
        // Without entries the catalogue stays as it was, but the file is still written.
        if (!top.empty()) {
            QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
            linkChildren(outlines, top);
            // Positive and without the children: only the top items are visible while these are
            // closed.
            outlines.replaceKey("/Count",
                                QPDFObjectHandle::newInteger(static_cast<long long>(top.size())));
            root.replaceKey("/Outlines", outlines);
            root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
        }
        // qpdf still reads page data from `source` while writing, so `target` must be a different
        // file.
        QPDFWriter writer(pdf, QFile::encodeName(target).constData());
        // Many small objects (the outline's, the pages') go into compressed object streams.
        writer.setObjectStreamMode(qpdf_o_generate);
        // The writer reports every percent it has written: an abort is seen there.
        writer.registerProgressReporter(
            std::make_shared<QPDFWriter::FunctionProgressReporter>(
                [&stopWhenAborted](int) { stopWhenAborted(); }));
        // Catches an abort raised during the preparation, before the first progress report.
        stopWhenAborted();
        writer.write();
    } catch (const std::exception&) {
        // The writer has been destroyed by now, so its file is closed before it is removed.
        QFile::remove(target);
        throw GlyphoraError(QStringLiteral("Unable to write to ") + target);
    }
}

}  // namespace glyphora

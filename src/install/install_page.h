#pragma once
// The controls of the Preview/Install page.

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace glyphora {

class InstallPage : public QWidget {
    Q_OBJECT
public:
    explicit InstallPage(QWidget* parent = nullptr);

    QLabel* lblPreviewSample;
    QPlainTextEdit* memDispPreview;
};

}  // namespace glyphora

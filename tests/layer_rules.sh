#!/usr/bin/env bash
# Checks the include rule of the layers over the sources under SRC (default: ../src):
#  - a core file (src/system/ and each subsystem folder outside its ui/) includes nothing from
#    ui/, controls/ or platform/, and no Qt module but Qt Core;
#  - a platform/ file includes no Qt Widgets header;
#  - a ui/ or controls/ file includes no fontconfig, FreeType or CUPS header.
# Prints every offending line and fails when there is one.
set -uo pipefail
src="${1:-$(dirname "${BASH_SOURCE[0]}")/../src}"
cd "$src" || exit 2

widgets='<(QtWidgets/|QtPrintSupport/|QApplication|QWidget|QDialog|QMainWindow|QAbstract(Button|ItemView|ScrollArea|Spin|Slider)|QPush|QCheckBox|QComboBox|QLabel|QLineEdit|QListView|QListWidget|QTreeView|QTableView|QTabWidget|QTabBar|QMessageBox|QPlainTextEdit|QTextEdit|QScrollArea|QScrollBar|QSpinBox|QFrame|QGroupBox|QProgressBar|QStyle|QLayout|QBoxLayout|QHBoxLayout|QVBoxLayout|QGridLayout|QPrintDialog|QPageSetupDialog|QHeaderView|QFileDialog|QSplashScreen|QToolTip|QAccessibleWidget)'
native='<(fontconfig/|freetype/|ft2build\.h|FT_|cups/)'
gui='<(QtGui/|QtWidgets/|QtPrintSupport/|QFont|QRawFont|QPainter|QPaintDevice|QPixmap|QImage|QColor|QPen|QBrush|QGuiApplication|QPrinter|QPageLayout|QTextLayout|QKeyEvent|QCursor|QIcon|QAccessible)'

failures=0
report() {  # pattern, what, files...
    local pattern="$1" what="$2"
    shift 2
    local hits
    hits=$(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*$pattern" "$@" /dev/null)
    if [[ -n "$hits" ]]; then
        echo "$what:"
        echo "$hits"
        failures=1
    fi
}

mapfile -t core < <(find . -path ./platform -prune -o -path ./controls -prune -o -path '*/ui' -prune \
                         -o -type f \( -name '*.h' -o -name '*.cpp' \) -print)
mapfile -t platform < <(find ./platform -type f \( -name '*.h' -o -name '*.cpp' \))
mapfile -t windows < <(find . \( -path './controls/*' -o -path '*/ui/*' \) -type f \
                            \( -name '*.h' -o -name '*.cpp' \))

report '"([a-z_]+/)*(ui|controls|platform)/' "core files that include the windows or the platform layer" "${core[@]}"
report "$gui" "core files that include a Qt module other than Qt Core" "${core[@]}"
report "$native" "core files that include fontconfig, FreeType or CUPS" "${core[@]}"
report "$widgets" "platform files that include a Qt Widgets header" "${platform[@]}"
report '"(controls|([a-z_]+/)*ui)/' "platform files that include the windows" "${platform[@]}"
report "$native" "window files that include fontconfig, FreeType or CUPS" "${windows[@]}"

if ((failures)); then
    echo "layer rules: broken"
    exit 1
fi
echo "layer rules: ${#core[@]} core, ${#platform[@]} platform, ${#windows[@]} window files checked"

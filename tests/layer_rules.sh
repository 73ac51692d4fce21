#!/usr/bin/env bash
# Checks the include rule of the layers and the order of the folders over the sources under SRC:
#
#   layer_rules.sh [SRC [QT_WIDGETS_INCLUDE_DIR [QT_PRINT_SUPPORT_INCLUDE_DIR]]]
#
# SRC defaults to ../src; the Qt folders default to those under `qmake6 -query
# QT_INSTALL_HEADERS` (the test passes the ones CMake found).
#
#  - a core file (src/system/ and each subsystem folder outside its ui/) includes nothing from
#    ui/, controls/ or platform/, and no Qt module but Qt Core;
#  - a core file outside app/ includes nothing from app/ (app/ui/ included);
#  - a platform/ file includes no header of Qt Widgets' include folder and none of Qt Print
#    Support's that bring in Qt Widgets (its dialogs; its printer is the platform's to use), and
#    nothing from the windows;
#  - a ui/ or controls/ file includes no fontconfig, FreeType or CUPS header;
#  - no file includes a header of a folder above it (see "The order of the folders" below).
# Prints every offending line with the rules it breaks, and fails when there is one.
set -uo pipefail

# ---------------------------------------------------------------------------------------------
# EXCEPTIONS. Includes that may break the order of the folders, each as FILE:HEADER under src/,
# with its reason in docs/ARCHITECTURE.md. There are none; nothing may break a rule.
exceptions=(
)
# ---------------------------------------------------------------------------------------------

# The order of the folders, from top to bottom: app → the subsystems → controls / platform →
# system. A file may include its own folder's headers and those below it:
#   app/ui            anything
#   app/              system/ and the subsystems' cores
#   SUBSYSTEM/ui/     system/, platform/, controls/, its own core, and the cores of the
#                     subsystems it may include (below); never another subsystem's ui/
#   SUBSYSTEM/        system/ and the cores of the subsystems it may include
#   controls/         system/ (not platform/)
#   platform/         system/ (not controls/)
#   system/           system/ alone
# Between the subsystems, what each may include (each need is the code's today):
#   catalogue   settings             the detail pane shows the sample text
#   views       catalogue settings   the pages show the current font, the selected fonts and
#                                    the sample text
#   printing    settings             the printouts print the sample texts
#   install     printing             preview printing prints through the print job
#   settings    (none)
#   fontinfo    (none)               a face's information, from the reader's interface alone
declare -A subsystem_may_include=(
    [catalogue]="settings"
    [views]="catalogue settings"
    [printing]="settings"
    [install]="printing"
    [settings]=""
    [fontinfo]=""
)
subsystems=(catalogue views printing settings install fontinfo)

src="${1:-$(dirname "${BASH_SOURCE[0]}")/../src}"
qt_headers=""
qt_dir() {  # module
    if [[ -z "$qt_headers" ]]; then
        qt_headers=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null) || qt_headers=""
    fi
    echo "$qt_headers/$1"
}
widgets_dir="${2:-$(qt_dir QtWidgets)}"
print_support_dir="${3:-$(qt_dir QtPrintSupport)}"
for dir in "$widgets_dir" "$print_support_dir"; do
    if [[ ! -d "$dir" ]]; then
        echo "layer rules: no Qt include folder at '$dir'" >&2
        exit 2
    fi
done
cd "$src" || exit 2

# Every header in Qt Widgets' include folder.
declare -A widgets_header=()
for path in "$widgets_dir"/*; do
    widgets_header[$(basename "$path")]=1
done
# Qt Print Support's headers that bring in Qt Widgets: those that include a Qt Widgets header
# other than its global definitions (which every Print Support header includes), and those that
# include such a header of Print Support's.
declare -A print_widgets_header=()
while :; do
    grown=0
    for path in "$print_support_dir"/*; do
        name=$(basename "$path")
        [[ -n "${print_widgets_header[$name]:-}" ]] && continue
        while read -r included; do
            base=$(basename "$included")
            if [[ "$included" == QtWidgets/* && "$base" != qtwidgetsglobal.h ]] ||
               [[ ( "$included" == QtPrintSupport/* || "$included" != */* ) &&
                  -n "${print_widgets_header[$base]:-}" ]]; then
                print_widgets_header[$name]=1
                grown=1
                break
            fi
        done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/p' "$path")
    done
    ((grown)) || break
done

native='^<(fontconfig/|freetype/|ft2build\.h|FT_|cups/)'
gui='^<(QtGui/|QtWidgets/|QtPrintSupport/|QFont|QRawFont|QPainter|QPaintDevice|QPixmap|QImage|QColor|QPen|QBrush|QGuiApplication|QPrinter|QPageLayout|QTextLayout|QKeyEvent|QCursor|QIcon|QAccessible)'

declare -A excepted=()
for pair in "${exceptions[@]}"; do
    excepted[$pair]=1
done
declare -A exception_used=()

# The folder of a file or header under src/: system, platform, controls, app, app/ui, a
# subsystem or a subsystem's ui; empty for anything else.
folder_of() {
    local path="$1" top rest
    top="${path%%/*}"
    [[ "$path" == */* ]] || { echo ""; return; }
    rest="${path#*/}"
    case "$top" in
        system|platform|controls) echo "$top" ;;
        app|catalogue|views|printing|settings|install|fontinfo)
            if [[ "$rest" == ui/* ]]; then echo "$top/ui"; else echo "$top"; fi ;;
        *) echo "" ;;
    esac
}

is_subsystem() {
    local s
    for s in "${subsystems[@]}"; do
        [[ "$1" == "$s" ]] && return 0
    done
    return 1
}

# Whether a file of folder `from` may include a header of folder `to`.
order_allows() {
    local from="$1" to="$2" subsystem other
    [[ "$from" == "$to" || "$to" == system ]] && return 0
    case "$from" in
        app/ui) return 0 ;;
        app) is_subsystem "$to" && return 0 ;;
        system|platform|controls) ;;
        */ui)
            subsystem="${from%/ui}"
            [[ "$to" == platform || "$to" == controls || "$to" == "$subsystem" ]] && return 0
            ;&
        *)
            subsystem="${from%/ui}"
            for other in ${subsystem_may_include[$subsystem]}; do
                [[ "$to" == "$other" ]] && return 0
            done
            ;;
    esac
    return 1
}

core=0
platform=0
windows=0
offending=0
while IFS= read -r -d '' file; do
    file="${file#./}"
    folder=$(folder_of "$file")
    layer=core
    case "$folder" in
        platform) layer=platform; ((platform++)) ;;
        controls|*/ui) layer=windows; ((windows++)) ;;
        *) ((core++)) ;;
    esac
    while IFS= read -r hit; do
        line="${hit%%:*}"
        text="${hit#*:}"
        header=$(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*("[^"]*"|<[^>]*>).*/\1/p' \
                 <<<"$text")
        [[ -n "$header" ]] || continue
        name="${header:1:${#header}-2}"
        if [[ -n "${excepted[$file:$name]:-}" ]]; then
            exception_used[$file:$name]=1
            continue
        fi
        broken=()
        if [[ "$header" == \"* ]]; then
            to=$(folder_of "$name")
            if [[ "$layer" == core ]]; then
                [[ "$name" =~ ^([a-z_]+/)*(ui|controls|platform)/ ]] &&
                    broken+=("core files include nothing from ui/, controls/ or platform/")
                [[ "$to" == app* && "$folder" != app ]] &&
                    broken+=("core files outside app/ include nothing from app/")
            fi
            [[ "$layer" == platform && "$name" =~ ^(controls|([a-z_]+/)*ui)/ ]] &&
                broken+=("platform files include nothing from the windows")
            [[ -n "$to" ]] && ! order_allows "$folder" "$to" &&
                broken+=("the order of the folders: $folder/ may not include $to/")
        else
            [[ "$layer" == core && "$header" =~ $gui ]] &&
                broken+=("core files include no Qt module but Qt Core")
            [[ "$layer" == core && "$header" =~ $native ]] &&
                broken+=("core files include no fontconfig, FreeType or CUPS header")
            [[ "$layer" == windows && "$header" =~ $native ]] &&
                broken+=("window files include no fontconfig, FreeType or CUPS header")
            if [[ "$layer" == platform ]]; then
                module=""
                [[ "$name" == */* ]] && module="${name%%/*}"
                base="${name##*/}"
                if [[ "$module" == QtWidgets ]] ||
                   [[ -z "$module" && -n "${widgets_header[$base]:-}" ]]; then
                    broken+=("platform files include no Qt Widgets header")
                elif [[ ( "$module" == QtPrintSupport || -z "$module" ) &&
                        -n "${print_widgets_header[$base]:-}" ]]; then
                    broken+=("platform files include none of Qt Print Support's widgets")
                fi
            fi
        fi
        if ((${#broken[@]})); then
            offending=1
            printf '%s:%s:%s\n' "$file" "$line" "$text"
            printf '    breaks: %s\n' "${broken[@]}"
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

for pair in "${exceptions[@]}"; do
    [[ -n "${exception_used[$pair]:-}" ]] ||
        echo "layer rules: the exception $pair is no longer needed; remove it"
done

if ((offending)); then
    echo "layer rules: broken"
    exit 1
fi
echo "layer rules: $core core, $platform platform, $windows window files checked" \
     "(${#exceptions[@]} exceptions)"

# Checks of the files that Glyphora installs, shared by installed_program_test.sh (the files that
# `cmake --install` puts under a prefix) and debian_package_test.sh (the same files taken out of
# the package). Sourced; each check calls fail, which the sourcing script defines.

# The desktop entry and the metainfo: their validators, the font types they open and the
# description's kinds of font file.
check_desktop_entry_and_metainfo() {
    local desktop="$1" metainfo="$2" work="$3"
    desktop-file-validate "$desktop" || fail "desktop-file-validate refused the desktop entry"
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused the metainfo"
    grep -qx 'Exec=glyphora %F' "$desktop" ||
        fail "the desktop entry does not start glyphora with the files"

    sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort -u >"$work/desktop-types"
    # The types the program must open: the font types (those drawn with the font icon) that the
    # shared MIME database gives to the program's file names and their aliases, and the names
    # other databases use. (The database gives *.otc to OpenDocument chart templates alone.)
    local types=(font/ttf application/x-font-ttf font/otf application/x-font-otf
        font/collection font/ttc)
    local glob type found
    for glob in '*.ttf' '*.otf' '*.ttc' '*.otc'; do
        found=0
        while read -r type; do
            grep -qx "$type:font-x-generic" /usr/share/mime/generic-icons || continue
            found=1
            types+=("$type")
            while read -r alias; do
                types+=("$alias")
            done < <(awk -v type="$type" '$2 == type { print $1 }' /usr/share/mime/aliases)
        done < <(awk -F: -v glob="$glob" '$3 == glob { print $2 }' /usr/share/mime/globs2)
        [[ "$glob" == '*.otc' || $found == 1 ]] ||
            fail "the shared MIME database names no font type for $glob"
    done
    for type in "${types[@]}"; do
        grep -qxF "$type" "$work/desktop-types" ||
            fail "the desktop entry's MimeType lacks $type"
    done

    sed -n 's:.*<mediatype>\(.*\)</mediatype>.*:\1:p' "$metainfo" | sort -u >"$work/metainfo-types"
    diff "$work/desktop-types" "$work/metainfo-types" >&2 ||
        fail "the metainfo provides other media types than the desktop entry opens"

    local description
    description="$(sed -n '/<description>/,/<\/description>/p' "$metainfo")"
    for kind in TrueType OpenType collection; do
        grep -q "$kind" <<<"$description" || fail "the metainfo's description does not name $kind"
    done
}

# The manual page, gzip-compressed as Debian wants it: it renders without a warning, names the
# program in its NAME section, and describes every option of `glyphora --help` and the version
# of `glyphora --version`.
check_manual_page() {
    local page="$1" program="$2" work="$3"
    gzip -t "$page" || fail "the manual page is not gzip-compressed"
    # The gzip header keeps no file name (flag bit 3) and no time (bytes 4 to 7): gzip -n.
    read -r flags time < <(od -An -tu1 -j3 -N5 "$page" | awk '{ print $1, $2 + $3 + $4 + $5 }')
    ((flags & 8)) && fail "the compressed manual page keeps its file name"
    ((time == 0)) || fail "the compressed manual page keeps a time"

    LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings=w -l "$page" >"$work/man.txt" 2>"$work/man-warnings.txt" ||
        fail "man -l failed: $(cat "$work/man-warnings.txt")"
    [[ ! -s "$work/man-warnings.txt" ]] ||
        fail "the manual page renders with warnings: $(cat "$work/man-warnings.txt")"
    zcat "$page" | groff -man -ww -z 2>"$work/groff-warnings.txt"
    [[ ! -s "$work/groff-warnings.txt" ]] ||
        fail "groff warns about the manual page: $(cat "$work/groff-warnings.txt")"
    [[ "$(lexgrog "$page")" == *': "glyphora - '* ]] ||
        fail "lexgrog finds no NAME section: $(lexgrog "$page")"

    local option
    for option in $("$program" --help | grep -oE '(^|[ ,])--?[a-z]+' | tr -d ' ,'); do
        grep -qE -- "(^|[ ,])$option([ ,]|$)" "$work/man.txt" ||
            fail "the manual page does not describe $option"
    done
    local version
    version="$("$program" --version)"
    grep -qF "$version" "$work/man.txt" || fail "the manual page is not of $version"
    grep -q 'glyphora \[FILE|FOLDER\]\.\.\.' "$work/man.txt" ||
        fail "the manual page's synopsis is not the command line of glyphora --help"
}

# The copyright file, in Debian's machine-readable format: its header, a Files paragraph for
# every file (*), a copyright and a licence in each Files paragraph, and the text of every
# licence named.
check_copyright_file() {
    local copyright="$1"
    [[ "$(head -n 1 "$copyright")" == \
        'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ]] ||
        fail "the copyright file does not begin with the format's header"
    grep -qx 'Upstream-Name: Glyphora' "$copyright" || fail "the copyright file names no upstream"
    grep -qx 'Files: \*' "$copyright" || fail "the copyright file has no paragraph for all files"
    local problems
    problems="$(awk '
        function finish() {
            if (files && (!copyright || licence == "")) print "a Files paragraph lacks Copyright or License"
            if (files && licence != "" && !licence_text) named[licence] = 1
            files = copyright = licence_text = 0; licence = ""
        }
        /^$/ { finish(); next }
        /^Files:/ { files = 1 }
        /^Copyright:/ { copyright = 1 }
        /^License:/ {
            licence = $2
            if (!files) { texts[licence] = 0 }
            text_of = licence
            next
        }
        /^ / && text_of != "" { if (files) licence_text = 1; else texts[text_of] = 1; next }
        /^[A-Za-z-]+:/ { text_of = "" }
        END {
            finish()
            for (name in named) if (!texts[name]) print "the licence " name " has no text"
        }' "$copyright")"
    [[ -z "$problems" ]] || fail "copyright file: $problems"
}

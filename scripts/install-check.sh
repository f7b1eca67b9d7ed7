#!/usr/bin/env bash
# Installs Tolvane into a temporary prefix and checks it as a user meets it: the desktop entry,
# the AppStream file and the man page validate; run by a user who may write the prefix (root),
# tolvane-chart writes nothing into it; from a read-only prefix, as an unprivileged user,
# tolvane-chart writes the right chart and creates the profile in that user's data folder, and
# the window starts with no error box; with SOURCE_DATE_EPOCH two runs write the same PDFs; the
# Debian package builds, holds every installed file and passes lintian.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)"

work="$(mktemp -d)"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    chmod -R u+w "$work" && rm -rf "$work"
}
trap cleanup EXIT
prefix="$work/prefix"
cmake --install build-release --prefix "$prefix" >/dev/null
installed="$(sed "s|^$prefix||" build-release/install_manifest.txt)"

desktop-file-validate "$prefix/share/applications/tolvane.desktop"
desktop-file-validate "$prefix/share/applications/tolvane-workbench.desktop"
# The one warning let through: the ID is not in reverse-DNS form, since the project has no
# domain of its own to put in front of it.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
    "$prefix/share/metainfo/tolvane.metainfo.xml"
# The flute files' type, as the system's MIME database takes it.
mkdir -p "$work/mime/packages"
cp "$prefix/share/mime/packages/tolvane-flute.xml" "$work/mime/packages/"
update-mime-database "$work/mime"
[ -f "$work/mime/application/x-tolvane-flute.xml" ] ||
    { echo "install-check: the flute files' MIME type is not taken" >&2; exit 1; }
# Every page reads on a plain-ASCII terminal as on a UTF-8 one: any warning fails.
for page in tolvane tolvane-chart tolvane-workbench; do
    for device in ascii utf8; do
        warnings="$(zcat "$prefix/share/man/man1/$page.1.gz" | groff -man -ww -z -T"$device" 2>&1)"
        [ -z "$warnings" ] ||
            { echo "install-check: man page $page on $device: $warnings" >&2; exit 1; }
    done
done

# Run by a user who may write the prefix, as root may an installed program's: nothing new in it,
# and the profile in that user's data folder.
before="$(find "$prefix" | sort)"
mkdir -p "$work/owner/out"
(cd "$work/owner/out" && env -i HOME="$work/owner" PATH=/usr/bin:/bin "$prefix/bin/tolvane-chart" --all)
[ "$(find "$prefix" | sort)" = "$before" ] ||
    { echo "install-check: tolvane-chart wrote into its prefix:" >&2;
      diff <(echo "$before") <(find "$prefix" | sort) >&2; exit 1; }
[ -f "$work/owner/.local/share/tolvane/18sun.txt" ] ||
    { echo "install-check: no profile in the data folder of the prefix's owner" >&2; exit 1; }
echo "install-check: installed tolvane-chart, run by the prefix's owner, wrote nothing into it"

# Reproducible files: with SOURCE_DATE_EPOCH (the package's changelog date), two runs of the
# installed program, a second apart, write the same PDFs byte for byte.
epoch="$(dpkg-parsechangelog -l packaging/changelog -STimestamp)"
for run in 1 2; do
    mkdir -p "$work/owner/same$run"
    (cd "$work/owner/same$run" && env -i HOME="$work/owner" PATH=/usr/bin:/bin \
        SOURCE_DATE_EPOCH="$epoch" "$prefix/bin/tolvane-chart" --length 23 --sheet --template \
        --tuning --sensitivity >/dev/null)
    sleep 1
done
for pdf in "$work/owner/same1"/*.pdf; do
    cmp "$pdf" "$work/owner/same2/$(basename "$pdf")" ||
        { echo "install-check: $(basename "$pdf") differs between two runs" >&2; exit 1; }
done
echo "install-check: two runs with SOURCE_DATE_EPOCH wrote the same PDFs"

# Read-only for everyone, as an installed program is for its users.
chmod -R a+rX,a-w "$prefix"
chmod a+rx "$work"
home="$work/home"
mkdir -p "$home/out"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    echo "install-check: not root, so the programs run as $(id -un), not as nobody"
fi

(cd "$home/out" && env -i HOME="$home" PATH=/usr/bin:/bin "${as_user[@]}" \
    "$prefix/bin/tolvane-chart" --length 23)
profile="$home/.local/share/tolvane/18sun.txt"
[ -f "$profile" ] || { echo "install-check: no profile in the user's data folder" >&2; exit 1; }
[ "$(head -c 5 "$profile")" = "20.50" ] && [ "$(stat -c %s "$profile")" -eq 385 ] ||
    { echo "install-check: the created profile is not the default one" >&2; exit 1; }
build-release/bin/tolvane-chart --length 23 --profile "$profile" --output "$work/expected"
cmp "$home/out/23.bmp" "$work/expected/23.bmp"
echo "install-check: installed tolvane-chart wrote 23.bmp and created $profile"

# The window on a private X server that any local user may use; an error box would be a second
# window of the program's class, titled after the program (Qt's own 1x1 leader window bears that
# title too, but no class).
exec 3>"$work/display"
# -noreset: the server stays up between the two programs instead of restarting after the first.
Xvfb -displayfd 3 -ac -noreset -nolisten tcp -screen 0 1280x800x24 &
xvfb=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(cat "$work/display")"
env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$display" "${as_user[@]}" "$prefix/bin/tolvane" &
window=$!
# An error box would come first: start-up runs, and reports, before the window is shown.
windows=""
for _ in $(seq 100); do
    windows="$(DISPLAY="$display" xwininfo -root -tree)"
    grep -q '" Tolvane Ver.3"\|"tolvane": ("tolvane" "tolvane")' <<<"$windows" && break
    sleep 0.1
done
kill "$window"
wait "$window" 2>/dev/null || true
grep -q '" Tolvane Ver.3"' <<<"$windows" ||
    { echo "install-check: the window did not open" >&2; exit 1; }
if grep -q '"tolvane": ("tolvane" "tolvane")' <<<"$windows"; then
    echo "install-check: the window showed an error box" >&2
    exit 1
fi
echo "install-check: installed tolvane opened its window with no error box"

# The workbench likewise: its window, and no error box (a second window of its class).
env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$display" "${as_user[@]}" \
    "$prefix/bin/tolvane-workbench" &
window=$!
for _ in $(seq 100); do
    windows="$(DISPLAY="$display" xwininfo -root -tree)"
    grep -q '"Tolvane workbench"' <<<"$windows" && break
    sleep 0.1
done
sleep 0.5
windows="$(DISPLAY="$display" xwininfo -root -tree)"
kill "$window"
wait "$window" 2>/dev/null || true
grep -q '"Tolvane workbench"' <<<"$windows" ||
    { echo "install-check: the workbench did not open" >&2; exit 1; }
if [ "$(grep -c '("tolvane-workbench" "tolvane-workbench")' <<<"$windows")" -gt 1 ]; then
    echo "install-check: the workbench showed a second window" >&2
    exit 1
fi
echo "install-check: installed tolvane-workbench opened its window with no error box"

# The Debian package holds every installed file.
cpack --preset deb >/dev/null
deb="$(ls build-release/package/tolvane_*.deb)"
listed="$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')"
missing=0
while read -r file; do
    grep -qxF "/usr$file" <<<"$listed" || { echo "not in the package: /usr$file"; missing=1; }
done <<<"$installed"
[ "$missing" -eq 0 ]
# Debian's own checks of a package: no error, no warning.
lintian --fail-on error,warning "$deb" 2> >(grep -v "running with root privileges" >&2)
echo "install-check: lintian reports nothing on $deb"
dpkg-deb -f "$deb" Depends | grep -q "fonts-ipafont-gothic"
dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6"
echo "install-check: $deb ($(stat -c %s "$deb") bytes) holds all $(wc -l <<<"$installed") installed files"
dpkg-deb -f "$deb" Package Version Depends Installed-Size

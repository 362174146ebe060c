# SPDX-FileCopyrightText: 2026 The Evidor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by tools/test, tools/run-demo and .ci/run: every Debian package the project needs, named
# here and nowhere else, and installed when missing. Packages are installed without their
# recommended ones, so each one the project relies on is named, recommended or not.

# The compiler, the build tools and the libraries we link.
BUILD_PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-l10n-tools libgl-dev libgtest-dev libbenchmark-dev"
# Showing windows on a display, a virtual one or offscreen: Qt's platform plugins (recommended
# by Qt Gui only), fonts, and Xvfb with xauth (recommended by xvfb) for xvfb-run. The URW fonts
# stand in for Arial, the charts' font, and are the only fonts libwmf draws text with. locales
# holds localedef, which builds the Slovak locale where the system has none. Qt's own translations
# (qtbase, qtmultimedia) give the standard dialogs and buttons the system's language.
DISPLAY_PACKAGES="qt6-qpa-plugins fontconfig fonts-dejavu-core fonts-urw-base35 xvfb xauth locales qt6-translations-l10n"
# The independent readers the tests check our files with (libwmf, xlrd, LibreOffice headless,
# unrtf, pdftotext), git for the file-name check, clang-format for the format check, mawk for
# the benchmarks' reference.
# desktop-file-validate and appstreamcli check the menu entry and the metainfo.
# tests/a11y walks the windows as a screen reader does: AT-SPI's bus and registry (at-spi2-core),
# Python's client of it (python3-pyatspi), a D-Bus session of its own (dbus-run-session, in
# dbus-daemon). reuse checks that every file names its copyright and licence. Qt's GStreamer
# sound backend crashes when GStreamer is there (Wine brings it) without its base plugins, so the
# tests that play a WAV name them.
TEST_PACKAGES="gstreamer1.0-plugins-base reuse libwmf-bin python3 python3-xlrd libreoffice-calc libreoffice-writer unrtf poppler-utils git clang-format mawk desktop-file-utils appstream at-spi2-core python3-pyatspi dbus-daemon"
# Only tools/test-windows: the MinGW cross compiler, GoogleTest's sources and Wine to run the tests.
WINDOWS_PACKAGES="cmake ninja-build g++-mingw-w64-x86-64-posix libgtest-dev wine wine64 locales"
# Only tools/package and tools/test-package: the source package and dpkg-buildpackage (dpkg-dev,
# debhelper, fakeroot, xz-utils), lintian to check the result; autopkgtest runs debian/tests.
PACKAGE_PACKAGES="dpkg-dev debhelper fakeroot xz-utils file lintian autopkgtest"
# Only tools/icons: rsvg-convert renders the icon's PNG sizes from its SVG.
ICON_PACKAGES="librsvg2-bin"
# The picture tools only: LibreOffice Draw renders the chart metafiles (tools/chart-pictures),
# LibreOffice Calc the exported workbook (tools/print-pictures),
# pdftoppm the print's pages (tools/print-pictures).
PICTURE_PACKAGES="libreoffice-draw libreoffice-calc poppler-utils"
# tools/monkey only: xdotool sends the random keys and clicks, ss (iproute2) sees whether Evidor
# still reads its display connection, setpriv and flock (util-linux) run it as an unprivileged
# user and keep two builds of one tree apart, and the driver and the reading back are Python.
MONKEY_PACKAGES="xdotool iproute2 util-linux python3"
# tools/fuzz only: clang with libFuzzer and its sanitizer runtimes (a recommended package of
# clang, so named here); not part of tools/test.
FUZZ_PACKAGES="cmake ninja-build clang libfuzzer-14-dev libclang-rt-14-dev"

ensure_packages() {
    missing=""
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
}

jobs() {
    nproc 2>/dev/null || echo 2
}

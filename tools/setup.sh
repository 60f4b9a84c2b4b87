#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, then configures and builds the program folder
# (build/bin: vtxmain, vtxquick, Data/ with the sample datafiles, System/, Sounds/).
# Liberation's faces have the widths of the fonts the windows' layouts name (Arial, Times New Roman,
# Courier New); URW's base fonts, openbox, icewm (a window manager with a taskbar), fluxbox, xfwm4 and marco
# (which read their settings over a message bus of the tests' own, dbus-daemon; marco's schemas include the
# desktop's mouse settings, mate-settings-daemon-common), jwm (with its tray), Window Maker (wmaker), twm (which
# tells nothing of its frames nor a work area), fvwm (with its panel), pekwm (which tells a work area but no
# frames, and reads no gravity), matchbox (matchbox-window-manager, which hands the keyboard between a modal
# window and a box over it), i3 (i3-wm: a tiling window manager whose dialogs float in containers of its own),
# cwm (which frames nothing but a window's own border), sawfish (frames, but tells none) and bspwm (a tiling
# window manager that floats dialogs, frames nothing but a window's own border, and is moved by its bspc) let the
# tests try the windows under the fonts and the window managers of ordinary desktops, and xrdb
# (x11-xserver-utils) at their larger text sizes; Droid Sans Fallback (which Ghostscript brings) draws Chinese
# and Japanese in a line taller than the program's fonts', as on a desktop that prints; Noto Sans
# (fonts-noto-core), which GNOME's, KDE's and LibreOffice's packages bring, is the sans-serif of most desktops,
# with a taller line than DejaVu's. The export tests run once more under German settings (a comma before the
# decimals), whose locale is generated where it is missing. Qt's private headers (qt6-base-private-dev) let a
# window be resized without its place being told again. Xfce's settings tool and service (xfconf) let the test
# of its wallpaper read back what the program set.
# tests/README.md tells which tests use which of these.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make lld pkg-config qt6-base-dev libqt6opengl6-dev qt6-charts-dev libqt6svg6
    qt6-base-private-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev libhunspell-dev hunspell-en-us
    libmythes-dev mythes-en-us libxlsxwriter-dev libshp-dev libasound2-dev
    xvfb xauth poppler-utils fonts-dejavu-core fonts-dejavu-extra adwaita-icon-theme ccache python3-vobject
    zlib1g-dev python3-dbfread libglib2.0-bin gsettings-desktop-schemas
    libxcb1-dev fonts-liberation2 fonts-urw-base35 openbox icewm fluxbox xfwm4 dbus-daemon x11-xserver-utils
    marco mate-settings-daemon-common jwm wmaker twm fvwm pekwm i3-wm cwm sawfish bspwm fonts-droid-fallback
    fonts-noto-core locales matchbox-window-manager xfconf)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the locale de_DE.UTF-8"
    $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j"$(nproc)"

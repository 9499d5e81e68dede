#!/usr/bin/env bash
# Installs the Debian 12 packages the suite needs to build, run and test.
set -euo pipefail
pkgs=(build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-svg-dev
      libgl1-mesa-dev libgtest-dev libbenchmark-dev fonts-liberation
      xvfb xauth locales icewm xdotool x11-utils
      libpulse-dev pulseaudio pulseaudio-utils sox)
# libpulse-dev: the beep's client library (libpulse0 at run time); the sound
# server, its tools and sox serve the test that records a beep.
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The number tests also run under a French locale.
need_locale=0
locale -a 2>/dev/null | grep -qi '^fr_FR\.utf8$' || need_locale=1
if [ ${#missing[@]} -eq 0 ] && [ $need_locale -eq 0 ]; then
  exit 0
fi
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf8$'; then
  $SUDO sed -i 's/^# *fr_FR.UTF-8 UTF-8/fr_FR.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^fr_FR.UTF-8 UTF-8' /etc/locale.gen || echo 'fr_FR.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi

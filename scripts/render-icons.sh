#!/usr/bin/env bash
# Renders the PNG sizes of the program's icon from its SVG (needs librsvg2-bin). The PNGs are
# committed, so building and installing need nothing of this.
set -euo pipefail
cd "$(dirname "$0")/../app/desktop/icons"
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" tolvane.svg -o "tolvane-$size.png"
done

#!/bin/sh
# Cuts the coastlines, lakes, rivers and national borders of the period map's
# area (7 W to 14 E, 41 N to 55 N) out of GSHHG, the public shoreline data set
# that Debian packages for GMT, into the plain polyline file the demo builder
# draws its maps from. Run once by hand; the result is committed, so neither
# CI nor the build needs GMT:
#   apt-get install --no-install-recommends gmt gmt-gshhg-high
#   tools/cut_westernfront.sh > demo/maps/westernfront.txt
# Output: a line "> kind" (coast, lake, river, border) opens a polyline; each
# following line is "longitude latitude" in decimal degrees, east and north
# positive. Lines are simplified to about 1 km, one pixel of the period map.
set -eu
REGION=-7/14/41/55
TOLERANCE=1k

command -v gmt >/dev/null || { echo "cut_westernfront: GMT is not installed" >&2; exit 1; }

# gmt simplify drops the segment headers, so each kind is dumped apart; -A
# keeps shores of one level (1 coast, 2 lake) and drops bits under 10 km2.
dump() { # kind, gmt coast options
    kind=$1; shift
    gmt coast -R$REGION -Dh "$@" -M | gmt simplify -T$TOLERANCE |
        awk -v kind="$kind" '/^>/ { print "> " kind; next } { printf "%.3f %.3f\n", $1, $2 }'
}

echo "# Western Front geography from GSHHG 2.3.7 (high resolution), cut by tools/cut_westernfront.sh"
dump coast -W -A10/1/1
dump lake -W -A10/2/2
dump river -Ir
dump border -N1

#pragma once
// Draws the demo's maps: the period map of every war period
// ("Period\<period>\map\alt_low.bmp", 1876 x 1844 in the program's map
// projection) from the real coastlines, lakes, rivers and borders of
// demo/maps/westernfront.txt and the period's front line of demo/maps/fronts.txt,
// with the demo's towns and airfields marked; the zoom picture
// ("Period\Battlemaps\zoommap.bmp"); and each period's targets folder, a copy
// of the campaign data's airfields and target files.

#include <filesystem>
#include <string>
#include <vector>

namespace qel::demo {

// A polyline in decimal degrees (longitude, latitude), east and north positive.
struct GeoLine {
    std::string kind;  // "coast", "lake", "river", "border", or a front's period folder
    std::string text;  // what follows the kind on its "> " line
    std::vector<std::pair<double, double>> points;
};

// Reads "> kind text" headers followed by "longitude latitude" lines; "#" lines are comments.
std::vector<GeoLine> readGeoLines(const std::filesystem::path& file, std::string& error);

// Writes the maps below `sourceRoot` (the "ZU1Rezirav" folder) from the demo
// sources in `demoSources`; the targets folders are copied from the installed
// `campaignData`. Returns the number of files written, or -1 with `error` set.
// Copies the installed `campaignData`'s airfields and target files into each
// period's targets folder below `sourceRoot`; part of writeDemoMaps. Returns
// the number of files copied, or -1 with `error` set.
int copyPeriodTargets(const std::filesystem::path& sourceRoot, const std::filesystem::path& campaignData,
                      std::string& error);

int writeDemoMaps(const std::filesystem::path& demoSources, const std::filesystem::path& sourceRoot,
                  const std::filesystem::path& campaignData, std::string& error);

} // namespace qel::demo

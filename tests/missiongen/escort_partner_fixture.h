#pragma once
// A campaign with an escort mission ready for the player flight's partner:
// the sector lists, the squadrons' enciphered posting files, the airfields,
// the aircraft data and CFS3's certified aircraft, all built by code in a
// temporary folder. A British fighter squadron in Flanders on 15 June 1917
// by default; each test changes what it is about.

#include "campaign_files_world.h"
#include "friendly_flight_world.h"  // SkinRecorder

#include "missiongen/escort_partner.h"

#include <string>
#include <vector>

namespace qel::test {

using PartnerSearchResult = PlayerFlightPartner::Search;

// A two-seater squadron's posting at La Petite Synthe.
struct Posting : PostingLines {
    Posting() : PostingLines("DH4", "PETITE", "La Petite Synthe", "Average", "Airco D.H.4") {}
};

struct PartnerWorld : CampaignFilesWorld {
    PartnerWorld() {
        SharedState& s = t.state;
        s.GSquadronRole = "Fighter";
        s.GSquadronRegion = "Flanders";
        s.GMissionType = "Reconnaisance";
        brief.PartnerFlight = brief.EscortBomberFlight = true;
        airfield("PETITE", "La Petite Synthe", "N51*1'30", "E2*20'10");
        airfield("BAILLEUL", "Bailleul", "N50*44'0", "E2*44'0");
        certifiedCraft("DH4_SQ1");
        certifiedCraft("SE5_SQ1");
        neighbours.state = &t.state;
    }

    // The sector list of `kind` ("Fighter" or "Bomber").
    void sectorList(const std::string& kind, const std::vector<std::string>& squadrons) {
        regionList(squadrons, kind == "Bomber");
    }

    void airfield(const std::string& key, const std::string& name, const std::string& lat, const std::string& lon,
                  const std::string& side = "Britain", const std::string& region = "Flanders") {
        const std::string file = side + "Airfields" + region + ".txt";
        records(file).push_back({name, key, lat, lon, lat, lon, lat, lon, "EOR"});
        writeRecords(file, 9);
    }

    EscortPartner partner() { return EscortPartner(t.context, brief, generator, neighbours, '.'); }

    SkinRecorder neighbours;
};

} // namespace qel::test

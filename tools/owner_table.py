#!/usr/bin/env python3
# Writes data/owner.ini from the table below: every owner 0..30 with its
# names, colour, type, art file names and description texts. Run from the
# repository root. The art itself comes from tools/gen_owner_art.cpp, which
# uses the same slugs and colours (keep the two in step).
OWNERS = [
 # id, slug, name, racename, racenamepl, type, (r,g,b), extra keys, [desc, biology, society, history, technology]
 (0, "independent", "", "Independent", "Independents", 0, (128,128,128), {},
  ["Worlds that answer to no banner: frontier settlements, derelict stations and empty rock.",
   "Whoever happens to live there.", "Scattered and self-reliant.", "Forgotten by every empire so far.", "Salvage and improvisation."]),
 (1, "terran", "Terran Empire", "Terran", "Terrans", 1, (214,176,64), {"homeplanet":"Terra Nova","homeplanettype":1,"groundcombatbonus":"5"},
  ["The Terran Empire, ruled from the golden throne of Terra Nova by a cloned Emperor bred for the task.",
   "Adaptable bipeds who thrive on garden worlds and tolerate almost any other with enough domes.",
   "A vast bureaucracy of governors, admirals and courtiers, held together by prestige and fear of the throne.",
   "Founded after the Collapse, when the Council of Royal Genetics crowned the first cloned Emperor.",
   "Balanced and practical: solid hulls, reliable lasers and the finest shipyards of the galaxy."]),
 (2, "rebels", "Free Provinces", "Terran", "Terrans", 2, (200,46,46), {"cansurvivewithoutplanets":1},
  ["The Free Provinces, rebel governors and disaffected fleets who would see the throne empty.",
   "Terrans, as human as the Emperor's own guard.",
   "A loose league of ambitious governors, idealists and opportunists, united only against the court.",
   "Every generation of the Empire has seen them rise; every generation believes it will be the last.",
   "Stolen imperial designs, refitted in hidden yards."]),
 (3, "corsairs", "Black Corsairs", "Corsair", "Corsairs", 3, (96,104,122), {"cansurvivewithoutplanets":1,"bribecost":"0.7"},
  ["The Black Corsairs, raiders of the trade lanes who strike from hidden bases and vanish before the fleets arrive.",
   "Renegades of every species, mostly Terran.",
   "Crews elect their captains and depose them just as quickly; loot is shared by rank and bravery.",
   "They grew rich in the chaos of the Collapse and never gave up the habit.",
   "Fast raiders, boarding pods and whatever they can strip from a prize."]),
 (4, "vyrm", "Vyrm Brood", "Vyrm", "Vyrm", 7, (150,204,44), {"racepopmultiplier":"0.5","homeworlddefence":"300"},
  ["The Vyrm Brood, a parasitic swarm that hollows out living worlds from a single nest.",
   "Coiled larvae that burrow into hosts and hatch as armoured drones.",
   "No society as such: the nest hungers, and the drones obey.",
   "First recorded when three mining colonies went silent in a single week.",
   "Living ships grown from chitin and acid."]),
 (5, "skarn", "Skarn Hive", "Skarn", "Skarn", 8, (206,128,34), {"racepopmultiplier":"2"},
  ["The Skarn Hive, an insectoid swarm directed by towering overminds.",
   "Six-limbed warrior castes, burrowing workers and the immobile overminds that think for them all.",
   "Perfect obedience; a nest without its overmind goes mad and dies.",
   "The Skarn were thought extinct until the first nests woke on the rim.",
   "Bio-ships that heal themselves and swarm in uncountable numbers."]),
 (6, "precursors", "Precursor Echo", "Precursor", "Precursors", 0, (220,210,150), {},
  ["Echoes of the Precursors, whose ruins lie on a hundred worlds.",
   "Nobody knows what they looked like; their doorways are very tall.",
   "Their machines still obey patterns no one can read.",
   "Gone for a million years, or perhaps only sleeping.",
   "Far beyond anything alive today."]),
 (7, "archivists", "Keepers of the Archive", "Archivist", "Archivists", 0, (120,160,200), {},
  ["The Keepers, a monastic order guarding the great data-vaults of the old age.",
   "Terrans and others, altered to live for centuries.",
   "Silent orders that trade knowledge for protection.",
   "They preserved what the Collapse could not burn.",
   "Memory crystals and ancient computers."]),
 (8, "drifters", "Drifter Clans", "Drifter", "Drifters", 0, (170,150,120), {"cansurvivewithoutplanets":1},
  ["The Drifter Clans, who live aboard their ancient arks and never land.",
   "Tall, pale spacers grown in low gravity.",
   "Clan councils and ship-mothers.",
   "Their arks left the core worlds before the Empire was founded.",
   "Patched generation ships older than most planets' colonies."]),
 (9, "guild", "Merchant Guild", "Guildsman", "Guildsmen", 0, (230,200,90), {"bribecost":"0.5"},
  ["The Merchant Guild, bankers and freight lords of the trade lanes.",
   "A mix of every trading people.",
   "Everything has a price, and the Guild keeps the ledger.",
   "Chartered by the third Emperor, and never quite loyal to the fourth.",
   "Cargo haulers, escorts and excellent accountants."]),
 (10, "voidmonks", "Void Monks", "Monk", "Monks", 0, (90,90,160), {},
  ["The Void Monks, mystics who meditate in the dark between stars.",
   "Terrans whose bodies have thinned in long isolation.",
   "Hermits bound by vows of silence.",
   "Each generation fewer remain.",
   "They claim to need none."]),
 (11, "starborn", "Starborn", "Starborn", "Starborn", 0, (250,240,200), {},
  ["The Starborn, luminous beings seen near dying suns.",
   "Plasma shaped by a will nobody understands.",
   "Unknown.", "Sighted since the first starships.", "Unknown."]),
 (12, "exiles", "Exiled Houses", "Exile", "Exiles", 0, (150,110,170), {},
  ["The Exiled Houses, noble families banished from the court.",
   "Terran aristocrats with generations of genetic refinement.",
   "Feuding houses that dream of returning to the capital.",
   "Each Emperor has added a few names to their number.",
   "Private yachts and old family fleets."]),
 (13, "remnant", "Machine Remnant", "Machine", "Machines", 0, (140,170,170), {},
  ["The Machine Remnant, automated war factories still fighting a war that ended long ago.",
   "Self-repairing drones of many sizes.",
   "A single program with many bodies.",
   "Left running when their makers died.",
   "Old but relentless."]),
 (14, "lostcolony", "Lost Colony", "Colonist", "Colonists", 0, (110,160,110), {},
  ["A lost colony, cut off since the Collapse.",
   "Terrans, subtly changed by an alien world.",
   "Village councils and elders.",
   "Their ship's log ends in mid-sentence.",
   "Farm machines and rebuilt radios."]),
 (15, "annihilators", "The Unmaking", "Annihilator", "Annihilators", 9, (156,48,214), {"cansurvivewithoutplanets":1,"homeworlddefence":"400"},
  ["The Unmaking, transdimensional invaders who pour through the rifts to erase whatever they touch.",
   "Shapes that hurt to look at; no two are alike.",
   "No envoy has ever returned.",
   "The old rift-logs speak of them in warnings only.",
   "Weapons that tear matter apart at the seams."]),
 (16, "kethri", "Kethri Ascendancy", "Kethri", "Kethri", 11, (64,124,232), {"homeplanet":"Aerie","homeplanettype":7,"groundcombatbonus":"-5"},
  ["The Kethri Ascendancy, proud avian lords of the high spires.",
   "Hollow-boned flyers with keen eyes and crests of feathers that show their moods.",
   "A strict ladder of flights, each bound to the one above by oaths of honour.",
   "They spread from a cold mountain world and claim every high place they find.",
   "Swift ships and superb sensors."]),
 (17, "morvai", "Morvai Concord", "Morvai", "Morvai", 11, (40,190,172), {"homeplanet":"Deepwell","homeplanettype":3,"racepopmultiplier":"1.5"},
  ["The Morvai Concord, patient amphibians who negotiate for decades before they fight.",
   "Smooth-skinned swimmers with gills and broad webbed hands.",
   "Consensus councils that meet in flooded halls.",
   "The Concord absorbed three neighbours without firing a shot.",
   "Organic hulls and excellent shields."]),
 (18, "dravik", "Dravik Hegemony", "Dravik", "Dravik", 11, (232,110,36), {"homeplanet":"Kragh","homeplanettype":6,"groundcombatbonus":"15"},
  ["The Dravik Hegemony, scaled warlords who respect only strength.",
   "Heavy reptiles with armoured hides, born on a volcanic world.",
   "Clans ruled by the strongest warrior, challenged at every moon.",
   "Their history is a list of wars, each one celebrated.",
   "Heavy guns and heavier armour."]),
 (19, "sollen", "Sollen Collective", "Sollen", "Sollen", 11, (168,222,244), {"homeplanet":"Prism","homeplanettype":8,"racepopmultiplier":"0.8"},
  ["The Sollen Collective, crystalline minds that sing to each other across light years.",
   "Living crystal lattices that grow slowly and live for millennia.",
   "A chorus in which every voice is heard and none commands.",
   "They noticed the other races only recently, and find them very fast.",
   "Beam weapons focused through grown crystal."]),
 (20, "ukhar", "Ukhar Throne", "Ukhar", "Ukhar", 11, (202,70,150), {"homeplanet":"Ukhar Mor","homeplanettype":2,"groundcombatbonus":"10"},
  ["The Ukhar Throne, furred giants ruled by a god-king.",
   "Massive mammals with four arms and a long life.",
   "A theocracy where the god-king's word is law and his priests keep the records.",
   "The Throne has stood for four thousand years.",
   "Enormous capital ships built like temples."]),
 (21, "pelagi", "Pelagi Shoals", "Pelagi", "Pelagi", 12, (60,150,220), {"racepopmultiplier":"1.2"},
  ["The Pelagi Shoals, ocean dwellers who rarely leave their waters.",
   "Sleek, many-finned swimmers that breathe water and light.",
   "Shoals that move and decide as one.",
   "They met the stars through a crashed probe and liked what they heard.",
   "Water-filled ships of great endurance."]),
 (22, "thuun", "Thuun Mycelium", "Thuun", "Thuun", 12, (150,120,80), {},
  ["The Thuun, a fungal people spread through the soil of their worlds.",
   "Mushroom caps above, vast threads below.",
   "Every colony is a single organism with many mouths.",
   "Spores carried by a comet seeded their first world.",
   "Grown habitats and spore-cannons."]),
 (23, "ixil", "Ixil Exchange", "Ixil", "Ixil", 12, (210,200,60), {"bribecost":"0.6"},
  ["The Ixil Exchange, insectoid traders who bargain with chiming mandibles.",
   "Slender insectoids with glassy wings, nothing like the Skarn.",
   "Trading houses that compete fiercely and never fight.",
   "They fled the Skarn long ago and have hated them since.",
   "Fast freighters and good credit."]),
 (24, "noor", "Noor Caravans", "Noor", "Noor", 12, (220,160,110), {},
  ["The Noor, desert nomads who carry their cities on their backs.",
   "Long-legged, dust-coloured walkers who store water in their humps.",
   "Caravans led by the oldest matriarch.",
   "They crossed their desert world before they crossed the stars.",
   "Rugged crawlers and sturdy transports."]),
 (25, "varrak", "Varrak Deepholds", "Varrak", "Varrak", 12, (130,130,150), {"groundcombatbonus":"20"},
  ["The Varrak, miners of the deep who dislike the open sky.",
   "Stocky, stone-skinned diggers with lamp-like eyes.",
   "Holds ruled by the masters of the deepest shafts.",
   "They dug until they reached the other side of their world and kept going.",
   "Drills, tunnel borers and thick armour."]),
 (26, "quell", "Quell Radiance", "Quell", "Quell", 12, (240,230,120), {"racepopmultiplier":"0.6"},
  ["The Quell, beings of living energy who bask in starlight.",
   "Flickering forms of light held together by magnetic fields.",
   "They gather where the light is brightest and argue in colours.",
   "They were mistaken for auroras for centuries.",
   "Energy weapons of remarkable power."]),
 (27, "ossari", "Ossari Reliquary", "Ossari", "Ossari", 12, (230,226,210), {},
  ["The Ossari, bone-carvers who honour their dead by building with them.",
   "Gaunt, pale beings with exposed ribs of ivory.",
   "Ancestor cults led by the carvers of the greatest reliquaries.",
   "Their oldest ossuary holds a hundred generations.",
   "Bone-white ships carved from ancient hulls."]),
 (28, "lumen", "Lumen Grove", "Lumen", "Lumen", 12, (100,200,90), {"racepopmultiplier":"1.3"},
  ["The Lumen, sentient plants who think in seasons.",
   "Walking trees with glowing leaves and deep roots.",
   "Groves that debate a question for a whole summer.",
   "They planted their first colony by letting the wind carry their seeds.",
   "Living ships grown from heartwood."]),
 (29, "grell", "Grell Drift", "Grell", "Grell", 12, (200,140,200), {},
  ["The Grell, gas-bag floaters from the cloud decks of giant worlds.",
   "Balloon-like beings with trailing tendrils.",
   "Drifts that follow the winds and the moods of the eldest.",
   "They were the last to notice they lived on a planet at all.",
   "Gas mining platforms and ion drives."]),
 (30, "tavorin", "Tavorin Library", "Tavorin", "Tavorin", 12, (70,110,170), {},
  ["The Tavorin, sea serpents and scholars who record everything they see.",
   "Long, coiling swimmers with clever hands near their heads.",
   "Libraries that double as cities, ruled by the eldest archivist.",
   "They have written a history of every species they met, including yours.",
   "Precise instruments and patient engineering."]),
]

def main():
    out = ["; Every owner of a game: 0 nobody, 1 the player, 2 rebels, 3 pirates, 4 the parasites,",
           "; 5 the hive, 15 the transdimensional invaders, 16..20 major races, 21..30 minor races.",
           "; Owners of type 0 are known to the lore but never placed.",
           "; Written by tools/owner_table.py; pictures by tools/gen_owner_art.cpp.", ""]
    for (oid, slug, name, race, racepl, typ, rgb, extra, desc) in OWNERS:
        out.append("[%d]" % oid)
        for k, v in extra.items():
            if k in ("homeplanet", "homeplanettype"):
                out.append("%s=%s" % (k, v))
        out.append("crest=data/images/crest/%s.png" % slug)
        out.append("crest32=data/images/crest/%s32.png" % slug)
        out.append("crestfixedcolors=1")
        out.append("r=%d" % rgb[0]); out.append("g=%d" % rgb[1]); out.append("b=%d" % rgb[2])
        out.append("name=%s" % name)
        out.append("type=%d" % typ)
        out.append("cansurvivewithoutplanets=%s" % extra.get("cansurvivewithoutplanets", 0))
        out.append("race=%d" % oid)
        out.append("racepopmultiplier=%s" % extra.get("racepopmultiplier", "1"))
        out.append("racename=%s" % race)
        out.append("racenamepl=%s" % racepl)
        out.append("raceicon=data/images/race/%s.bmp" % slug)
        out.append("raceportrait=data/images/portrait/alien/%s.png" % slug)
        out.append("bribecost=%s" % extra.get("bribecost", "1.0"))
        out.append("groundcombatbonus=%s" % extra.get("groundcombatbonus", "0"))
        out.append("standarddefence=%s" % extra.get("standarddefence", "50"))
        out.append("homeworlddefence=%s" % extra.get("homeworlddefence", "150"))
        out.append("standardinfantry=%s" % extra.get("standardinfantry", "100"))
        out.append("homeworldinfantry=%s" % extra.get("homeworldinfantry", "200"))
        for key, text in zip(["description", "description_biology", "description_society",
                              "description_history", "description_technology"], desc):
            out.append("%s=%s" % (key, text))
        out.append("")
    open("data/owner.ini", "w").write("\n".join(out))
    # The colour table for the art generator.
    with open("tools/owner_art_table.h", "w") as f:
        f.write("// Owners' art slugs, colours and kinds; written by tools/owner_table.py.\n#pragma once\n\n")
        f.write("struct COwnerArt {\n    int id;\n    const char* slug;\n    int r, g, b;\n    int type;\n};\n\n")
        f.write("// One owner a row.\n// clang-format off\nstatic const COwnerArt OWNERART[] = {\n")
        for (oid, slug, name, race, racepl, typ, rgb, extra, desc) in OWNERS:
            f.write('    {%d, "%s", %d, %d, %d, %d},\n' % (oid, slug, rgb[0], rgb[1], rgb[2], typ))
        f.write("};\n// clang-format on\n")

main()

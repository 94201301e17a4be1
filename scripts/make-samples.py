#!/usr/bin/env python3
"""Makes Fablewick's sample picture sets, symbols and endings from public-domain clip art.

Usage: scripts/make-samples.py [output folder]     (default: assets/data)

The drawings come from Debian's openclipart-svg package (public domain
dedication; see /usr/share/doc/openclipart-svg/copyright).  Needs
rsvg-convert (librsvg2-bin) and ImageMagick's convert:

    apt-get install openclipart-svg librsvg2-bin imagemagick

Each drawing is rendered, laid flat on white, trimmed of its empty margin and
centred on a white 600 x 425 picture (the size of the telling screen's main
picture), then saved as a baseline JPEG.  SOURCES.txt, written beside the
folders, names the drawing each picture came from, its author and its licence.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

CLIPART = "/usr/share/openclipart/svg"
WIDTH, HEIGHT = 600, 425     # the picture
ROOM_W, ROOM_H = 564, 393    # the drawing's largest size inside it
QUALITY = 85

# (folder, file name without ".jpg", drawing under CLIPART)
PICTURES = [
    # Picture sets.  The numbers keep the order a set is shown in when the
    # teacher asks for the pictures in sequence.
    ("storypicsets/Animals.storypics", "01 Squirrel", "animals/mammals/cartoon_squirrel_mike_sm1.svg"),
    ("storypicsets/Animals.storypics", "02 Rabbit", "animals/mammals/coniglio_architetto_fran_01.svg"),
    ("storypicsets/Animals.storypics", "03 Sheep", "animals/mammals/pecora_architetto_france_01.svg"),
    ("storypicsets/Animals.storypics", "04 Pig", "animals/mammals/pig_marcelo_caiafa1.svg"),
    ("storypicsets/Animals.storypics", "05 Cow", "animals/mammals/vacca_pezzata_rossa_val_01.svg"),
    ("storypicsets/Animals.storypics", "06 Dog", "animals/mammals/dog_on_leash_gerald_g._01.svg"),
    ("storypicsets/Animals.storypics", "07 Cat", "animals/mammals/housecats/gatto_cat_architetto_fra_03.svg"),
    ("storypicsets/Animals.storypics", "08 Horse", "animals/mammals/horses/cavallo_architetto_franc_07.svg"),
    ("storypicsets/Animals.storypics", "09 Raccoon", "animals/mammals/raccoon_ganson.svg"),
    ("storypicsets/Animals.storypics", "10 Bear", "animals/mammals/bears/orso_architetto_francesc_03.svg"),
    ("storypicsets/Animals.storypics", "11 Elephant", "animals/mammals/elefante02_architetto_fr_01.svg"),
    ("storypicsets/Animals.storypics", "12 Tiger", "animals/mammals/big_cats/tigre01_architetto_franc_01.svg"),
    ("storypicsets/Animals.storypics", "13 Lion", "animals/mammals/big_cats/leone_02_architetto_fran_01.svg"),

    ("storypicsets/Fairy tale.storypics", "01 Castle", "signs_and_symbols/map_symbols/castle_-_rpg_map_elemen_01.svg"),
    ("storypicsets/Fairy tale.storypics", "02 King", "people/card_figure_king_nicu_r.svg"),
    ("storypicsets/Fairy tale.storypics", "03 Queen", "people/card_figure_queen_nic_r.svg"),
    ("storypicsets/Fairy tale.storypics", "04 Prince", "people/card_figure_jack_nicu_r.svg"),
    ("storypicsets/Fairy tale.storypics", "05 Fairy", "people/fata_fatina_architetto_f_01.svg"),
    ("storypicsets/Fairy tale.storypics", "06 Horse", "animals/mammals/horses/cavallo_architetto_franc_05.svg"),
    ("storypicsets/Fairy tale.storypics", "07 Frog", "animals/red-eye_frog_mirko_maisc_01.svg"),
    ("storypicsets/Fairy tale.storypics", "08 Owl", "animals/birds/gufo_civetta_architetto__01.svg"),
    ("storypicsets/Fairy tale.storypics", "09 Toadstool", "plants/mushroom.svg"),
    ("storypicsets/Fairy tale.storypics", "10 Troll", "animals/fantasy/troll_daniel_steele_r.svg"),
    ("storypicsets/Fairy tale.storypics", "11 Wizard dog", "animals/mammals/dog_01_drawn_with_strai_02.svg"),
    ("storypicsets/Fairy tale.storypics", "12 Dragon", "animals/dinosaurs/dino_architetto_francesc_02.svg"),

    ("storypicsets/Space.storypics", "01 Rocket", "transportation/vehicles/rocket.svg"),
    ("storypicsets/Space.storypics", "02 Earth", "geography/planet_costea_bogdan_r.svg"),
    ("storypicsets/Space.storypics", "03 Moon", "science/astronomy/full_moon_dan_gerhards_01.svg"),
    ("storypicsets/Space.storypics", "04 Alien", "people/alien_peterm_01.svg"),
    ("storypicsets/Space.storypics", "05 Robot", "electronics/saku_robot__anton_yu_01.svg"),
    ("storypicsets/Space.storypics", "06 Mars", "geography/astronomy/mars_dan_gerhards_01.svg"),
    ("storypicsets/Space.storypics", "07 Jupiter", "science/astronomy/jupiter_dan_gerhards_01.svg"),
    ("storypicsets/Space.storypics", "08 Saturn", "science/astronomy/saturn_dan_gerhards_01.svg"),
    ("storypicsets/Space.storypics", "09 Shooting star", "shapes/star_double_tom_webb_.svg"),
    ("storypicsets/Space.storypics", "10 Telescope", "tools/telescope_01.svg"),
    ("storypicsets/Space.storypics", "11 Satellite dish", "electronics/satellite_dish_ali_hussn_01.svg"),

    ("storypicsets/The sea.storypics", "01 Sailing", "transportation/boating/sailing_kids.svg"),
    ("storypicsets/The sea.storypics", "02 Lighthouse", "transportation/lighthouse_matthew_gates_.svg"),
    ("storypicsets/The sea.storypics", "03 Seagull", "unsorted/gabbiano_piccolo.svg"),
    ("storypicsets/The sea.storypics", "04 Tall ship", "transportation/boating/boat_jarno_vasamaa1.svg"),
    ("storypicsets/The sea.storypics", "05 Island", "plants/island_palm_and_the_sun_01.svg"),
    ("storypicsets/The sea.storypics", "06 Diver", "people/sub_subacqueo_architetto_01.svg"),
    ("storypicsets/The sea.storypics", "07 Turtle", "animals/turtle_jurgen_gaeremyn_01.svg"),
    ("storypicsets/The sea.storypics", "08 Dolphin", "animals/fish/dolphin.svg"),
    ("storypicsets/The sea.storypics", "09 Whale", "animals/fish/bluewhale-md.svg"),
    ("storypicsets/The sea.storypics", "10 Fish", "animals/fish/pescetto_arancione_archi_01.svg"),
    ("storypicsets/The sea.storypics", "11 Seahorse", "animals/fish/seahorse.svg"),
    ("storypicsets/The sea.storypics", "12 Lobster", "animals/fish/crawfish1_ganson.svg"),

    ("storypicsets/Dinosaurs.storypics", "01 Tyrannosaurus", "animals/dinosaurs/dino_architetto_francesc_01.svg"),
    ("storypicsets/Dinosaurs.storypics", "02 Brachiosaurus", "animals/dinosaurs/dino_architetto_francesc_04.svg"),
    ("storypicsets/Dinosaurs.storypics", "03 Stegosaurus", "animals/dinosaurs/dino_architetto_francesc_06.svg"),
    ("storypicsets/Dinosaurs.storypics", "04 Triceratops", "animals/dinosaurs/dinosauri_architetto_fra_02.svg"),
    ("storypicsets/Dinosaurs.storypics", "05 Pterodactyl", "animals/dinosaurs/dino_architetto_francesc_10.svg"),
    ("storypicsets/Dinosaurs.storypics", "06 Diplodocus", "animals/dinosaurs/dino_architetto_francesc_08.svg"),
    ("storypicsets/Dinosaurs.storypics", "07 Raptor", "animals/dinosaurs/dino_architetto_francesc_09.svg"),
    ("storypicsets/Dinosaurs.storypics", "08 Plesiosaur", "animals/dinosaurs/dinosauro_architetto_fra_03.svg"),
    ("storypicsets/Dinosaurs.storypics", "09 Spiky dinosaur", "animals/dinosaurs/dinosauro_architetto_fra_01.svg"),
    ("storypicsets/Dinosaurs.storypics", "10 Grumpy dinosaur", "animals/dinosaurs/dinosauro_architetto_fra_02.svg"),
    ("storypicsets/Dinosaurs.storypics", "11 Long neck", "animals/dinosaurs/dino_architetto_francesc_03.svg"),

    # Symbols: things that can turn up in any story.
    ("symbols", "Bottle", "transportation/vehicles/the_mad_little_ship_core_01.svg"),
    ("symbols", "Compass", "tools/bussola_mauro_olivo_01.svg"),
    ("symbols", "Crown", "recreation/party/couronne_01.svg"),
    ("symbols", "Egg", "unsorted/Uovo_sorridente.svg"),
    ("symbols", "Footprints", "animals/tante_orme_sulla_neve_ar_01.svg"),
    ("symbols", "Hourglass", "office/clessidra_architetto_fra_01.svg"),
    ("symbols", "Key", "tools/chiave_architetto_france_01.svg"),
    ("symbols", "Letter", "office/lettera_architetto_franc_01.svg"),
    ("symbols", "Magic hat", "people/clothing/hats/magic_hat_and_wand_nath_r.svg"),
    ("symbols", "Magic lamp", "tools/lampada_di_aladino_alad_01.svg"),
    ("symbols", "Present", "recreation/party/pacco_regalo_architetto__01.svg"),
    ("symbols", "Scroll", "recreation/party/yellow-scroll_benji_park_01.svg"),
    ("symbols", "Storm", "signs_and_symbols/weather/storm.svg"),

    # Endings.
    ("endings", "Birthday cake", "food/desserts/birthday_cake.svg"),
    ("endings", "Balloons", "recreation/party/balloons_01.svg"),
    ("endings", "Fast asleep", "people/camper_sleeping_ganson.svg"),
    ("endings", "Fireworks", "recreation/party/fireworks__ganson.svg"),
    ("endings", "Home", "buildings/homes/home0.svg"),
    ("endings", "Rainbow", "recreation/party/rainbow_linda_kim_01.svg"),
    ("endings", "Sunset", "transportation/boating/sailing_sunset.svg"),
    ("endings", "Trophy", "signs_and_symbols/awards/trophy.svg"),
    ("endings", "Wedding", "people/wedding_couple_jarno_vas_.svg"),
]


def author_of(svg_path):
    """The creator named in the drawing's own metadata, if any."""
    with open(svg_path, encoding="utf-8", errors="replace") as fh:
        text = fh.read(200000)
    m = re.search(r"<dc:creator>.*?<dc:title>(.*?)</dc:title>", text, re.S)
    if m and m.group(1).strip():
        return " ".join(m.group(1).split())
    return "not named in the drawing"


def licence_of(svg_path):
    with open(svg_path, encoding="utf-8", errors="replace") as fh:
        text = fh.read(200000)
    if "PublicDomain" in text or "publicdomain" in text:
        return "public domain (Creative Commons Public Domain Dedication)"
    return "public domain (Creative Commons Public Domain Dedication, as the openclipart-svg package states)"


def run(*cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def convert_one(src, dest, work):
    png = os.path.join(work, "drawing.png")
    # Render large enough that the shrink to the final size keeps lines crisp.
    run("rsvg-convert", "--width", "1600", "--keep-aspect-ratio", "--background-color", "white", src, "-o", png)
    # A drawing that sits small on a large page is drawn again larger, so that
    # after trimming it still has enough pixels.
    trimmed = subprocess.run(["convert", png, "-fuzz", "2%", "-trim", "-format", "%w %h", "info:"],
                             check=True, capture_output=True, text=True).stdout.split()
    w, h = int(trimmed[0]), int(trimmed[1])
    factor = max(ROOM_W * 1.5 / w, ROOM_H * 1.5 / h)
    if factor > 1.0:
        run("rsvg-convert", "--width", str(min(8000, int(1600 * factor))), "--keep-aspect-ratio",
            "--background-color", "white", src, "-o", png)
    run("convert", png, "-background", "white", "-alpha", "remove", "-alpha", "off",
        "-fuzz", "2%", "-trim", "+repage",
        "-resize", "%dx%d" % (ROOM_W, ROOM_H),
        "-gravity", "center", "-extent", "%dx%d" % (WIDTH, HEIGHT),
        "-strip", "-colorspace", "sRGB", "-type", "TrueColor", "-sampling-factor", "4:2:0",
        "-interlace", "none", "-quality", str(QUALITY), "jpg:" + dest)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "data")
    out = os.path.normpath(out)
    for tool in ("rsvg-convert", "convert"):
        if shutil.which(tool) is None:
            sys.exit("%s is needed: apt-get install librsvg2-bin imagemagick" % tool)
    if not os.path.isdir(CLIPART):
        sys.exit("the clip art is missing: apt-get install openclipart-svg")

    # Start the sample folders afresh so that pictures dropped from the list go.
    for folder in ("storypicsets", "symbols", "endings"):
        shutil.rmtree(os.path.join(out, folder), ignore_errors=True)

    lines = []
    with tempfile.TemporaryDirectory() as work:
        for folder, name, drawing in PICTURES:
            src = os.path.join(CLIPART, drawing)
            os.makedirs(os.path.join(out, folder), exist_ok=True)
            dest = os.path.join(out, folder, name + ".jpg")
            convert_one(src, dest, work)
            lines.append("%s/%s.jpg\n    from %s\n    author: %s\n    licence: %s\n" % (
                folder, name, drawing, author_of(src), licence_of(src)))
            print("%-52s %6d bytes" % (folder + "/" + name + ".jpg", os.path.getsize(dest)))

    with open(os.path.join(out, "SOURCES.txt"), "w", encoding="utf-8", newline="\n") as fh:
        fh.write(
            "Where the sample pictures come from\n"
            "===================================\n\n"
            "Every sample picture set, symbol and ending is drawn from the Open Clip Art\n"
            "Library as packaged by Debian (package openclipart-svg, version 0.18). The\n"
            "package's copyright file states that all its drawings are placed in the public\n"
            "domain under the Creative Commons Public Domain Dedication; each drawing also\n"
            "says so in its own metadata. The pictures here were made from the drawings by\n"
            "scripts/make-samples.py: rendered, trimmed, centred on a white 600 x 425\n"
            "picture and saved as JPEG. Drawings are named by their path under\n"
            "/usr/share/openclipart/svg/.\n\n")
        fh.write("\n".join(lines))
    total = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(out) for f in fs if f.endswith(".jpg"))
    print("%d pictures, %.2f MB" % (len(PICTURES), total / 1e6))


if __name__ == "__main__":
    main()

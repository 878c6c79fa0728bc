/*
 * Describes each character as a Look and turns the Looks into named pictures. HeroLook and MobLook
 * choose a Look by id, while the staff have one small function each. CastPictures runs through the
 * ids and the staff, passes every Look to the figure drawing and collects the results under paths
 * such as Hero/0, Hero/Icon/0, Mob/0 and Staff/lib_0. The hero ids also index the theme and tint
 * tables, so the order of those tables and the case numbers must stay in step.
 */
#include "Cast.h"

#include <stdexcept>
#include <string>

namespace hd::art {

// Starts from a default Look and overwrites just the fields a hero sets, so a change to the
// defaults in Look shows up in every hero that leaves that field alone. CastPictures asks for ids
// 0 to HeroCount - 1; raising HeroCount without adding a case makes it end in the exception below.
Look HeroLook(int id) {
    Look l;
    switch (id) {
        case 0:  // ハル: spiky orange-brown hair, red jacket, sneakers
            l.HairStyle = Hair::spiky;
            l.HairColor = pal::Rust;
            l.HairShade = pal::Umber;
            l.TopStyle = Top::jacket;
            // HeroTheme repeats the TopColor of each hero, here Orange, so a new jacket colour
            // needs the same change in that table to keep the portrait's theme colour matching.
            l.TopColor = pal::Orange;
            l.TopShade = pal::Rust;
            l.Trim = pal::White;
            l.BottomColor = pal::Navy;
            l.BottomShade = pal::Night;
            l.Shoes = pal::White;
            break;
        case 1:  // ミオ: long black hair, round glasses, blue cardigan and skirt
            l.HairStyle = Hair::straightLong;
            l.HairColor = pal::Night;
            l.HairShade = pal::Ink;
            l.TopStyle = Top::cardigan;
            l.TopColor = pal::Blue;
            l.TopShade = pal::Indigo;
            l.BottomStyle = Bottom::skirt;
            l.BottomColor = pal::Indigo;
            l.BottomShade = pal::Navy;
            l.Shoes = pal::Umber;
            l.Glasses = true;
            break;
        case 2:  // ゴウ: tall and broad, headband, green tank top
            // Heroes 2, 3 and 4 set a Body; the others keep the build that Look starts with.
            l.Body = Build::tall;
            l.HairStyle = Hair::crop;
            l.HairColor = pal::Umber;
            l.HairShade = pal::Night;
            l.Head = Headwear::headband;
            l.HeadColor = pal::White;
            l.TopStyle = Top::tank;
            l.TopColor = pal::Green;
            l.TopShade = pal::Pine;
            l.BottomColor = pal::Brown;
            l.BottomShade = pal::Umber;
            l.Shoes = pal::Slate;
            break;
        case 3:  // リリ: small, blonde twin tails, yellow dress, clover pin
            l.Body = Build::small;
            l.HairStyle = Hair::twinTails;
            l.HairColor = pal::Lemon;
            l.HairShade = pal::Yellow;
            l.TopStyle = Top::dress;
            l.TopColor = pal::Yellow;
            l.TopShade = pal::Bronze;
            // The dress is described as a top and a skirt that carry the same Yellow and Bronze,
            // so a recolour has to change both pairs.
            l.BottomStyle = Bottom::skirt;
            l.BottomColor = pal::Yellow;
            l.BottomShade = pal::Bronze;
            l.Shoes = pal::Red;
            l.Clover = true;
            break;
        case 4:  // シオン: slim, silver hair over one eye, purple long coat
            l.Body = Build::slim;
            l.HairStyle = Hair::sweptEye;
            l.HairColor = pal::Silver;
            l.HairShade = pal::Grey;
            l.TopStyle = Top::coat;
            l.TopColor = pal::Purple;
            l.TopShade = pal::Plum;
            l.Trim = pal::Silver;
            l.BottomColor = pal::Night;
            l.BottomShade = pal::Ink;
            l.Shoes = pal::Night;
            break;
        case 5:  // ツバキ: black ponytail, pink kimono top, hakama, wooden sword
            l.HairStyle = Hair::ponytail;
            l.HairColor = pal::Night;
            l.HairShade = pal::Ink;
            l.TopStyle = Top::kimono;
            l.TopColor = pal::Pink;
            l.TopShade = pal::Rose;
            l.Trim = pal::White;
            l.BottomStyle = Bottom::hakama;
            l.BottomColor = pal::Wine;
            l.BottomShade = pal::Night;
            l.Shoes = pal::Umber;
            l.Holding = Carry::sword;
            break;
        default:
            throw std::out_of_range("artgen: no hero " + std::to_string(id));
    }
    return l;
}

// Works like HeroLook for the guests, with ids 0 to MobCount - 1 and an exception for anything
// else. These cases leave more fields at their defaults.
Look MobLook(int id) {
    Look l;
    switch (id) {
        case 0:  // an old farmer in a straw hat
            l.HairStyle = Hair::crop;
            l.HairColor = pal::Grey;
            l.HairShade = pal::Stone;
            l.Head = Headwear::strawHat;
            l.Beard = true;
            l.TopColor = pal::Cream;
            l.TopShade = pal::Straw;
            l.BottomColor = pal::Brown;
            l.BottomShade = pal::Umber;
            break;
        case 1:  // a merchant with a big backpack
            // Hair style, hair shade and the lower clothing are not set here, so they come from
            // the defaults in Look.
            l.HairColor = pal::Brown;
            l.TopColor = pal::Teal;
            l.TopShade = pal::Pine;
            l.Holding = Carry::backpack;
            break;
        case 2:  // a bard with a lute
            l.HairColor = pal::Straw;
            l.HairShade = pal::Wood;
            l.Head = Headwear::feather;
            l.HeadColor = pal::Red;
            l.TopColor = pal::Mauve;
            l.TopShade = pal::Plum;
            l.Holding = Carry::lute;
            break;
        case 3:  // a hooded traveller
            // With no hair drawn the hair colours are left unset, and the hood takes the same
            // Stone as the cloak.
            l.HairStyle = Hair::none;
            l.Head = Headwear::hood;
            l.HeadColor = pal::Stone;
            l.TopStyle = Top::cloak;
            l.TopColor = pal::Stone;
            l.TopShade = pal::Slate;
            l.Trim = pal::Gold;
            // The lower body is marked hidden under the long garment, and just its main colour is
            // set, without a BottomShade. The keeper's robe and the sister's habit do the same.
            l.BottomStyle = Bottom::hidden;
            l.BottomColor = pal::Slate;
            l.Shoes = pal::Umber;
            break;
        default:
            throw std::out_of_range("artgen: no guest " + std::to_string(id));
    }
    return l;
}

namespace {

// Pine is the main colour and Green the second one, the reverse of hero 2's tank top.
Look libraryKeeper() {  // フミ: grey bun, long green robe, book under the arm
    Look l;
    l.HairStyle = Hair::bun;
    l.HairColor = pal::Grey;
    l.HairShade = pal::Stone;
    l.TopStyle = Top::robe;
    l.TopColor = pal::Pine;
    l.TopShade = pal::Green;
    l.BottomStyle = Bottom::hidden;
    l.BottomColor = pal::Pine;
    l.Holding = Carry::book;
    l.Glasses = true;
    return l;
}

// Veil, habit and lower body share Navy, so the three fields have to change together to keep the
// garment in one colour.
Look sister() {  // マリア: nun's habit in navy and white
    Look l;
    l.HairStyle = Hair::none;
    l.Head = Headwear::veil;
    l.HeadColor = pal::Navy;
    l.TopStyle = Top::habit;
    l.TopColor = pal::Navy;
    l.TopShade = pal::Night;
    l.Trim = pal::White;
    l.BottomStyle = Bottom::hidden;
    l.BottomColor = pal::Navy;
    l.Shoes = pal::Night;
    return l;
}

// Shares hair style and hair colours with hero 1 and the hakama with hero 5, but in its own
// colours and with no link in code: editing a hero does not change this figure.
Look miko() {  // カグラ: red hakama, white top, gohei
    Look l;
    l.HairStyle = Hair::straightLong;
    l.HairColor = pal::Night;
    l.HairShade = pal::Ink;
    l.TopStyle = Top::miko;
    l.TopColor = pal::White;
    l.TopShade = pal::Grey;
    l.Trim = pal::Red;
    l.BottomStyle = Bottom::hakama;
    l.BottomColor = pal::Hakama;
    l.BottomShade = pal::Wine;
    l.Shoes = pal::White;
    l.Holding = Carry::gohei;
    return l;
}

}  // namespace

// The id indexes the table directly, so it must be from 0 to HeroCount - 1. Entries follow the
// case order in HeroLook. If HeroCount grows, entries not listed become default colours; if it
// shrinks below the list, the code stops compiling.
Color HeroTheme(int id) {
    static const Color theme[HeroCount] = {pal::Orange, pal::Blue,   pal::Green,
                                           pal::Yellow, pal::Purple, pal::Pink};
    return theme[id];
}

// Follows the same order and id range as HeroTheme; the two are passed together to Portrait.
Color HeroTint(int id) {
    static const Color tint[HeroCount] = {pal::Peach,    pal::Ice,   pal::Sprout,
                                          pal::Cornsilk, pal::Lilac, pal::Sakura};
    return tint[id];
}

// The order of the result is fixed: sheet and icon for each hero in turn, then the guests, then
// the staff with both poses side by side.
std::vector<Picture> CastPictures() {
    std::vector<Picture> out;
    for (int id = 0; id < HeroCount; ++id) {
        // Walking sheets carry a sidecar built for a 32 by 32 grid. Icons and staff pictures are
        // single images and get an empty one.
        out.push_back({"Hero/" + std::to_string(id), WalkSheet(HeroLook(id)), GridSidecar(32, 32)});
        out.push_back({"Hero/Icon/" + std::to_string(id),
                       Portrait(HeroLook(id), HeroTint(id), HeroTheme(id)),
                       {}});
    }
    for (int id = 0; id < MobCount; ++id)
        out.push_back({"Mob/" + std::to_string(id), WalkSheet(MobLook(id)), GridSidecar(32, 32)});
    // Each staff Look is built once and drawn for both poses. The name becomes part of the
    // picture's path, so renaming an entry renames its pictures.
    const std::pair<const char*, Look> staff[] = {
        {"lib", libraryKeeper()}, {"sister", sister()}, {"miko", miko()}};
    for (auto& [name, look] : staff)
        for (int pose = 0; pose < 2; ++pose)
            out.push_back({std::string("Staff/") + name + "_" + std::to_string(pose),
                           DrawFigure(look, Facing::down, 1, pose),
                           {}});
    return out;
}

}  // namespace hd::art

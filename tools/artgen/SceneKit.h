#pragma once
// Pieces the story backgrounds and the hall are built from: dithered gradients, plank
// floors, walls, windows, trees, houses, shelves, lanterns. A small hash stands in for
// randomness so every scene comes out the same each time.
#include "Canvas.h"

namespace hd::art {

// A well-mixed number from a few integers (for scattered details).
unsigned Hash(int a, int b = 0, int c = 0);

// Vertical blend from top colour to bottom colour over rows [y0, y1), ordered dither.
void Gradient(Canvas& c, int x, int y0, int w, int y1, Color top, Color bottom);
// Horizontal planks of height h with staggered joints.
void Planks(Canvas& c, int x, int y, int w, int h, int plank, Color base, Color line, Color light);
// Bricks or stones in courses of height h.
void Bricks(Canvas& c, int x, int y, int w, int h, int bw, int bh, Color base, Color line);
void Window(Canvas& c, int x, int y, int w, int h, Color frame, Color sky, Color skyLow);
// A round-crowned tree standing on baseY.
void Tree(Canvas& c, int x, int baseY, int size, Color leaf, Color leafShade, Color trunk);
void PineTree(Canvas& c, int x, int baseY, int size, Color leaf, Color leafShade);
void House(Canvas& c, int x, int baseY, int w, int h, Color wall, Color roof, Color roofShade);
// A shelf filled with books of hashed heights and colours.
void BookShelf(Canvas& c, int x, int y, int w, int h, int seed);
void PaperLantern(Canvas& c, int x, int y, Color body);
void Torch(Canvas& c, int x, int y);
// Scattered small marks: stars, sparkles or petals.
void Scatter(Canvas& c, int x, int y, int w, int h, int count, int seed, Color col);

}  // namespace hd::art

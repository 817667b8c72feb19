#pragma once
// Smooth 2D gradient noise for irregular but repeatable rhythms (gun bursts, flicker).
namespace ail {

// Classic Perlin noise mapped to 0..1: 0.5 on integer lattice points, varying smoothly with a
// feature size of one unit. The same (x, y) gives the same value on every run and machine.
float PerlinNoise(float x, float y);

}  // namespace ail

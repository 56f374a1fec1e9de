#pragma once

// Sine, cosine and arc tangent that give the same bits on every CPU and C library.
//
// The C library's versions may differ in the last bit between x86-64 and ARM64 (their code is
// compiled with fused multiply-adds on one and not the other, or is another code altogether),
// and one bit in an aim angle is another fight. These are made only of additions,
// multiplications, divisions and square roots, which IEEE 754 rounds the same way everywhere,
// compiled without contraction (-ffp-contract=off, as the whole project is). They work in
// double; the float forms round that result once, so they are almost always the correctly
// rounded float. The fight and everything that moves its bodies use these, never std::sin,
// std::cos, std::tan or std::atan2.
namespace engine::portable {

double sin(double x);
double cos(double x);
// sin(x) / cos(x).
double tan(double x);
// The angle of (x, y) against the x axis, in (-pi, pi], as std::atan2 (signed zeros and
// infinities included).
double atan2(double y, double x);

inline float sin(float x) {
    return static_cast<float>(sin(static_cast<double>(x)));
}
inline float cos(float x) {
    return static_cast<float>(cos(static_cast<double>(x)));
}
inline float tan(float x) {
    return static_cast<float>(tan(static_cast<double>(x)));
}
inline float atan2(float y, float x) {
    return static_cast<float>(atan2(static_cast<double>(y), static_cast<double>(x)));
}

} // namespace engine::portable

#pragma once
// The inductance of a flat multi-turn receiving loop, shared by the
// varactor-tuned loop (Form1602a) and the long and medium wave loop
// (Form1602b). N turns of side α wound over a width β (lengths in cm):
//
//   x = K2·α·N / ((N + 1)·β)
//   L = K1·N²·α·(ln x + K3 + K4·(N + 1)·β / (N·α))   μΗ
//
// K1 … K4 depend on the loop's shape.

namespace receiving_loop {

struct Shape {
    double K1, K2, K3, K4;
};

// The bracket ln x + K3 + K4·(N + 1)·β / (N·α); a loop is possible only
// while it is above zero.
double bracket(const Shape &k, double N, double a, double b);

// L in μΗ.
double inductance(const Shape &k, double N, double a, double b);

} // namespace receiving_loop

#!/usr/bin/env python3
"""Writes the two monopole impedance charts (resistance and reactance of a
vertical monopole over perfect ground against its height in degrees, one
curve per ratio h/d) as SVG for the pages Form750r and Form750x.

Model: the monopole as an open-ended lossy transmission line (Schelkunoff),
Z = Z0·coth(γ·h), whose loss stands for the radiation resistance at the
current loop (induced-EMF value of the sinusoidal current, half that of the
dipole of length 2h); the end capacitance of a thick monopole lengthens it
electrically. Plain Python, no packages.

    python3 tools/monopole_charts.py resources/pictures
"""
import math
import sys

EULER = 0.5772156649015329


def _integral(f, x, n=600):
    if x <= 0:
        return 0.0
    h = x / n
    s = f(0.0) + f(x)
    for i in range(1, n):
        s += (4 if i % 2 else 2) * f(i * h)
    return s * h / 3


def cin(x):
    return _integral(lambda t: (1 - math.cos(t)) / t if t > 0 else 0.0, x)


def si(x):
    return _integral(lambda t: math.sin(t) / t if t > 0 else 1.0, x)


def ci(x):
    return EULER + math.log(x) - cin(x)


def loop_resistance(theta):
    """Radiation resistance of the monopole at its current loop, Ω (theta in rad)."""
    kl = 2 * theta
    if kl < 1e-6:
        return 0.0
    r = (EULER + math.log(kl) - ci(kl) + 0.5 * math.sin(kl) * (si(2 * kl) - 2 * si(kl))
         + 0.5 * math.cos(kl) * (EULER + math.log(kl / 2) + ci(2 * kl) - 2 * ci(kl)))
    return 30 * r


def impedance(deg, ratio):
    z0 = 97 + 31.7 * math.log(ratio)                     # mean characteristic impedance, Ω
    lengthening = 1 + 0.96 / math.log(ratio) ** 1.44 if ratio > 1 else 1.96
    b = math.radians(deg) * lengthening
    a = max(loop_resistance(b), 1e-9) / z0
    den = math.cosh(2 * a) - math.cos(2 * b)
    return z0 * math.sinh(2 * a) / den, -z0 * math.sin(2 * b) / den


COLOURS = ["#c00000", "#0050c0", "#008000", "#a000a0", "#c07000", "#007070", "#404040", "#804000"]


def chart(path, title, ylabel, ymin, ymax, ystep, ratios, part):
    W, H = 980, 690
    left, right, top, bottom = 70, 940, 40, 630
    xmax = 240

    def px(deg):
        return left + (right - left) * deg / xmax

    def py(v):
        return bottom - (bottom - top) * (v - ymin) / (ymax - ymin)

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
           f'<rect width="{W}" height="{H}" fill="#ffffff"/>',
           f'<text x="{W/2}" y="24" font-family="Arial" font-size="16" font-weight="bold" '
           f'text-anchor="middle">{title}</text>']
    for deg in range(0, xmax + 1, 10):
        x = px(deg)
        out.append(f'<line x1="{x:.1f}" y1="{top}" x2="{x:.1f}" y2="{bottom}" stroke="#c8c8c8" stroke-width="1"/>')
        if deg % 30 == 0:
            out.append(f'<text x="{x:.1f}" y="{bottom+18}" font-family="Arial" font-size="13" '
                       f'text-anchor="middle">{deg}°</text>')
    v = ymin
    while v <= ymax + 1e-9:
        y = py(v)
        out.append(f'<line x1="{left}" y1="{y:.1f}" x2="{right}" y2="{y:.1f}" stroke="#c8c8c8" stroke-width="1"/>')
        out.append(f'<text x="{left-6}" y="{y+4:.1f}" font-family="Arial" font-size="13" '
                   f'text-anchor="end">{v:g}</text>')
        v += ystep
    if ymin < 0 < ymax:
        out.append(f'<line x1="{left}" y1="{py(0):.1f}" x2="{right}" y2="{py(0):.1f}" stroke="#000" stroke-width="1.5"/>')
    out.append(f'<rect x="{left}" y="{top}" width="{right-left}" height="{bottom-top}" fill="none" stroke="#000" stroke-width="1.5"/>')
    out.append(f'<text x="{(left+right)/2}" y="{H-14}" font-family="Arial" font-size="14" '
               f'text-anchor="middle">Ύψος μονοπόλου (360/λ)·H σε μοίρες</text>')
    out.append(f'<text x="18" y="{(top+bottom)/2}" font-family="Arial" font-size="14" text-anchor="middle" '
               f'transform="rotate(-90 18 {(top+bottom)/2})">{ylabel}</text>')
    out.append(f'<defs><clipPath id="plot"><rect x="{left}" y="{top}" width="{right-left}" height="{bottom-top}"/></clipPath></defs>')
    for k, ratio in enumerate(ratios):
        pts = []
        deg = 2.0
        while deg <= xmax:
            r, x = impedance(deg, ratio)
            val = r if part == 0 else x
            val = max(min(val, ymax + 400), ymin - 400)
            pts.append(f'{px(deg):.1f},{py(val):.1f}')
            deg += 1.0
        out.append(f'<polyline clip-path="url(#plot)" fill="none" stroke="{COLOURS[k % len(COLOURS)]}" '
                   f'stroke-width="2" points="{" ".join(pts)}"/>')
    lx, ly = right - 130, top + 14
    if part == 1:
        lx, ly = left + 10, top + 14
    out.append(f'<rect x="{lx}" y="{ly}" width="120" height="{22 + 18*len(ratios)}" fill="#ffffff" stroke="#000"/>')
    out.append(f'<text x="{lx+10}" y="{ly+16}" font-family="Arial" font-size="13" font-weight="bold">h/d =</text>')
    for k, ratio in enumerate(ratios):
        y = ly + 34 + 18 * k
        out.append(f'<line x1="{lx+10}" y1="{y-4}" x2="{lx+40}" y2="{y-4}" stroke="{COLOURS[k % len(COLOURS)]}" stroke-width="2"/>')
        out.append(f'<text x="{lx+48}" y="{y}" font-family="Arial" font-size="13">{ratio}</text>')
    out.append('</svg>')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    folder = sys.argv[1] if len(sys.argv) > 1 else 'resources/pictures'
    chart(f'{folder}/Form750r_Image1.svg', 'Αντίσταση εισόδου R(Ω) κατακόρυφου μονοπόλου', 'R (Ω)',
          0, 1100, 100, [4, 10, 25, 50, 100, 250, 500, 1000], 0)
    chart(f'{folder}/Form750x_Image1.svg', 'Άεργη αντίδραση εισόδου Χ(Ω) κατακόρυφου μονοπόλου', 'X (Ω)',
          -800, 700, 100, [5, 10, 25, 50, 100, 250, 500, 1000], 1)

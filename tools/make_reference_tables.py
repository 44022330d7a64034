#!/usr/bin/env python3
"""Writes the table pictures of chapter 12 (winding wires and toroidal cores)
into resources/pictures as SVG files:

    Form800_Image1.svg, Form800_Image2.svg   enamelled copper wire currents
    Form801_Image1.svg                       AWG / SWG / metric sizes
    Form802_Image1.svg                       iron-powder cores: AL and mixes
    Form802b_Image1.svg                      iron-powder cores: dimensions
    Form803_Image1.svg                       ferrite cores: materials, AL, sizes

Each picture is drawn at the pixel size the page shows it at, unscaled. The
pages rule thin red lines over the pictures under the headings, and parts of
the large pictures fall outside the window, so the headings stand where the
rules fall and the tables stay inside the part that shows. Those places are
given below in the picture's own pixels.

The values are public engineering data: copper resistivity 0.01724 ohm mm2/m
at 20 C (IACS), the AWG law d = 0.127 mm * 92^((36 - n) / 39), the Imperial
Standard Wire Gauge, the IEC 60317 R20 nominal diameters, and the inductance
factors, mixes and sizes of the common T- (iron powder) and FT- (ferrite)
toroids as their makers publish them. Rebuild after editing:

    python3 tools/make_reference_tables.py
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', 'resources', 'pictures'))
FONT = "DejaVu Sans, Liberation Sans, Arial, sans-serif"

INK = '#000000'
GRID = '#606060'
HEAD_FILL = '#e4ecf7'
STRIPE = '#f3f3f3'
BLUE = '#1f3fbf'
COPPER = '#b8621b'


def esc(t):
    return t.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


class Svg:
    def __init__(self, w, h, note):
        self.w, self.h, self.note, self.items = w, h, note, []

    def rect(self, x, y, w, h, fill='none', stroke=INK, sw=1.0):
        self.items.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" '
                          f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')

    def line(self, x1, y1, x2, y2, stroke=INK, sw=1.0):
        self.items.append(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" '
                          f'stroke="{stroke}" stroke-width="{sw}"/>')

    def ellipse(self, cx, cy, rx, ry, fill='none', stroke=INK, sw=1.2):
        self.items.append(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" '
                          f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')

    def path(self, d, fill='none', stroke=INK, sw=1.2):
        self.items.append(f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')

    def text(self, x, y, t, size=12, anchor='start', bold=False, fill=INK, italic=False):
        weight = ' font-weight="bold"' if bold else ''
        style = ' font-style="italic"' if italic else ''
        self.items.append(f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-size="{size}" '
                          f'text-anchor="{anchor}" fill="{fill}"{weight}{style}>{esc(t)}</text>')

    def arrow(self, x1, y1, x2, y2, stroke=BLUE):
        """A dimension line with heads at both ends."""
        self.line(x1, y1, x2, y2, stroke, 1)
        for (ax, ay, bx, by) in ((x1, y1, x2, y2), (x2, y2, x1, y1)):
            a = math.atan2(by - ay, bx - ax)
            p1 = (ax + 8 * math.cos(a + 0.35), ay + 8 * math.sin(a + 0.35))
            p2 = (ax + 8 * math.cos(a - 0.35), ay + 8 * math.sin(a - 0.35))
            self.path(f'M{ax:.1f},{ay:.1f} L{p1[0]:.1f},{p1[1]:.1f} L{p2[0]:.1f},{p2[1]:.1f} Z', stroke, stroke, 1)

    def table(self, x, y, widths, header, rows, row_h, head_h, size=11, head_size=11, swatches=None):
        """A ruled table: header lines (one list of cells per line, a cell
        spanning columns as (text, span)), then the rows; every other row
        shaded. Returns the bottom edge."""
        total = sum(widths)
        self.rect(x, y, total, head_h * len(header), HEAD_FILL, 'none', 0)
        for r in range(len(rows)):
            if r % 2:
                self.rect(x, y + head_h * len(header) + r * row_h, total, row_h, STRIPE, 'none', 0)
        hy = y
        for line in header:
            cx = x
            col = 0
            for cell in line:
                label, span = cell if isinstance(cell, tuple) else (cell, 1)
                w = sum(widths[col:col + span])
                if label:
                    self.text(cx + w / 2, hy + head_h * 0.7, label, head_size, 'middle', True)
                cx += w
                col += span
            hy += head_h
        for r, row in enumerate(rows):
            ry = hy + r * row_h
            cx = x
            for c, cell in enumerate(row):
                bold = c == 0
                self.text(cx + widths[c] / 2, ry + row_h * 0.72, cell, size, 'middle', bold)
                cx += widths[c]
            if swatches and swatches[r]:
                swatches[r](ry)
        bottom = hy + len(rows) * row_h
        # Grid: outer frame, header rule, column rules.
        self.rect(x, y, total, bottom - y, 'none', INK, 1.2)
        self.line(x, hy, x + total, hy, INK, 1.2)
        for k in range(1, len(header)):
            self.line(x, y + k * head_h, x + total, y + k * head_h, GRID, 0.6)
        edges = [x + sum(widths[:c]) for c in range(len(widths) + 1)]
        for k, line in enumerate(header):
            # A cell spanning several columns has no rules inside it.
            col = 0
            for cell in line[:-1]:
                col += cell[1] if isinstance(cell, tuple) else 1
                self.line(edges[col], y + k * head_h, edges[col], y + (k + 1) * head_h, GRID, 0.6)
        for ex in edges[1:-1]:
            self.line(ex, hy, ex, bottom, GRID, 0.6)
        for r in range(1, len(rows)):
            if r % 5 == 0:
                self.line(x, hy + r * row_h, x + total, hy + r * row_h, GRID, 0.6)
        return bottom

    def write(self, name):
        body = '\n  '.join(self.items)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
               f'viewBox="0 0 {self.w} {self.h}">\n  <!-- {self.note} -->\n'
               f'  <rect x="0" y="0" width="{self.w}" height="{self.h}" fill="#ffffff"/>\n  {body}\n</svg>\n')
        with open(os.path.join(OUT, name), 'w', encoding='utf-8') as f:
            f.write(svg)


def sig(v, digits=3):
    """A value to `digits` significant figures, without an exponent."""
    if v == 0:
        return '0'
    decimals = max(0, digits - 1 - int(math.floor(math.log10(abs(v)))))
    return f'{v:.{decimals}f}'


# ---- Form800: enamelled copper wire, permitted currents --------------------------------------------------------
RHO_CU = 0.01724          # ohm mm2 / m at 20 C (annealed copper, IACS)
DENSITIES = (2.0, 2.5, 3.0, 4.0)   # A/mm2
WIRES_1 = [0.05, 0.06, 0.07, 0.08, 0.09, 0.10, 0.11, 0.12, 0.13, 0.14, 0.15, 0.16, 0.17, 0.18, 0.19, 0.20,
           0.22, 0.25, 0.28, 0.30, 0.32, 0.35, 0.38, 0.40, 0.45, 0.50, 0.55, 0.60]
WIRES_2 = [0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95, 1.00, 1.05, 1.10, 1.15, 1.20, 1.25, 1.30, 1.40, 1.50,
           1.60, 1.70, 1.80, 1.90, 2.00, 2.10, 2.20, 2.30, 2.40, 2.50, 2.80, 3.00]


def wire_rows(diameters):
    rows = []
    for d in diameters:
        s = math.pi * d * d / 4
        rows.append([f'{d:.2f}', sig(s, 3), sig(RHO_CU / s, 3)] + [sig(s * j, 3) for j in DENSITIES])
    return rows


def wire_table(name, diameters, top, title, part):
    svg = Svg(428, 689, f'enamelled copper winding wire, {part}: area, resistance and current at 2 to 4 A/mm2')
    svg.text(214, top, title, 15, 'middle', True)
    svg.text(214, top + 20, 'χάλκινα σύρματα εμαγιέ για πηνία και μετασχηματιστές', 11.5, 'middle')
    svg.text(214, top + 38, 'ρ = 0.01724 Ω·mm²/m στους 20 °C,  I = S · J', 11, 'middle', italic=True)
    widths = [50, 60, 66, 58, 58, 58, 58]
    header = [['d', 'S', 'R', ('Ένταση I (A) για J (A/mm²) =', 4)],
              ['mm', 'mm²', 'Ω/m', '2', '2.5', '3', '4']]
    svg.table(10, top + 50, widths, header, wire_rows(diameters), 18.5, 22, 11, 10.5)
    return svg


def form800():
    first = wire_table('Form800_Image1.svg', WIRES_1, 30, 'Επιτρεπόμενες εντάσεις ρεύματος', 'part 1')
    first.text(214, 668, 'J = 2 A/mm²: συνεχής λειτουργία σε κλειστό χώρο,', 10.5, 'middle')
    first.text(214, 682, 'J = 4 A/mm²: διαλείπουσα λειτουργία ή καλός αερισμός', 10.5, 'middle')
    first.write('Form800_Image1.svg')
    # The second picture stands 8 px higher on the page: its table starts
    # 8 px lower so that both tables' rows line up side by side.
    second = wire_table('Form800_Image2.svg', WIRES_2, 38, 'Επιτρεπόμενες εντάσεις (συνέχεια)', 'part 2')
    second.write('Form800_Image2.svg')


# ---- Form801: AWG, SWG and metric sizes -----------------------------------------------------------------------
SWG_INCH = [0.324, 0.300, 0.276, 0.252, 0.232, 0.212, 0.192, 0.176, 0.160, 0.144, 0.128, 0.116, 0.104, 0.092,
            0.080, 0.072, 0.064, 0.056, 0.048, 0.040, 0.036, 0.032, 0.028, 0.024, 0.022, 0.020, 0.018, 0.0164,
            0.0148, 0.0136, 0.0124, 0.0116, 0.0108, 0.0100, 0.0092, 0.0084, 0.0076, 0.0068, 0.0060, 0.0052,
            0.0048, 0.0044, 0.0040, 0.0036, 0.0032, 0.0028, 0.0024]
IEC_R20 = [0.050, 0.056, 0.063, 0.071, 0.080, 0.090, 0.100, 0.112, 0.125, 0.140, 0.160, 0.180, 0.200, 0.224,
           0.250, 0.280, 0.315, 0.355, 0.400, 0.450, 0.500, 0.560, 0.630, 0.710, 0.800, 0.900, 1.000, 1.120,
           1.250, 1.400, 1.600, 1.800, 2.000, 2.240, 2.500, 2.800, 3.150, 3.550, 4.000, 4.500, 5.000, 5.600,
           6.300, 7.100, 8.000]


def awg_mm(n):
    return 0.127 * 92 ** ((36 - n) / 39)


def awg_rows(numbers):
    rows = []
    for n in numbers:
        d = awg_mm(n)
        s = math.pi * d * d / 4
        swg = min(range(len(SWG_INCH)), key=lambda k: abs(SWG_INCH[k] * 25.4 - d))
        metric = min(IEC_R20, key=lambda m: abs(m - d))
        rows.append([str(n), sig(d, 3), sig(s, 3), sig(1000 * RHO_CU / s, 3), str(swg),
                     sig(SWG_INCH[swg] * 25.4, 3), f'{metric:.3f}'.rstrip('0').rstrip('.')])
    return rows


def form801():
    svg = Svg(800, 600, 'American (AWG), British (SWG) and metric (IEC) wire sizes side by side')
    # Heading over the rule the page draws at (40..232, 56).
    svg.text(42, 50, 'AWG – SWG – mm', 19, 'start', True)
    svg.text(760, 30, 'Αντιστοιχίες αμερικανικών (AWG), βρετανικών (SWG)', 13, 'end')
    svg.text(760, 48, 'και ευρωπαϊκών (μετρικών, IEC) συρμάτων', 13, 'end')
    widths = [42, 54, 56, 56, 44, 54, 56]
    header = [['AWG', 'd', 'S', 'R', ('πλησιέστερο', 2), 'μετρικό'],
              ['αρ.', 'mm', 'mm²', 'Ω/km', 'SWG', 'mm', 'd mm']]
    svg.table(20, 80, widths, header, awg_rows(range(0, 21)), 21.5, 21)
    svg.table(420, 80, widths, header, awg_rows(range(21, 41)), 21.5, 21)
    svg.text(420, 583, 'd(AWG n) = 0.127 mm · 92^((36 − n)/39),  R για χαλκό στους 20 °C', 11, 'start', italic=True)
    svg.write('Form801_Image1.svg')


# ---- Iron-powder toroids (T-xx-mix) -----------------------------------------------------------------------------
# AL in uH per 100 turns by mix (-1, -2, -3, -6, -10, -12); None where the
# core is not made in that mix.
IRON_AL = [
    ('T-12', 48, 20, 60, 17, 12, 7.5), ('T-16', 44, 22, 61, 19, 13, 8), ('T-20', 52, 25, 76, 22, 16, 10),
    ('T-25', 70, 34, 100, 27, 19, 12), ('T-30', 85, 43, 140, 36, 25, 16), ('T-37', 80, 40, 120, 30, 25, 15),
    ('T-44', 105, 52, 180, 42, 33, 18.5), ('T-50', 100, 49, 175, 40, 31, 18), ('T-68', 115, 57, 195, 47, 32, 21),
    ('T-80', 115, 55, 180, 45, 32, 22), ('T-94', 160, 84, 248, 70, 58, 32), ('T-106', 325, 135, 450, 116, None, None),
    ('T-130', 200, 110, 350, 96, None, None), ('T-157', 320, 140, 420, 115, None, None),
    ('T-184', 500, 240, 720, 195, None, None), ('T-200', 250, 120, 425, 100, None, None),
]
IRON_MIX_COLUMNS = [('-1', '#1f4fd0', None), ('-2', '#d01818', None), ('-3', '#808080', None),
                    ('-6', '#f0d000', None), ('-10', '#000000', None), ('-12', '#18a018', '#ffffff')]
# Mix, colour name, paint (main, second), mu, frequency range, use.
IRON_MIXES = [
    ('26', 'κίτρινο/λευκό', '#f0d000', '#ffffff', '75', 'DC – 1 MHz', 'φίλτρα δικτύου, πηνία DC'),
    ('3', 'γκρι', '#808080', None, '35', '0.05 – 0.5 MHz', 'LF, πηνία υψηλού Q'),
    ('15', 'κόκκινο/λευκό', '#d01818', '#ffffff', '25', '0.1 – 2 MHz', 'MF, ραδιοφωνία AM'),
    ('1', 'μπλε', '#1f4fd0', None, '20', '0.5 – 5 MHz', 'MF, 160 m'),
    ('2', 'κόκκινο', '#d01818', None, '10', '1 – 30 MHz', 'HF, κυκλώματα συντονισμού'),
    ('7', 'λευκό', '#ffffff', None, '9', '1 – 20 MHz', 'HF, θερμική σταθερότητα'),
    ('6', 'κίτρινο', '#f0d000', None, '8', '2 – 50 MHz', 'HF, φίλτρα, baluns'),
    ('10', 'μαύρο', '#000000', None, '6', '10 – 100 MHz', 'ανώτερα HF, VHF'),
    ('12', 'πράσινο/λευκό', '#18a018', '#ffffff', '4', '20 – 200 MHz', 'VHF'),
    ('17', 'μπλε/κίτρινο', '#1f4fd0', '#f0d000', '4', '40 – 180 MHz', 'VHF, σταθερό με θερμοκρασία'),
    ('0', 'μπεζ', '#d2b48c', None, '1', '100 – 300 MHz', 'VHF/UHF'),
]
# Outer diameter, inner diameter, height in inches.
IRON_SIZES = [
    ('T-12', 0.125, 0.062, 0.050), ('T-16', 0.160, 0.078, 0.060), ('T-20', 0.200, 0.088, 0.070),
    ('T-25', 0.255, 0.120, 0.096), ('T-30', 0.307, 0.151, 0.128), ('T-37', 0.375, 0.205, 0.128),
    ('T-44', 0.440, 0.229, 0.159), ('T-50', 0.500, 0.303, 0.190), ('T-68', 0.690, 0.370, 0.190),
    ('T-80', 0.795, 0.495, 0.250), ('T-94', 0.942, 0.560, 0.312), ('T-106', 1.060, 0.570, 0.437),
    ('T-130', 1.300, 0.780, 0.437), ('T-157', 1.570, 0.950, 0.570), ('T-184', 1.840, 0.950, 0.710),
    ('T-200', 2.000, 1.250, 0.550),
]


def swatch(svg, x, y, w, h, main, second=None):
    svg.rect(x, y, w, h, main, INK, 0.7)
    if second:
        svg.rect(x + w / 2, y, w / 2, h, second, INK, 0.7)


def toroid_sketch(svg, cx, cy, r_out, r_in, height, paint, label):
    """A toroid seen from above and, beside it, its cross-section, with the
    OD, ID and H dimension lines."""
    svg.ellipse(cx, cy, r_out, r_out, paint, INK, 1.4)
    svg.ellipse(cx, cy, r_in, r_in, '#ffffff', INK, 1.4)
    svg.arrow(cx - r_out, cy + r_out + 22, cx + r_out, cy + r_out + 22)
    svg.line(cx - r_out, cy, cx - r_out, cy + r_out + 28, GRID, 0.6)
    svg.line(cx + r_out, cy, cx + r_out, cy + r_out + 28, GRID, 0.6)
    svg.text(cx, cy + r_out + 40, 'OD', 12, 'middle', True, BLUE)
    svg.arrow(cx - r_in, cy, cx + r_in, cy)
    svg.text(cx, cy - 6, 'ID', 12, 'middle', True, BLUE)
    sx = cx + r_out + 50
    svg.rect(sx, cy - height / 2, r_out - r_in, height, paint, INK, 1.4)
    svg.rect(sx + r_out + r_in, cy - height / 2, r_out - r_in, height, paint, INK, 1.4)
    svg.line(sx + r_out - r_in, cy - height / 2, sx + r_out + r_in, cy - height / 2, GRID, 0.8)
    svg.line(sx + r_out - r_in, cy + height / 2, sx + r_out + r_in, cy + height / 2, GRID, 0.8)
    hx = sx + 2 * r_out + 18
    svg.arrow(hx, cy - height / 2, hx, cy + height / 2)
    svg.text(hx + 8, cy + 5, 'H', 12, 'start', True, BLUE)
    svg.text(cx + r_out + 25, cy - r_out - 14, label, 12, 'middle', True)


def form802():
    svg = Svg(1024, 768, 'iron-powder toroids: inductance factor AL by core and mix, and the mixes')
    # The picture stands 48 px above the window: nothing before y = 48.
    # Heading over the rule at (72..544, 72).
    svg.text(74, 66, 'Συντελεστής AL δακτυλίων κόκκων σιδήρου', 18, 'start', True)
    svg.text(556, 66, '(µH / 100 σπείρες)', 13, 'start')
    widths = [80] + [86] * 6
    header = [['Πυρήνας', ('Μείγμα (χρώμα βαφής)', 6)], [''] + [m for m, _, _ in IRON_MIX_COLUMNS]]
    rows = [[core] + ['—' if v is None else f'{v:g}' for v in values] for core, *values in IRON_AL]
    bottom = svg.table(72, 84, widths, header, rows, 17.5, 22)
    for k, (_, paint, _) in enumerate(IRON_MIX_COLUMNS):
        swatch(svg, 72 + 80 + 86 * k + 56, 84 + 22 + 5, 14, 12, paint)
    # The iron-powder turns rule beside the table, above the button that the
    # page places at (784..937, 256..329).
    svg.rect(790, 96, 196, 140, '#fffbe6', INK, 1)
    svg.text(888, 118, 'Σπείρες για επαγωγή L', 13, 'middle', True)
    svg.text(888, 148, 'N = 100 · √( L / AL )', 15, 'middle', True, BLUE)
    svg.text(888, 174, 'L = AL · N² / 10000', 13, 'middle')
    svg.text(888, 198, 'L σε µH, AL σε µH/100 σπ.', 11, 'middle')
    svg.text(888, 222, 'π.χ. T-50-2, 2 µH: N = 20', 11, 'middle', italic=True)
    toroid_sketch(svg, 790, 420, 40, 24, 30, '#d01818', 'T-50-2')
    svg.text(888, 510, 'T-50-2: OD 0.50 ίντσες,', 11, 'middle')
    svg.text(888, 525, 'μείγμα 2 (κόκκινο)', 11, 'middle')
    # Second heading over the rule at (72..416, 440).
    svg.text(74, 434, 'Μείγματα κόκκων σιδήρου', 18, 'start', True)
    svg.text(358, 434, '(υλικά)', 13, 'start')
    widths = [70, 150, 60, 140, 250]
    header = [['Μείγμα', 'Χρώμα', 'µi', 'Περιοχή f', 'Χρήση']]
    rows = [[mix, '      ' + name, mu, band, use] for mix, name, _, _, mu, band, use in IRON_MIXES]
    svg.table(72, 452, widths, header, rows, 21, 24)
    for k, (_, _, main, second, _, _, _) in enumerate(IRON_MIXES):
        swatch(svg, 72 + 70 + 10, 452 + 24 + k * 21 + 4, 22, 13, main, second)
    svg.write('Form802_Image1.svg')
    return bottom


def form802b():
    svg = Svg(1024, 768, 'iron-powder toroids: dimensions, magnetic path, area and volume; the turns formulas')
    # Heading over the rule at (72..464, 72).
    svg.text(74, 66, 'Διαστάσεις δακτυλίων κόκκων σιδήρου', 17, 'start', True)
    svg.text(482, 66, '(T-xx: xx = OD σε εκατοστά της ίντσας)', 12, 'start')
    widths = [70, 62, 62, 62, 62, 62, 62, 70, 74, 74]
    header = [['Πυρήνας', ('ίντσες', 3), ('mm', 3), 'le', 'Ae', 'Ve'],
              ['', 'OD', 'ID', 'H', 'OD', 'ID', 'H', 'cm', 'cm²', 'cm³']]
    rows = []
    for core, od, id_, h in IRON_SIZES:
        odm, idm, hm = od * 25.4, id_ * 25.4, h * 25.4
        # Magnetic path and area of a rectangular-section ring.
        le = math.pi * (odm - idm) / math.log(odm / idm) / 10
        ae = (odm - idm) / 2 * hm / 100
        rows.append([core, f'{od:.3f}', f'{id_:.3f}', f'{h:.3f}', f'{odm:.2f}', f'{idm:.2f}', f'{hm:.2f}',
                     sig(le, 3), sig(ae, 3), sig(le * ae, 3)])
    svg.table(72, 82, widths, header, rows, 17, 16, 11, 10.5)
    # Second heading over the rule at (72..488, 408).
    svg.text(74, 402, 'Υπολογισμός σπειρών και μαγνήτισης', 17, 'start', True)
    lines = [
        ('Επαγωγή:', 'L = AL · N² / 10000', 'L σε µH, AL σε µH/100 σπείρες (σελίδα 12.2a)'),
        ('Σπείρες:', 'N = 100 · √( L / AL )', 'στρογγυλέψτε στον πλησιέστερο ακέραιο'),
        ('Μέγιστη μαγνήτιση:', 'Bmax = E · 10⁸ / (4.44 · Ae · N · f)', 'gauss· E (Vrms), Ae (cm²), f (Hz)'),
        ('Μαγνητικό μήκος:', 'le = π · (OD − ID) / ln(OD / ID)', 'από τις διαστάσεις του πίνακα'),
    ]
    y = 438
    for title, formula, note in lines:
        svg.text(80, y, title, 13, 'start', True)
        svg.text(240, y, formula, 14, 'start', False, BLUE)
        svg.text(240, y + 17, note, 11, 'start', italic=True)
        y += 46
    svg.text(80, y + 4, 'Παράδειγμα: T-68-2 (AL = 57), L = 5 µH → N = 100 · √(5/57) = 29.6 → 30 σπείρες', 12)
    svg.text(80, y + 24, 'Για ισχύ κρατήστε το Bmax κάτω από περίπου 150 gauss (HF) ώστε ο πυρήνας να μη θερμαίνεται.',
             11, italic=True)
    toroid_sketch(svg, 720, 520, 60, 36, 40, '#f0d000', 'T-80-6')
    svg.write('Form802b_Image1.svg')


# ---- Ferrite toroids (FT-xx-material) ------------------------------------------------------------------------
FERRITE_MATERIALS = [
    ('31', '1500', '—', '1 – 300 MHz', 'κατάπνιξη HF/VHF, chokes'),
    ('43', '850', '0.01 – 1 MHz', '25 – 300 MHz', 'baluns, chokes HF'),
    ('61', '125', '0.2 – 15 MHz', '200 – 2000 MHz', 'μετασχηματιστές ευρείας ζώνης'),
    ('67', '40', '10 – 80 MHz', '—', 'πηνία υψηλού Q, HF/VHF'),
    ('68', '16', '80 – 180 MHz', '—', 'πηνία VHF'),
    ('77', '2000', '0.001 – 1 MHz', '0.5 – 50 MHz', 'ισχύος, ευρείας ζώνης'),
]
# AL in nH per turn squared (= mH per 1000 turns) by material 43, 61, 67, 77.
FERRITE_AL = [
    ('FT-23', 188, 24.8, 7.8, 396), ('FT-37', 420, 55.3, 17.7, 884), ('FT-50', 523, 68, 22, 1100),
    ('FT-50A', 570, 75, 24, 1200), ('FT-50B', 1140, 150, 48, 2400), ('FT-82', 557, 73.3, 22.4, 1170),
    ('FT-114', 603, 79.3, 25.4, 1270), ('FT-114A', 902, 146, None, 2340), ('FT-140', 885, 140, 45, 1950),
    ('FT-240', 1075, 173, 53, 2250),
]
FERRITE_SIZES = [
    ('FT-23', 0.230, 0.120, 0.060), ('FT-37', 0.375, 0.187, 0.125), ('FT-50', 0.500, 0.281, 0.188),
    ('FT-50A', 0.500, 0.312, 0.250), ('FT-50B', 0.500, 0.312, 0.500), ('FT-82', 0.825, 0.520, 0.250),
    ('FT-114', 1.142, 0.748, 0.295), ('FT-114A', 1.142, 0.748, 0.545), ('FT-140', 1.400, 0.900, 0.500),
    ('FT-240', 2.400, 1.400, 0.500),
]


def form803():
    svg = Svg(1024, 768, 'ferrite toroids: materials, inductance factor AL and dimensions')
    # Heading over the rule at (72..656, 72).
    svg.text(74, 66, 'Υλικά φερρίτη: διαπερατότητα και περιοχή χρήσης', 18, 'start', True)
    widths = [72, 60, 130, 130, 240]
    header = [['Υλικό', 'µi', 'πηνία, μ/τ', 'κατάπνιξη', 'Χρήση']]
    svg.table(72, 78, widths, header, [list(m) for m in FERRITE_MATERIALS], 16, 19)
    # Heading over the rule at (72..344, 216).
    svg.text(74, 210, 'Συντελεστής AL φερρίτη', 16, 'start', True)
    svg.text(356, 210, '(nH / σπείρα² = mH / 1000 σπείρες)', 12, 'start')
    widths = [86, 78, 78, 78, 78]
    header = [['Πυρήνας', ('Υλικό', 4)], ['', '43', '61', '67', '77']]
    rows = [[core] + ['—' if v is None else f'{v:g}' for v in values] for core, *values in FERRITE_AL]
    svg.table(72, 226, widths, header, rows, 17, 18)
    svg.rect(520, 240, 250, 130, '#fffbe6', INK, 1)
    svg.text(645, 262, 'Σπείρες για επαγωγή L', 13, 'middle', True)
    svg.text(645, 292, 'N = 1000 · √( L / AL )', 15, 'middle', True, BLUE)
    svg.text(645, 316, 'L σε mH, AL σε mH/1000 σπ.', 11, 'middle')
    svg.text(645, 338, 'π.χ. FT-140-43, 1 mH: N = 34', 11, 'middle', italic=True)
    svg.text(645, 358, 'FT-xx-yy: xx = OD σε 1/100 ίντσας, yy = υλικό', 10, 'middle')
    toroid_sketch(svg, 720, 530, 48, 30, 34, '#3a3a3a', 'FT-140-43')
    # Heading over the rule at (72..432, 456).
    svg.text(74, 450, 'Διαστάσεις δακτυλίων φερρίτη', 16, 'start', True)
    svg.text(360, 450, '(mm)', 12, 'start')
    widths = [80, 62, 62, 62]
    header = [['Πυρήνας', 'OD', 'ID', 'H']]
    mm = [[core, f'{od * 25.4:.1f}', f'{id_ * 25.4:.1f}', f'{h * 25.4:.1f}'] for core, od, id_, h in FERRITE_SIZES]
    svg.table(72, 466, widths, header, mm[:5], 19, 22)
    svg.table(72 + 266 + 24, 466, widths, header, mm[5:], 19, 22)
    svg.text(80, 600, 'Οι τιμές AL έχουν ανοχή περίπου ±20 %· μετρήστε την επαγωγή του έτοιμου πηνίου.', 11,
             italic=True)
    svg.write('Form803_Image1.svg')


if __name__ == '__main__':
    form800()
    form801()
    form802()
    form802b()
    form803()
